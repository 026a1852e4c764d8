#include "FinanceControllers.h"

#include "ControllerBanksEnterprise.h"
#include "ControllerEventTypes.h"
#include "ControllerEventsCol.h"
#include "ControllerEventsCreator.h"
#include "ControllerGetEvtColNotInRemittance.h"
#include "ControllerRemittancesSls.h"
#include "ControllerSettlCommWizard.h"
#include "ControllerSettlCommissions.h"
#include "Corvelan.ControllersManager.h"
#include "InvoiceReceivables.h"
#include "ModelEventsCollection.h"
#include "ModelRemittancesSls.h"
#include "ModelSettlCommissions.h"
#include "ReportCommissionsController.h"

void RegisterFinanceControllers() {
    RegisterEventsCollectionListQuery();
    RegisterSettlCommissionsListQuery();
    RegisterRemittancesSlsListQuery();
    TControllerClass::Register<TSettlCommissionsController>(QStringLiteral("TSettlCommissionsController"));
    SetInvoiceReceivables(std::make_shared<TInvoiceReceivablesPlanner>());
    TControllerClass::Register<TEventTypesController>(QStringLiteral("TEventTypesController"));
    TControllerClass::Register<TBanksEnterpriseController>(QStringLiteral("TBanksEnterpriseController"));
    TControllerClass::Register<TEventsColController>(QStringLiteral("TEventsColController"));
    TControllerClass::Register<TSettlCommWizardController>(TSettlCommWizardController::ClassName);
    TControllerClass::Register<TReportCommissionsController>(TReportCommissionsController::ClassName);
    TControllerClass::Register<TGetEvtColNotInRemittanceController>(
        QStringLiteral("TGetEvtColNotInRemittanceController"));
    TControllerClass::Register<TRemittancesSlsController>(QStringLiteral("TRemittancesSlsController"));
}
