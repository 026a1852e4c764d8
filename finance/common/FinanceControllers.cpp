#include "FinanceControllers.h"

#include "ControllerEventsCreator.h"
#include "InvoiceReceivables.h"
#include "ModelEventsCollection.h"

void RegisterFinanceControllers() {
    RegisterEventsCollectionListQuery();
    SetInvoiceReceivables(std::make_shared<TInvoiceReceivablesPlanner>());
}
