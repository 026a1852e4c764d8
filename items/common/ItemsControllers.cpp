#include "ItemsControllers.h"

#include "ControllerConfigurations.h"
#include "ControllerConfigurationsDrawing.h"
#include "ControllerFamilies.h"
#include "ControllerItemTypes.h"
#include "ControllerItems.h"
#include "ControllerListItems.h"
#include "ControllerListNewItems.h"
#include "ControllerParamsMnf.h"
#include "ControllerPropertyGroups.h"
#include "ControllerPropertyTypes.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"

void RegisterItemsControllers() {
    TControllerClass::Register<TItemTypesController>(QStringLiteral("TItemTypesController"));
    TControllerClass::Register<TPropertyTypesController>(QStringLiteral("TPropertyTypesController"));
    TControllerClass::Register<TPropertyGroupsController>(QStringLiteral("TPropertyGroupsController"));
    TControllerClass::Register<TFamiliesController>(QStringLiteral("TFamiliesController"));
    TControllerClass::Register<TParamsMnfController>(QStringLiteral("TParamsMnfController"));
    TControllerClass::Register<TListItemsController>(QStringLiteral("TListItemsController"));
    TControllerClass::Register<TShowItemController>(QStringLiteral("TShowItemController"));
    TControllerClass::Register<TListNewItemsController>(QStringLiteral("TListNewItemsController"));
    // The configuration editor, with its drawing panel and item-property menu.
    TControllerClass::Register<TConfigurationsDrawingController>(QStringLiteral("TConfigurationsController"));
    TControllerClass::Register<TItemsController>(QStringLiteral("TItemsController"));
}
