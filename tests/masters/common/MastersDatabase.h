#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QStringList>

// An enterprise database with the tables of taxes, price schemas and price lists, the
// items, customers and suppliers, the tables that refer to a tax or a schema, and the
// tables reports and layouts need; no row.
class MastersDatabase : public EnterpriseTables {
public:
    MastersDatabase();

    // The primary keys of taxes, schemas and price lists, as the enterprise database has them.
    void AddKeys();
    void AddUser(const QString& code) {
        Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), code}});
    }
    void AddTax(const QString& code, const QString& description, const QString& percentage,
                const QString& surcharge = QStringLiteral("0"));
    void AddSchema(const QString& code, const QString& priceType, const QVariant& pointValue = {},
                   const QVariant& tax = {}, const QString& applyTo = QStringLiteral("B"),
                   const QString& isDefault = QStringLiteral("N"));
    void AddPrice(const QString& schema, const QString& item, const QString& price);
    // Items "I0001".."In" priced 1, 2, ... n in the schema, written in one statement.
    void AddPrices(const QString& schema, int count);
    qint64 PriceCount(const QString& schema);
};
