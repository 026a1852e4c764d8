#include "MastersListQueries.h"

#include "ModelAgents.h"
#include "ModelCustomers.h"
#include "ModelDiscounts.h"
#include "ModelSuppliers.h"

void RegisterMastersListQueries() {
    RegisterDiscountsListQuery();
    RegisterCustomersListQuery();
    RegisterSuppliersListQuery();
    RegisterAgentsListQuery();
}
