#pragma once

#include "TestDatabase.h"

#include <QList>
#include <QString>

#include <utility>

namespace ShipmentsDatabase {

// An order of customer C1 in no shipment, of one line per quantity and one component of
// line 1 per (item type, package; 0 is none).
void AddOrder(TestDatabase& ADB, const QString& AId, int ANumber,
              const QList<std::pair<const char*, int>>& AComponents, const QList<int>& AQuantities = {2});

} // namespace ShipmentsDatabase
