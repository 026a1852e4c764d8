#include "ManufacturingControllers.h"

#include "ControllerBatches.h"
#include "ControllerColors.h"
#include "ControllerDrawableTypes.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerFactoryData.h"
#include "ControllerFactoryReports.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerOrdersMnf.h"
#include "ControllerWorkflowBatches.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ProfileOptions.h"

void RegisterManufacturingControllers() {
    TControllerClass::Register<TColorsController>(QStringLiteral("TColorsController"));
    TControllerClass::Register<TDrawableTypesController>(QStringLiteral("TDrawableTypesController"));
    TControllerClass::Register<TEmbedOpenSCADController>(QStringLiteral("TEmbedOpenSCADController"));
    TControllerClass::Register<TFactoryReportsController>(QStringLiteral("TFactoryReportsController"));
    TControllerClass::Register<TFactoryDataController>(QStringLiteral("TFactoryDataController"));
    TControllerClass::Register<TOrdersMnfController>(QStringLiteral("TOrdersMnfController"));
    TControllerClass::Register<TBatchesController>(QStringLiteral("TBatchesController"),
                                                   MenuOptionName(QStringLiteral("MenuItemBatches")));
    TControllerClass::Register<TListOrdersForBatchesController>(
        QStringLiteral("TListOrdersForBatchesController"));
    TControllerClass::Register<TWorkflowBatchesController>(
        QStringLiteral("TWorkflowBatchesController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowBatches")));
}
