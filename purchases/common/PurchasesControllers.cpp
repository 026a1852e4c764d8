#include "PurchasesControllers.h"

#include "ControllerBudgetsPrs.h"
#include "ControllerDeliveryNPrs.h"
#include "ControllerInvoicesPrs.h"
#include "ControllerOrdersPrs.h"
#include "ControllerSeriesBdgPrs.h"
#include "ControllerSeriesPrs.h"
#include "ControllerWorkflowsPrs.h"
#include "Corvelan.CustomController.h"
#include "Corvelan.ProfileOptions.h"

void RegisterPurchasesControllers() {
    // The workflow editors open from their menu items and need those items' options.
    TControllerClass::Register<TWorkflowOrdPrsController>(
        QStringLiteral("TWorkflowOrdPrsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowOrdPrs")));
    TControllerClass::Register<TWorkflowDlnPrsController>(
        QStringLiteral("TWorkflowDlnPrsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowDlnPrs")));
    TControllerClass::Register<TWorkflowInvPrsController>(
        QStringLiteral("TWorkflowInvPrsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowInvPrs")));
    TControllerClass::Register<TBudgetsPrsController>(QStringLiteral("TBudgetsPrsController"));
    TControllerClass::Register<TOrdersPrsController>(QStringLiteral("TOrdersPrsController"));
    TControllerClass::Register<TDeliveryNPrsController>(QStringLiteral("TDeliveryNPrsController"));
    TControllerClass::Register<TInvoicesPrsController>(QStringLiteral("TInvoicesPrsController"));
    TControllerClass::Register<TWorkflowBdgPrsController>(
        QStringLiteral("TWorkflowBdgPrsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowBdgPrs")));
    TControllerClass::Register<TSeriesBdgPrsController>(QStringLiteral("TSeriesBdgPrsController"));
    TControllerClass::Register<TSeriesOrdPrsController>(QStringLiteral("TSeriesOrdPrsController"));
    TControllerClass::Register<TSeriesDlnPrsController>(QStringLiteral("TSeriesDlnPrsController"));
    TControllerClass::Register<TSeriesInvPrsController>(QStringLiteral("TSeriesInvPrsController"));
}
