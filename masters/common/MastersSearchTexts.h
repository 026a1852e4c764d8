#pragma once

#include "Corvelan.DBController.h"

// Rebuilds the stored search texts of customers, suppliers, agents and workers for
// their default search definitions where they are out of date.
void SynchronizeMastersSearchTexts(TDBController& ADBController);
