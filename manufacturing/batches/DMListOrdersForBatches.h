#pragma once

#include <QStringList>

// The statements of the orders picker; every value is a parameter.
namespace DMListOrdersForBatches {

// The orders with their customer's account, state and payment form, and the target's column
// (ID_BATCH, ID_SHIPMENT), under the aliases of the orders list (O, S) that the search
// definitions name; no WHERE, no ORDER BY.
QStringList ListOrders(const QString& ATargetColumn);
// Not blocked and in no group of the target's column.
QStringList FixedConditions(const QString& ATargetColumn);
// The active series of the manufacturing orders, by priority.
QStringList Series();

} // namespace DMListOrdersForBatches
