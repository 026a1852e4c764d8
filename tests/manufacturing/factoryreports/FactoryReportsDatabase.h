#pragma once

// Rows of the factory reports tests, written by SQL on an enterprise copy: a customer, the
// stations, orders of one line and their component rows, and batches.
#include "ORMBatch.h"
#include "TestDatabase.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace FactoryReportsDatabase {

// The customer "C1" the orders belong to.
void AddCustomer(TestDatabase& ADB);
void AddStation(TestDatabase& ADB, const QString& ACode, const QString& AName, const char* AActive = "Y",
                const QByteArray& APhoto = {});
// An order of series "OM1" with one line.
void AddOrder(TestDatabase& ADB, const QString& AId, int ANumber);
// The same order's header alone, without lines.
void AddOrderHeader(TestDatabase& ADB, const QString& AId, int ANumber);
// A component row (line composition ALine) of the order's line, of item type "010"; an empty
// station or batch is stored as null.
void AddComponent(TestDatabase& ADB, const QString& AOrder, int ALine, const QString& AStation,
                  double AQuantity, const QString& ABatch = QString());
// A stored batch of that number and colour.
std::unique_ptr<TBatchOrm> AddBatch(TestDatabase& ADB, int ANumber, int AColor);

} // namespace FactoryReportsDatabase
