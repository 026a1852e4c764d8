#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The two other names a formula field may have.
struct TSynonymPair {
    QString SynonymName;
    QString SynonymTwo; // empty when the field has one synonym only
};

// Formula field name -> its synonyms; keys are exact and compared with case.
using TSynonymDictionary = QHash<QString, TSynonymPair>;

// The formula columns of a configuration row, in the row's field order. The row's
// record declares them from here.
const QStringList& ConfigMemberFormulaColumns();

// The formula field names of a record's fields, in order: each field named
// "FORMULA_<X>" gives X; then SUM_PRICES and SUM_COSTS.
QStringList FormulaFieldNames(const QStringList& ARecordFields);
// The formula field names of the configuration row.
const QStringList& ConfigMemberFormulaFieldNames();
