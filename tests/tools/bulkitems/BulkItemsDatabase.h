#pragma once

#include "ItemsDatabase.h"

// The items database with 40 active items "I01".."I40" (DIM_X = n * 2.5, colour WHT on
// the odd ones), the warning FRAGILE and the station SAW of the item type "FRG", which
// "I01".."I05" have; "TA01" and "TB02" with three configuration rows each, "TBX2" stored.
class BulkItemsDatabase : public ItemsDatabase {
public:
    BulkItemsDatabase();

    // Refuses any update or delete of that item, as a failing statement would.
    void RefuseWritesOf(const QString& AItem);
    QStringList ComponentNumbers(const QString& AParent);
};
