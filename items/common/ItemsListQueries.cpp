#include "ItemsListQueries.h"

#include "ModelFamilies.h"

void RegisterItemsListQueries() {
    RegisterFamiliesListQuery();
}
