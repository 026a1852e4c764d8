#include "ToolsControllers.h"

#include "ControllerBulkParties.h"
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
    TControllerClass::Register<TBulkCustomersController>(QStringLiteral("TBulkCustomersController"),
                                                         QStringLiteral("BulkCustomers"));
    TControllerClass::Register<TBulkSuppliersController>(QStringLiteral("TBulkSuppliersController"),
                                                         QStringLiteral("BulkSuppliers"));
}
