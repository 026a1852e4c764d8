#include "ItemsListQueries.h"

void RegisterItemsListQueries() {}
