#pragma once

#include "ControllerBudgetsSls.h"
#include "DocumentsControllers.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"

// What the manufacturing order screen opens or searches: the sales and documents screens
// (customers' documents, series, states), the manufacturing screens and the order lists'
// queries.
inline void RegisterOrderScreens() {
    RegisterSalesControllers();
    RegisterDocumentsControllers();
    RegisterManufacturingControllers();
    RegisterManufacturingListQueries();
}
