#include "MastersListQueries.h"

#include "ModelDiscounts.h"

void RegisterMastersListQueries() {
    RegisterDiscountsListQuery();
}
