#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCustomOrm;

// The SQL texts of the bulk items screen, per engine. Every typed value is a bound
// parameter.
namespace DMBulkItems {

// The columns the list may be ordered by; nothing else reaches ORDER BY.
const QStringList& OrderColumns();

struct TSearchStatements {
    QStringList Count;
    QStringList Rows;
    QVariantMap Params;
    // The rows' statement with the values written in, for the query view only.
    QStringList Memo;
};

// The count and the rows of the active items matching the criteria (a
// TBulkItemSearchOrm), each with its item type's station code, package type and warning.
// A criterion that fits no form of its column raises EInvalidCriterion; an order
// column outside OrderColumns() raises Exception.
TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType,
                                   TLanguageLocation ALanguage = TLanguageLocation::en_GB);

// The stored columns of an item that a save writes, with its tax and active flag, by its
// code (prmCD_ITEM).
QStringList StoredItem();

// Whether a code exists in its master table: COUNT(*) HOW_MANY of the bound prmCD_<name>.
QStringList ExistsCode(const QString& ATable, const QString& AColumn);

} // namespace DMBulkItems
