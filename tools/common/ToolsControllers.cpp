#include "ToolsControllers.h"

#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
}
