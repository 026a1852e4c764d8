#include "LogisticsControllers.h"

#include "ControllerTransports.h"
#include "ControllerWarehouses.h"
#include "Corvelan.ControllersManager.h"

void RegisterLogisticsControllers() {
    TControllerClass::Register<TTransportsController>(QStringLiteral("TTransportsController"));
    TControllerClass::Register<TWarehousesController>(QStringLiteral("TWarehousesController"));
}
