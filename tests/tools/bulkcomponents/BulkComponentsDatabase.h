#pragma once

#include "ItemsDatabase.h"

#include <QStringList>
#include <QVariantMap>

// An enterprise database for the configuration-components tool: the package type BOX,
// the warning W1, the station ST1, the item type PKT holding the three; the parents P1
// ("Table", F01, PKT, 120 long) and P2 ("Chair", F02, STD, 80 long); and four rows:
//   P1/1 "A", quantity "QTY_QUANTITY * 2", X position 2 "L/2+10", no cost, package 2,
//        path "ST1-A", an initial script;
//   P1/2 "B", no X position 2, cost "PRICE*0.5", package 3, path "ZZ";
//   P2/1 "A", X position 2 "L/3", cost "10", path "ST1-B";
//   GONE/1 "C", X position 2 "L/2", no cost: a parent missing from ITEMS.
class BulkComponentsDatabase : public ItemsDatabase {
public:
    BulkComponentsDatabase();

    void AddRow(const QString& AParent, int ANumber, const QVariantMap& AValues = {});
    // The stored column of one row, as text; "<null>" for null.
    QString Stored(const QString& AParent, int ANumber, const QString& AColumn);
    // Refuses every update of the parent's rows, as a failing statement would.
    void RefuseUpdatesOf(const QString& AParent);
};

// Rows as "<parent>/<number>".
QString RowKey(const QString& AParent, qint64 ANumber);
