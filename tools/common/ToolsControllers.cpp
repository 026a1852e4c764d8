#include "ToolsControllers.h"

#include "ControllerConfigSearchs.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ControllersManager.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
}
