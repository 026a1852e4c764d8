#include "PurchasesControllers.h"

#include "ControllerBudgetsPrs.h"

void RegisterPurchasesControllers() {
    TControllerClass::Register<TBudgetsPrsController>(QStringLiteral("TBudgetsPrsController"));
}
