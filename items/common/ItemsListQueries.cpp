#include "ItemsListQueries.h"

#include "ModelFamilies.h"
#include "ModelItems.h"

void RegisterItemsListQueries() {
    RegisterFamiliesListQuery();
    RegisterItemsListQuery();
}
