#include "PurchasesListQueries.h"

#include "ModelBudgetsPrs.h"

void RegisterPurchasesListQueries() {
    RegisterBudgetsPrsListQuery();
}

void SynchronizePurchasesSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {BudgetsPrsSearchTextSource()});
}
