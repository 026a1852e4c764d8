#pragma once

// Registers the list queries of the item tables (their default search definitions).
void RegisterItemsListQueries();
