#pragma once

#include "SearchTexts.h"

// What the stored search texts of the items are kept from: the item list with its joins.
TSearchTextSource ItemsSearchTextSource();

// Rebuilds the stored texts of the items for their default search definition where they
// are out of date (a new database, or the definition changed).
void SynchronizeItemsSearchTexts(TDBController& ADBController);
