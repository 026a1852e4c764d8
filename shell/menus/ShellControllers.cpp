#include "ControllerAboutInvoicing.h"
#include "ControllerBudgetsSls.h"
#include "ControllerInformation.h"
#include "ControllerIssueReporting.h"
#include "ControllerMenuGraphicAdmin.h"
#include "ControllerMenuGraphicInv.h"
#include "ControllerProfilesScreen.h"
#include "ControllerStartUp.h"
#include "ControllerWizardCreateInvoicing.h"
#include "ControllerWizardSampleDataInvoicing.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "FinanceControllers.h"
#include "ItemsControllers.h"
#include "ItemsListQueries.h"
#include "LogisticsControllers.h"
#include "LogisticsListQueries.h"
#include "MainMenus.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersControllers.h"
#include "MastersListQueries.h"
#include "PurchasesControllers.h"
#include "PurchasesListQueries.h"
#include "SalesBookEntry.h"
#include "SalesConversions.h"
#include "SalesListQueries.h"
#include "ToolsControllers.h"

void RegisterShellControllers() {
    TControllerClass::Register<TMenuGraphicInvController>(QStringLiteral("TMenuGraphicInvController"));
    TControllerClass::Register<TMenuGraphicAdminController>(QStringLiteral("TMenuGraphicAdminController"));
    TControllerClass::Register<TAboutInvoicingController>(QStringLiteral("TAboutInvoicingController"));
    TControllerClass::Register<TInformationController>(QStringLiteral("TInformationController"));
    TControllerClass::Register<TStartUpController>(QStringLiteral("TStartUpController"));
    TControllerClass::Register<TWizardCreateInvoicingController>(
        QStringLiteral("TWizardCreateInvoicingController"));
    TControllerClass::Register<TWizardSampleDataInvoicingController>(
        QStringLiteral("TWizardSampleDataInvoicingController"), QStringLiteral("MenuItemInsertSampleData"));
    RegisterIssueReportingController();
    RegisterAdminControllers();
    RegisterMastersControllers();
    RegisterMastersListQueries();
    RegisterItemsControllers();
    RegisterItemsListQueries();
    RegisterDocumentsControllers();
    RegisterSalesListQueries();
    RegisterSalesControllers();
    RegisterFinanceControllers();
    RegisterSalesConversions();
    RegisterManufacturingConversions();
    RegisterPurchaseConversions();
    RegisterPurchasesListQueries();
    RegisterPurchasesControllers();
    RegisterManufacturingControllers();
    RegisterManufacturingListQueries();
    RegisterLogisticsControllers();
    RegisterLogisticsListQueries();
    RegisterToolsControllers();
    SetSalesBookEntry([](TSetup& ASetup) {
        return NewOldAccountingBookEntry(ASetup,
                                         EnterpriseParameter(QStringLiteral("PREFIX_CUSTOMER_ACCOUNT")));
    });
}

void LaunchGraphicMenu(TControllersManager& AControllers, TSetup& ASetup, QWidget* AMainWindow) {
    QString menu;
    if (ASetup.APPLICATION() == TTypeOfApplication::taInvoicing)
        menu = QStringLiteral("TMenuGraphicInvController");
    else if (ASetup.APPLICATION() == TTypeOfApplication::taAdministration)
        menu = QStringLiteral("TMenuGraphicAdminController");
    else
        return;
    const int index = AControllers.Instantiate(TControllerClass::Named(menu), ASetup, false);
    if (auto* controller = qobject_cast<TMenuGraphicController*>(&AControllers.Controllers(index)))
        controller->SetMainMenuView(AMainWindow);
}
