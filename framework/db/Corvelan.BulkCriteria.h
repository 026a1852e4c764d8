#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCustomOrm;

// What a typed criterion of a bulk search may be, fixed per tool and column.
enum class TCriterionForm : quint8 {
    // LIKE / NOT LIKE of a pattern; IS NULL when the column's WITHOUT_ twin is "Y".
    Pattern,
    // A decimal column: a comparison, a range (BETWEEN), a list (IN) or an equality.
    Number,
    // A text column: a comparison or an equality, compared as text.
    CompareText,
    // A code picked from a list of existing codes: an exact equality.
    ChosenCode
};

// One column of a tool's fixed table of criteria. Every text here is the program's own.
struct TCriterionColumn {
    // The field of the search record, the parameters' stem and the name in messages.
    QString Name;
    // The column as the statement reads it ("I.CD_ITEM").
    QString Expression;
    TCriterionForm Form = TCriterionForm::Pattern;
    // The characters of a text column.
    int Width = 0;
};

// A typed criterion that fits no form of its column; no SQL is written for it.
class EInvalidCriterion : public Exception {
public:
    EInvalidCriterion(const QString& AColumn, const QString& ATyped, TLanguageLocation ALanguage);
    const QString& Column() const { return FColumn; }
    const QString& Typed() const { return FTyped; }

private:
    QString FColumn;
    QString FTyped;
};

namespace BulkCriteria {

// A typed pattern as the engine's LIKE reads it: "*" any run, "?" one character, "%"
// itself, "_" an underscore (Firebird and InterBase: "\_" under ESCAPE '\', with "\"
// written "\\"; SQL Server: "[_]", and "[" written "[[]"). No wildcard is added. A
// blank text is returned as it is.
QString Jockers(const QString& APattern, TDBType ADBType);
// A text as the engine reads it between quotes, every quote doubled (N'..' on SQL
// Server): for the program's own constants and for display, never for typed values.
QString Literal(const QString& AValue, TDBType ADBType);
// The trimmed text holds one of ">", "<", "=".
bool IsComparation(const QString& AText);
// The text holds the word AND in any letter case.
bool IsBetween(const QString& AText);
// The text holds a comma.
bool IsARange(const QString& AText);
// "WHERE" before the first condition of a search, "AND" before every later one.
void CheckFirst(QStringList& AConditions, bool& AFirst);
// The place of an order column in a tool's fixed list; -1 for none given. Anything
// else is refused: "The list cannot be ordered by '<name>'".
int OrderIndex(const QString& AName, const QStringList& AColumns);

} // namespace BulkCriteria

// The conditions of one bulk search, built from the typed criteria of a tool's fixed
// columns. Each condition is one line of SQL with named placeholders (":prm<NAME>", or
// ":prm<NAME>_<n>" for each value of a range or list), its bound values and the same
// line with the values written in as literals (the memo, for display only). Typed
// values never become SQL text. Conditions are joined as the tool's base query needs:
// after "WHERE"/"AND" lines (CheckFirst), or as "AND (<condition>)" after the base
// query's own active-row condition.
class TBulkConditions {
public:
    enum class TJoin : quint8 { CheckFirst, AfterActiveRow };

    TBulkConditions(QList<TCriterionColumn> AColumns, TDBType ADBType, TJoin AJoin,
                    TLanguageLocation ALanguage = TLanguageLocation::en_GB);

    // The criterion typed for a column of the fixed table (any other name is refused).
    // A null or blank text is no criterion (false), unless AWithout asks for an empty
    // pattern column. A text that fits no form of the column raises EInvalidCriterion
    // and adds nothing.
    bool Add(const QString& AName, const QString& ATyped, bool ANegated = false, bool AWithout = false);
    // The same from a search record: the field of that name and its NOT_ and WITHOUT_
    // twins where the record has them.
    bool AddFrom(const TCustomOrm& ACriteria, const QString& AName);
    // A condition of the program's own, without values.
    void AddFixed(const QString& ACondition);

    bool IsEmpty() const { return FCount == 0; }
    const QStringList& Lines() const { return FLines; }
    const QVariantMap& Params() const { return FParams; }
    const QStringList& Memo() const { return FMemo; }

private:
    // One condition as the statement reads it and as the memo shows it.
    struct TText {
        QString Line;
        QString Memo;
        QVariantMap Params;
        TText& operator<<(const QString& AFixed);
    };
    const TCriterionColumn& ColumnNamed(const QString& AName) const;
    TText Condition(const TCriterionColumn& AColumn, const QString& ATyped, bool ANegated,
                    bool AWithout) const;
    TText Pattern(const TCriterionColumn& AColumn, const QString& ATyped, bool ANegated) const;
    TText Number(const TCriterionColumn& AColumn, const QString& ATyped) const;
    TText CompareText(const TCriterionColumn& AColumn, const QString& ATyped) const;
    void TextOperand(const TCriterionColumn& AColumn, const QString& AParam, const QString& AValue,
                     TText& AText) const;
    void Join(const TText& ACondition);

    QList<TCriterionColumn> FColumns;
    TDBType FDBType;
    TJoin FJoin;
    TLanguageLocation FLanguage;
    QStringList FLines;
    QStringList FMemo;
    QVariantMap FParams;
    bool FFirst = true;
    int FCount = 0;
};
