#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QVariant>

// An enterprise database with the items, their types and configurations, the price
// schemas and price lists, and the tables the screens need; no row.
class BulkPricesDatabase : public EnterpriseTables {
public:
    BulkPricesDatabase();

    struct TItem {
        QString Code;
        QString Description;
        QVariant DimX = {};
        QString Color = {};
        QString Family = {};
        QString ItemType = {};
        QString Active = QStringLiteral("Y");
    };
    void AddItem(const TItem& AItem);
    // Items "I0001".."In" (more digits past 9,999), active, described "Item n", with no price.
    void AddItems(int ACount);
    void AddItemType(const QString& ACode, const QString& AWarning);
    void AddConfiguration(const QString& AParent);
    void AddSchema(const QString& ACode);
    void AddPrice(const QString& ASchema, const QString& AItem, const QString& APrice);
    // The stored price as exact text ("92.0000000"); empty when the item has no row.
    QString StoredPrice(const QString& ASchema, const QString& AItem);
    qint64 PriceRows(const QString& ASchema);
    // Refuses any write of that item's price, as a failing statement would.
    void RefusePricesOf(const QString& AItem);
};
