#include "ItemsControllers.h"

#include "ControllerItemTypes.h"
#include "Corvelan.ControllersManager.h"

void RegisterItemsControllers() {
    TControllerClass::Register<TItemTypesController>(QStringLiteral("TItemTypesController"));
}
