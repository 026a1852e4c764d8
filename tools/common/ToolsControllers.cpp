#include "ToolsControllers.h"

#include "ControllerBulkItems.h"
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
    TControllerClass::Register<TBulkItemsController>(QStringLiteral("TBulkItemsController"),
                                                     QStringLiteral("BulkItems"));
}
