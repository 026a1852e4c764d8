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
// search expression for that row, and the triggers that keep it. Every text written gets a
// new ROW_NO and is queued (<table>_SEARCH_NEW) in the same transaction, until the program
// packs the grams of the texts (<table>_SEARCH_GRAMS, see SearchGrams): a search then reads
// the rows whose grams can hold its words, and the queued ones.
namespace DMSearchTexts {

QString Table(const TSearchTextSource& ADefinition);
QString QueueTable(const TSearchTextSource& ADefinition);
QString GramsTable(const TSearchTextSource& ADefinition);
// One row per pack of grams: how many texts it holds, and whether it holds all there were.
QString PacksTable(const TSearchTextSource& ADefinition);
// The trigger names all start with it.
QString TriggerPrefix(const TSearchTextSource& ADefinition);
QList<TSearchTextJoin> Joins(const TSearchTextSource& ADefinition);

// The tables and the row numbers' sequence, the texts as long as AWidth characters; each
// statement committed before the next.
QStringList CreateTables(const TSearchTextSource& ADefinition, int AWidth);
// What CreateTables made, that the database holds (AExisting: its tables and sequences).
QStringList DropTables(const TSearchTextSource& ADefinition, const QStringList& AExisting);
// The tables and the sequence CreateTables makes.
QStringList TableNames(const TSearchTextSource& ADefinition);
// The procedure that lists the row numbers of a search's candidates, for every list.
QString RowsProcedure();
QString RowsProcedureBody();
QString CreateRowsProcedure();
// The expression over the list's rows, reading none: the type it is described with is as
// long as the longest text it can give.
QStringList ExpressionProbe(const TSearchTextSource& ADefinition, const QString& AExpression);
// The longest text a table holds on Firebird, in characters.
constexpr int LongestText = 8191;
// One trigger on the table, and one per join whose table the expression reads (itself or
// through the joins hanging from it).
QList<TSearchTextTrigger> Triggers(const TSearchTextSource& ADefinition, const QString& AExpression);
// Every row's text, written again. Texts written inside a transaction that set
// RefillingContext are not queued.
QStringList Refill(const TSearchTextSource& ADefinition, const QString& AExpression);
QString RefillingContext(const TSearchTextSource& ADefinition, bool ARefilling);
// The list joined to its stored texts, under the alias PSX.
QStringList SearchQuery(const TSearchTextSource& ADefinition);
// The same list reading only the rows whose numbers the parameter RowsParam lists, and the
// queued ones.
QStringList CandidatesQuery(const TSearchTextSource& ADefinition);
QString RowsParam();
QString SearchColumn();

// Reading and writing the grams.
// The words (parameters prmWORD0... of those widths) as the texts hold them, and the texts packed.
QString UpperWords(const TSearchTextSource& ADefinition, const QList<int>& AWidths);
QString QueuedRows(const TSearchTextSource& ADefinition);
// The rows each gram lists (parameters prmGRAM0...), and those of the grams starting with prmPREFIX.
QString GramCounts(const TSearchTextSource& ADefinition, int AGrams);
QString PrefixCount(const TSearchTextSource& ADefinition);
QString GramRows(const TSearchTextSource& ADefinition);
QString PrefixRows(const TSearchTextSource& ADefinition);
// Row number and text of every kept text, or of the queued ones; ascending.
QString AllTexts(const TSearchTextSource& ADefinition);
QString QueuedTexts(const TSearchTextSource& ADefinition);
// A part of a gram's list; ARows at once (their parameters numbered), each taking a part of
// at most SmallPart bytes (a blank gram writes nothing: a null would be written as NULL).
QString InsertGramPart(const TSearchTextSource& ADefinition);
QString InsertGramParts(const TSearchTextSource& ADefinition, int ARows);
constexpr int SmallPart = 1024;
QString InsertPack(const TSearchTextSource& ADefinition);
QString NextPackNo(const TSearchTextSource& ADefinition);
// The queued texts, the packs of queued texts and the texts they hold, and those of the
// packs of all texts.
QString PackState(const TSearchTextSource& ADefinition);
// The packs numbered before prmPACK_NO, and their grams.
QStringList ClearPacksBefore(const TSearchTextSource& ADefinition);
QString ClearQueue(const TSearchTextSource& ADefinition);

} // namespace DMSearchTexts
