#pragma once

#include <QStringList>

// The statements of the orders picker; every value is a parameter.
namespace DMListOrdersForBatches {

// The orders with their customer's account, state and payment form, and the target's column
// (ID_BATCH, ID_SHIPMENT), under the aliases of the orders list (O, S) that the search
// definitions name; no WHERE, no ORDER BY.
QStringList ListOrders(const QString& ATargetColumn);
// The count of orders by state (CD_DOC_STATE, DS_DOC_STATE, ORDERS) over the joins of the
// orders list; no WHERE, its GROUP BY after the conditions.
QStringList OrdersByState();
QString GroupByState();
// DS_DOC_STATE of :prmCD_DOC_STATE.
QStringList StateDescription();
// Not blocked and in no group of the target's column.
QStringList FixedConditions(const QString& ATargetColumn);
// The active series of the manufacturing orders, by priority.
QStringList Series();

} // namespace DMListOrdersForBatches
