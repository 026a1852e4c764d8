#include "ToolsControllers.h"

#include "ControllerBulkComponents.h"
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
    TControllerClass::Register<TBulkComponentsController>(QStringLiteral("TBulkComponentsController"),
                                                          QStringLiteral("BulkComponents"));
}
