#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.MemDataSet.h"
#include "Corvelan.ORMField.h"

#include <QString>
#include <QVariant>

#include <memory>

// Helpers every record, model and screen shares.
class TTools {
public:
    TTools() = delete;

    // The display format a field takes from its name's prefix and its kind.
    static void AssignFormatField(TOrmField& AField, const TDisplayFormats& ADisplayFormats);
    // The same for every field of a dataset whose name is longer than three characters.
    static void AssignFormatToDBFields(TMemDataSet& ADataSet, const TDisplayFormats& ADisplayFormats);
    // A value read from a query as a screen shows it, by the same rule: numbers and dates
    // by the column's prefix (an exact decimal arrives as text with AScale decimals),
    // texts as they are; null is empty.
    static QString DisplayText(const QString& AColumn, const QVariant& AValue, int AScale,
                               const TDisplayFormats& ADisplayFormats);
    // True for a read-only field: copies skip such targets.
    static bool NoAssign(const TOrmField& AField) { return AField.ReadOnly(); }
    static std::unique_ptr<TOrmField> CloneField(const TOrmField& Source) { return Source.CloneDefinition(); }
    // True, with the first offending character, when the code holds anything but
    // letters A-Z a-z, digits, '_', '-', '.' and blanks. An empty code is valid.
    static bool ContainsInvalidCharacterForCode(const QString& CheckedCode, QString& InvalidChar);
    // A column name, optionally qualified by a table alias (ALIAS.COLUMN): the only
    // form a name read from stored data may take before it enters SQL.
    static bool IsColumnIdentifier(const QString& AName);
};
