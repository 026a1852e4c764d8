#include "ToolsControllers.h"

#include "ControllerBulkComponents.h"
#include "ControllerBulkItems.h"
#include "ControllerBulkItemsTools.h"
#include "ControllerBulkParties.h"
#include "ControllerCleanupData.h"
#include "ControllerConfigSearchs.h"
#include "ControllerDBManagerTool.h"
#include "ControllerExportData.h"
#include "ControllerImportData.h"
#include "ControllerQueryDeployments.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ProfileOptions.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
    TControllerClass::Register<TCleanupDataController>(QStringLiteral("TCleanupDataController"),
                                                       MenuOptionName(QStringLiteral("MenuItemCleanupData")));
    TControllerClass::Register<TQueryDeploymentsController>(
        QStringLiteral("TQueryDeploymentsController"),
        MenuOptionName(QStringLiteral("MenuItemQueryCompositionsMnf")));
    TControllerClass::Register<TDBManagerToolController>(
        QStringLiteral("TDBManagerToolController"), MenuOptionName(QStringLiteral("MenuItemDBQueryManager")));
    TControllerClass::Register<TBulkCustomersController>(QStringLiteral("TBulkCustomersController"),
                                                         QStringLiteral("BulkCustomers"));
    TControllerClass::Register<TBulkSuppliersController>(QStringLiteral("TBulkSuppliersController"),
                                                         QStringLiteral("BulkSuppliers"));
    TControllerClass::Register<TBulkItemsController>(QStringLiteral("TBulkItemsController"),
                                                     QStringLiteral("BulkItems"));
    TControllerClass::Register<TBulkComponentsController>(QStringLiteral("TBulkComponentsController"),
                                                          QStringLiteral("BulkComponents"));
    TControllerClass::Register<TBulkItemsToolsController>(QStringLiteral("TBulkItemsToolsController"),
                                                          QStringLiteral("BulkItemsTools"));
    TControllerClass::Register<TExportDataController>(QStringLiteral("TExportDataController"),
                                                      MenuOptionName(QStringLiteral("MenuItemExportData")));
    TControllerClass::Register<TImportDataController>(QStringLiteral("TImportDataController"),
                                                      MenuOptionName(QStringLiteral("MenuItemImportData")));
}
