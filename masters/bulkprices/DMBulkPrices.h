#pragma once

#include "Corvelan.DBTypes.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCustomOrm;

// The SQL texts of the bulk price editor, per engine.
namespace DMBulkPrices {

// A column of a listed item as the bulk item searches read and filter it. Items keep no
// manufacturing path, package type or warning of their own: the path is their item
// type's station code, the other two are their type's.
QString ItemColumn(const QString& AName, const QString& AItemAlias, const QString& ATypeAlias);

// The columns the list may be ordered by; nothing else reaches ORDER BY.
const QStringList& OrderColumns();

struct TSearchStatements {
    QStringList Count;
    QStringList Rows;
    QVariantMap Params; // the schema, every pattern and every measure
};

// The count and the rows of the active items matching the criteria (a
// TBulkPriceSearchOrm), left-joined to their price in the criteria's schema.
// An order column outside OrderColumns() raises Exception.
TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType);

// The price of an item in a schema: a new row, or the row's new price.
extern const QStringList InsertPrice;
extern const QStringList UpdatePrice;
// A price cleared to nothing: the item has no price in the schema.
extern const QStringList DeletePrice;

extern const QStringList PriceSchemas;

} // namespace DMBulkPrices
