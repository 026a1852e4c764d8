#include "LogisticsControllers.h"

#include "ControllerListOrdersForShipments.h"
#include "ControllerShipments.h"
#include "ControllerTransports.h"
#include "ControllerWarehouses.h"
#include "ControllerWorkflowShipments.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ProfileOptions.h"

void RegisterLogisticsControllers() {
    TControllerClass::Register<TTransportsController>(QStringLiteral("TTransportsController"));
    TControllerClass::Register<TWarehousesController>(QStringLiteral("TWarehousesController"));
    TControllerClass::Register<TListOrdersForShipmentsController>(
        QStringLiteral("TListOrdersForShipmentsController"));
    TControllerClass::Register<TWorkflowShipmentsController>(
        QStringLiteral("TWorkflowShipmentsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowShipments")));
    TControllerClass::Register<TShipmentsController>(QStringLiteral("TShipmentsController"),
                                                     MenuOptionName(QStringLiteral("MenuItemShipments")));
}
