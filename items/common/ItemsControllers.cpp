#include "ItemsControllers.h"

#include "ControllerFamilies.h"
#include "ControllerItemTypes.h"
#include "ControllerItems.h"
#include "ControllerParamsMnf.h"
#include "ControllerPropertyGroups.h"
#include "ControllerPropertyTypes.h"
#include "Corvelan.ControllersManager.h"

void RegisterItemsControllers() {
    TControllerClass::Register<TItemTypesController>(QStringLiteral("TItemTypesController"));
    TControllerClass::Register<TPropertyTypesController>(QStringLiteral("TPropertyTypesController"));
    TControllerClass::Register<TPropertyGroupsController>(QStringLiteral("TPropertyGroupsController"));
    TControllerClass::Register<TFamiliesController>(QStringLiteral("TFamiliesController"));
    TControllerClass::Register<TParamsMnfController>(QStringLiteral("TParamsMnfController"));
    TControllerClass::Register<TItemsController>(QStringLiteral("TItemsController"));
}
