#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list whose search may read texts the database keeps: its table under the alias
// of its search definition, its key, the left joins of its list and the list itself.
struct TSearchTextSource {
    QString Table;    // CUSTOMERS
    QString Alias;    // CLI
    QString KeyField; // CD_CUSTOMER
    int KeyWidth = 0;
    // "LEFT JOIN <table> <alias> ON <alias>.<key> = <alias>.<column>", one a line; the
    // column is the list's own or one of an earlier join.
    QStringList Joins;
    // The list with no condition; one of its lines is "FROM <table> <alias>".
    QStringList ListQuery;
};

// A left join of a list, read back from its text: "LEFT JOIN ZONES ZON ON
// ZON.CD_ZONE = CLI.CD_ZONE" is the table ZONES under ZON, its key CD_ZONE, and the
// list's column CD_ZONE. A join may hang from an earlier one ("... = ITP.CD_WARNING"):
// Via is the alias the column belongs to.
struct TSearchTextJoin {
    QString Table;
    QString Alias;
    QString Key;
    QString Column;
    QString Via;
};

// A trigger that keeps the stored search texts: its name and the statement creating it.
struct TSearchTextTrigger {
    QString Name;
    QString Body; // from AS to END, as the database keeps it
    QString Create;
};

// The statements of the stored search texts of a list (Firebird): the table
// <table>_SEARCH with the row's key and SEARCH_TEXT, each row holding the value of the
// search expression for that row, and the triggers that keep it.
namespace DMSearchTexts {

QString Table(const TSearchTextSource& ADefinition);
// The trigger names all start with it.
QString TriggerPrefix(const TSearchTextSource& ADefinition);
QList<TSearchTextJoin> Joins(const TSearchTextSource& ADefinition);

// The table, its texts as long as AWidth characters.
QString CreateTable(const TSearchTextSource& ADefinition, int AWidth);
// The expression over the list's rows, reading none: the type it is described with is as
// long as the longest text it can give.
QStringList ExpressionProbe(const TSearchTextSource& ADefinition, const QString& AExpression);
// The longest text a table holds on Firebird, in characters.
constexpr int LongestText = 8191;
// One trigger on the table, and one per join whose table the expression reads (itself or
// through the joins hanging from it).
QList<TSearchTextTrigger> Triggers(const TSearchTextSource& ADefinition, const QString& AExpression);
// Every row's text, written again.
QStringList Refill(const TSearchTextSource& ADefinition, const QString& AExpression);
// The list joined to its stored texts, under the alias PSX.
QStringList SearchQuery(const TSearchTextSource& ADefinition);
QString SearchColumn();

} // namespace DMSearchTexts
