#pragma once

#include "DMOrderGroups.h"

#include <QStringList>

#include <functional>

class TDBController;

// The package and piece counts a group stores with it, kept right inside the transaction
// of every write that changes the components in it or their packages.
namespace OrderGroupCounts {

// The groups the order's components are in.
QStringList GroupsOfOrder(TDBController& ADB, const TOrderGroupTables& ATables, const QString& AIdOrder);
// Their counts computed again from their components, in key order so that two writers
// lock the rows in one order. The row written makes a concurrent writer of the group
// wait, and fail with a conflict once this one commits, so no count is lost.
void Store(TDBController& ADB, const TOrderGroupTables& ATables, QStringList AIdGroups);
// Read before the order's components are written: what, run after the writes in the same
// transaction, stores the counts of the groups the order was in and is in then.
std::function<void()> AroundOrderWrite(TDBController& ADB, const TOrderGroupTables& ATables,
                                       const QString& AIdOrder);
// The same for the shipments, as the manufacturing orders' store runs it.
std::function<void()> AroundShipmentsOfOrder(TDBController& ADB, const QString& AIdOrder);

} // namespace OrderGroupCounts
