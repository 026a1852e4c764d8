#include "PurchasesListQueries.h"

#include "ModelBudgetsPrs.h"
#include "ModelDeliveryNPrs.h"
#include "ModelInvoicesPrs.h"
#include "ModelOrdersPrs.h"

void RegisterPurchasesListQueries() {
    RegisterBudgetsPrsListQuery();
    RegisterOrdersPrsListQuery();
    RegisterDeliveryNPrsListQuery();
    RegisterInvoicesPrsListQuery();
}

void SynchronizePurchasesSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {BudgetsPrsSearchTextSource(), OrdersPrsSearchTextSource(),
                                           DeliveryNPrsSearchTextSource(), InvoicesPrsSearchTextSource()});
}
