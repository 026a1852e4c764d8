#include "FinanceControllers.h"

#include "ControllerEventsCreator.h"
#include "InvoiceReceivables.h"
#include "ModelEventsCollection.h"
#include "ModelSettlCommissions.h"

void RegisterFinanceControllers() {
    RegisterEventsCollectionListQuery();
    RegisterSettlCommissionsListQuery();
    SetInvoiceReceivables(std::make_shared<TInvoiceReceivablesPlanner>());
}
