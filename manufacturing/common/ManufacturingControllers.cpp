#include "ManufacturingControllers.h"

#include "ControllerColors.h"
#include "ControllerDrawableTypes.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerFactoryData.h"
#include "ControllerFactoryReports.h"
#include "Corvelan.ControllersManager.h"

void RegisterManufacturingControllers() {
    TControllerClass::Register<TColorsController>(QStringLiteral("TColorsController"));
    TControllerClass::Register<TDrawableTypesController>(QStringLiteral("TDrawableTypesController"));
    TControllerClass::Register<TEmbedOpenSCADController>(QStringLiteral("TEmbedOpenSCADController"));
    TControllerClass::Register<TFactoryReportsController>(QStringLiteral("TFactoryReportsController"));
    TControllerClass::Register<TFactoryDataController>(QStringLiteral("TFactoryDataController"));
}
