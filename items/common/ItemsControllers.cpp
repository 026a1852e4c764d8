#include "ItemsControllers.h"

#include "ControllerItemTypes.h"
#include "ControllerPropertyGroups.h"
#include "ControllerPropertyTypes.h"
#include "Corvelan.ControllersManager.h"

void RegisterItemsControllers() {
    TControllerClass::Register<TItemTypesController>(QStringLiteral("TItemTypesController"));
    TControllerClass::Register<TPropertyTypesController>(QStringLiteral("TPropertyTypesController"));
    TControllerClass::Register<TPropertyGroupsController>(QStringLiteral("TPropertyGroupsController"));
}
