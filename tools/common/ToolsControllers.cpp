#include "ToolsControllers.h"

#include "ControllerCleanupData.h"
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ProfileOptions.h"

void RegisterToolsControllers() {
    TControllerClass::Register<TConfigSearchsController>(QStringLiteral("TConfigSearchsController"),
                                                         QStringLiteral("ConfigSearchs"));
    TControllerClass::Register<TCleanupDataController>(QStringLiteral("TCleanupDataController"),
                                                       MenuOptionName(QStringLiteral("MenuItemCleanupData")));
}
