#include "SalesListQueries.h"

#include "ModelBudgetsSls.h"

void RegisterSalesListQueries() {
    RegisterBudgetsSlsListQuery();
}
