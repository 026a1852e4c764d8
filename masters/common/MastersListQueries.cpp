#include "MastersListQueries.h"

#include "ModelAgents.h"
#include "ModelCustomers.h"
#include "ModelDiscounts.h"
#include "ModelSuppliers.h"
#include "ModelWorkers.h"

void RegisterMastersListQueries() {
    RegisterDiscountsListQuery();
    RegisterCustomersListQuery();
    RegisterSuppliersListQuery();
    RegisterWorkersListQuery();
    RegisterAgentsListQuery();
}
