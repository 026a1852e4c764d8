#include "FinanceControllers.h"

#include "ModelSettlCommissions.h"

void RegisterFinanceControllers() {
    RegisterSettlCommissionsListQuery();
}
