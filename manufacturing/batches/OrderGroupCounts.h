#pragma once

#include "DMOrderGroups.h"

#include <QHash>
#include <QString>

#include <functional>
#include <utility>

class TDBController;

// The package and piece counts a group stores with it, kept right inside the transaction
// of every write that changes the components in it or their packages.
namespace OrderGroupCounts {

// Packages and pieces.
using TCounts = std::pair<qint64, qint64>;
// The part of each group's counts that the order's components make, by group.
QHash<QString, TCounts> OfOrder(TDBController& ADB, const TOrderGroupTables& ATables,
                                const QString& AIdOrder);
// Adds to each group's stored counts what its part changed by, in key order so that two
// writers lock the rows in one order. Every group the order was or is in is written, even
// unchanged: a concurrent writer of the group then waits, and fails with a conflict once
// this one commits, so no count is lost.
void AddChanges(TDBController& ADB, const TOrderGroupTables& ATables, const QHash<QString, TCounts>& ABefore,
                const QHash<QString, TCounts>& AAfter);
// Read before the order's components are written: what, run after the writes in the same
// transaction, keeps the counts of the groups the order was in and is in then.
std::function<void()> AroundOrderWrite(TDBController& ADB, const TOrderGroupTables& ATables,
                                       const QString& AIdOrder);
// The same for the shipments, as the manufacturing orders' store runs it.
std::function<void()> AroundShipmentsOfOrder(TDBController& ADB, const QString& AIdOrder);

} // namespace OrderGroupCounts
