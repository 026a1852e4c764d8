#include "SalesListQueries.h"

#include "ModelBudgetsSls.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersSls.h"

void RegisterSalesListQueries() {
    RegisterBudgetsSlsListQuery();
    RegisterOrdersSlsListQuery();
    RegisterDeliveryNSlsListQuery();
    RegisterInvoicesSlsListQuery();
}
