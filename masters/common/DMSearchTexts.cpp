#include "DMSearchTexts.h"

#include "Corvelan.Exceptions.h"
#include "SearchGrams.h"

#include <QRegularExpression>

#include <algorithm>

namespace DMSearchTexts {

namespace {

const QString TextAlias = QStringLiteral("PSX");
const QString CandidatesAlias = QStringLiteral("PSC");

// Firebird's longest name.
constexpr qsizetype LongestName = 31;

QString Named(const QString& AName) {
    if (AName.size() > LongestName)
        throw Exception(
            QStringLiteral("The name %1 of the search texts is longer than the database takes").arg(AName));
    return AName;
}

QString RowNumbers(const TSearchTextSource& ADefinition) {
    return Named(Table(ADefinition) + QStringLiteral("_NO"));
}

QString RowsIndex(const TSearchTextSource& ADefinition) {
    return Named(Table(ADefinition) + QStringLiteral("_ROWS"));
}

QString RefillingName(const TSearchTextSource& ADefinition) {
    return Table(ADefinition) + QStringLiteral("_REFILL");
}

QString From(const TSearchTextSource& ADefinition) {
    return QStringLiteral("FROM %1 %2").arg(ADefinition.Table, ADefinition.Alias);
}

// Every row the condition selects gets its text written again, in one statement; a text that
// stays as it was is not written (nor numbered and queued again).
QString Merge(const TSearchTextSource& ADefinition, const QString& AExpression, const QString& ACondition) {
    return QStringLiteral(
               "MERGE INTO %1 %2\n"
               "USING (SELECT %3.%4 AS ROW_KEY, %5 AS SEARCH_TEXT\n%6\n%7\nWHERE %8) SRC\n"
               "ON %2.%4 = SRC.ROW_KEY\n"
               "WHEN MATCHED AND %2.SEARCH_TEXT IS DISTINCT FROM SRC.SEARCH_TEXT THEN\n"
               "UPDATE SET SEARCH_TEXT = SRC.SEARCH_TEXT\n"
               "WHEN NOT MATCHED THEN INSERT (%4, SEARCH_TEXT) VALUES (SRC.ROW_KEY, SRC.SEARCH_TEXT);")
        .arg(Table(ADefinition), TextAlias, ADefinition.Alias, ADefinition.KeyField, AExpression,
             From(ADefinition), ADefinition.Joins.join(u'\n'), ACondition);
}

TSearchTextTrigger Trigger(const TSearchTextSource& ADefinition, const QString& AAlias, const QString& ATable,
                           const QString& ABody) {
    const QString name = TriggerPrefix(ADefinition) + AAlias;
    return {name, ABody,
            QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE OR DELETE "
                           "POSITION 100\n%3")
                .arg(name, ATable, ABody)};
}

// A text written gets a number never given before, and waits in the queue for its grams;
// so a number the grams list always stands for the text they were taken from.
TSearchTextTrigger NumberingTrigger(const TSearchTextSource& ADefinition) {
    const QString name = TriggerPrefix(ADefinition) + QStringLiteral("TEXTS");
    const QString body =
        QStringLiteral("AS\nBEGIN\n"
                       "IF (INSERTING OR NEW.SEARCH_TEXT IS DISTINCT FROM OLD.SEARCH_TEXT OR "
                       "NEW.%1 IS DISTINCT FROM OLD.%1 OR NEW.ROW_NO IS DISTINCT FROM OLD.ROW_NO) THEN\n"
                       "BEGIN\n"
                       "NEW.ROW_NO = NEXT VALUE FOR %2;\n"
                       "IF (RDB$GET_CONTEXT('USER_TRANSACTION', '%3') IS NULL) THEN\n"
                       "INSERT INTO %4 (ROW_NO) VALUES (NEW.ROW_NO);\n"
                       "END\n"
                       "END")
            .arg(ADefinition.KeyField, RowNumbers(ADefinition), RefillingName(ADefinition),
                 QueueTable(ADefinition));
    return {name, body,
            QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE POSITION 0\n%3")
                .arg(name, Table(ADefinition), body)};
}

TSearchTextTrigger OwnTrigger(const TSearchTextSource& ADefinition, const QString& AExpression) {
    const QString key = ADefinition.KeyField;
    const QString body =
        QStringLiteral("AS\nBEGIN\n"
                       "IF (DELETING OR (UPDATING AND NEW.%1 IS DISTINCT FROM OLD.%1)) THEN\n"
                       "DELETE FROM %2 WHERE %1 = OLD.%1;\n"
                       "IF (NOT DELETING) THEN\n%3\nEND")
            .arg(key, Table(ADefinition),
                 Merge(ADefinition, AExpression,
                       QStringLiteral("%1.%2 = NEW.%2").arg(ADefinition.Alias, key)));
    return Trigger(ADefinition, ADefinition.Alias, ADefinition.Table, body);
}

// The columns of the joined table the expression reads.
QStringList ReadColumns(const QString& AExpression, const QString& AAlias) {
    QStringList columns;
    const QRegularExpression column(QStringLiteral("\\b%1\\.([A-Za-z0-9_$]+)").arg(AAlias));
    for (const QRegularExpressionMatch& match : column.globalMatch(AExpression))
        if (!columns.contains(match.captured(1))) columns << match.captured(1);
    return columns;
}

// A lookup row written, renamed or removed changes the text of the rows that name
// its code; an update that leaves the columns the expression reads as they were
// changes none.
TSearchTextTrigger LookupTrigger(const TSearchTextSource& ADefinition, const QString& AExpression,
                                 const TSearchTextJoin& AJoin, const QStringList& AColumns) {
    QStringList changed{QStringLiteral("NOT UPDATING")};
    for (const QString& column : QStringList{AJoin.Key} + AColumns)
        if (!changed.contains(QStringLiteral("NEW.%1 IS DISTINCT FROM OLD.%1").arg(column)))
            changed << QStringLiteral("NEW.%1 IS DISTINCT FROM OLD.%1").arg(column);
    const QString condition =
        QStringLiteral("%1.%2 = OLD.%3 OR %1.%2 = NEW.%3").arg(AJoin.Via, AJoin.Column, AJoin.Key);
    const QString body =
        QStringLiteral("AS\nBEGIN\nIF (%1) THEN\n%2\nEND")
            .arg(changed.join(QStringLiteral(" OR ")), Merge(ADefinition, AExpression, condition));
    return Trigger(ADefinition, AJoin.Alias, AJoin.Table, body);
}

} // namespace

QString Table(const TSearchTextSource& ADefinition) {
    return ADefinition.Table + QStringLiteral("_SEARCH");
}

QString QueueTable(const TSearchTextSource& ADefinition) {
    return Named(Table(ADefinition) + QStringLiteral("_NEW"));
}

QString GramsTable(const TSearchTextSource& ADefinition) {
    return Named(Table(ADefinition) + QStringLiteral("_GRAMS"));
}

QString PacksTable(const TSearchTextSource& ADefinition) {
    return Named(Table(ADefinition) + QStringLiteral("_PACKS"));
}

QString TriggerPrefix(const TSearchTextSource& ADefinition) {
    return ADefinition.Table + QStringLiteral("_SRCH_");
}

QList<TSearchTextJoin> Joins(const TSearchTextSource& ADefinition) {
    static const QRegularExpression pattern(
        QStringLiteral("^LEFT JOIN (\\w+) (\\w+) ON \\2\\.(\\w+) = (\\w+)\\.(\\w+)$"));
    QList<TSearchTextJoin> joins;
    QStringList aliases{ADefinition.Alias};
    for (const QString& text : ADefinition.Joins) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch() || !aliases.contains(match.captured(4)))
            throw Exception(QStringLiteral("The join \"%1\" of %2 is not a join on one of its columns")
                                .arg(text, ADefinition.Table));
        joins << TSearchTextJoin{match.captured(1), match.captured(2), match.captured(3), match.captured(5),
                                 match.captured(4)};
        aliases << match.captured(2);
    }
    return joins;
}

QStringList CreateTables(const TSearchTextSource& ADefinition, int AWidth) {
    const QString table = Table(ADefinition);
    return {
        QStringLiteral("CREATE TABLE %1 (%2 VARCHAR(%3) NOT NULL, "
                       "SEARCH_TEXT VARCHAR(%4) CHARACTER SET UTF8 COLLATE UTF8, ROW_NO INTEGER, "
                       "CONSTRAINT PK_%1 PRIMARY KEY (%2))")
            .arg(table, ADefinition.KeyField)
            .arg(ADefinition.KeyWidth)
            .arg(AWidth),
        QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (ROW_NO)").arg(RowsIndex(ADefinition), table),
        QStringLiteral("CREATE SEQUENCE %1").arg(RowNumbers(ADefinition)),
        QStringLiteral("CREATE TABLE %1 (ROW_NO INTEGER NOT NULL PRIMARY KEY)").arg(QueueTable(ADefinition)),
        QStringLiteral("CREATE TABLE %1 (GRAM VARCHAR(%2) CHARACTER SET UTF8 NOT NULL COLLATE UTF8, "
                       "PACK_NO INTEGER NOT NULL, PART_NO INTEGER NOT NULL, ROWS_COUNT INTEGER NOT NULL, "
                       "ROWS_LIST VARCHAR(%3) CHARACTER SET OCTETS NOT NULL, "
                       "PRIMARY KEY (GRAM, PACK_NO, PART_NO))")
            .arg(GramsTable(ADefinition))
            .arg(SearchGrams::GramLength)
            .arg(SearchGrams::PartBytes),
        QStringLiteral("CREATE TABLE %1 (PACK_NO INTEGER NOT NULL PRIMARY KEY, "
                       "ROWS_PACKED INTEGER NOT NULL, WHOLE CHAR(1) NOT NULL)")
            .arg(PacksTable(ADefinition))};
}

QStringList TableNames(const TSearchTextSource& ADefinition) {
    return {Table(ADefinition), QueueTable(ADefinition), GramsTable(ADefinition), PacksTable(ADefinition),
            RowNumbers(ADefinition)};
}

QStringList DropTables(const TSearchTextSource& ADefinition, const QStringList& AExisting) {
    QStringList statements;
    for (const QString& name : TableNames(ADefinition))
        if (AExisting.contains(name))
            statements << (name == RowNumbers(ADefinition) ? QStringLiteral("DROP SEQUENCE %1")
                                                           : QStringLiteral("DROP TABLE %1"))
                              .arg(name);
    return statements;
}

QString RowsProcedure() {
    return QStringLiteral("SEARCH_ROWS");
}

// Four bytes a row number, the highest first, read a piece of the list at a time.
QString RowsProcedureBody() {
    return QStringLiteral("AS\n"
                          "DECLARE READ_FROM INTEGER = 1;\n"
                          "DECLARE CHUNK VARCHAR(32764) CHARACTER SET OCTETS;\n"
                          "DECLARE CHUNK_AT INTEGER;\n"
                          "DECLARE CHUNK_END INTEGER;\n"
                          "BEGIN\n"
                          "WHILE (READ_FROM <= OCTET_LENGTH(ROWS_LIST)) DO\n"
                          "BEGIN\n"
                          "CHUNK = SUBSTRING(ROWS_LIST FROM READ_FROM FOR 32764);\n"
                          "CHUNK_END = OCTET_LENGTH(CHUNK) - 3;\n"
                          "CHUNK_AT = 1;\n"
                          "WHILE (CHUNK_AT <= CHUNK_END) DO\n"
                          "BEGIN\n"
                          "ROW_NO = ASCII_VAL(SUBSTRING(CHUNK FROM CHUNK_AT FOR 1)) * 16777216 + "
                          "ASCII_VAL(SUBSTRING(CHUNK FROM CHUNK_AT + 1 FOR 1)) * 65536 + "
                          "ASCII_VAL(SUBSTRING(CHUNK FROM CHUNK_AT + 2 FOR 1)) * 256 + "
                          "ASCII_VAL(SUBSTRING(CHUNK FROM CHUNK_AT + 3 FOR 1));\n"
                          "CHUNK_AT = CHUNK_AT + 4;\n"
                          "SUSPEND;\n"
                          "END\n"
                          "READ_FROM = READ_FROM + 32764;\n"
                          "END\n"
                          "END");
}

QString CreateRowsProcedure() {
    return QStringLiteral(
               "CREATE OR ALTER PROCEDURE %1 (ROWS_LIST BLOB SUB_TYPE BINARY) RETURNS (ROW_NO INTEGER)\n%2")
        .arg(RowsProcedure(), RowsProcedureBody());
}

QStringList ExpressionProbe(const TSearchTextSource& ADefinition, const QString& AExpression) {
    return QStringList{QStringLiteral("SELECT %1 AS SEARCH_TEXT").arg(AExpression), From(ADefinition)} +
           ADefinition.Joins + QStringList{QStringLiteral("WHERE 1 = 0")};
}

QList<TSearchTextTrigger> Triggers(const TSearchTextSource& ADefinition, const QString& AExpression) {
    const QList<TSearchTextJoin> joins = Joins(ADefinition);
    // The columns of each joined table the texts depend on: those the expression reads, and
    // the columns the joins hanging from it go through when those count; later joins first.
    QList<QStringList> through(joins.size());
    QList<QStringList> columns(joins.size());
    for (qsizetype i = joins.size() - 1; i >= 0; --i) {
        columns[i] = ReadColumns(AExpression, joins[i].Alias);
        for (const QString& column : through[i])
            if (!columns[i].contains(column)) columns[i] << column;
        if (columns[i].isEmpty()) continue;
        for (qsizetype parent = 0; parent < i; ++parent)
            if (joins[parent].Alias == joins[i].Via && !through[parent].contains(joins[i].Column))
                through[parent] << joins[i].Column;
    }
    QList<TSearchTextTrigger> triggers{OwnTrigger(ADefinition, AExpression), NumberingTrigger(ADefinition)};
    for (qsizetype i = 0; i < joins.size(); ++i)
        if (!columns[i].isEmpty()) triggers << LookupTrigger(ADefinition, AExpression, joins[i], columns[i]);
    return triggers;
}

QString RefillingContext(const TSearchTextSource& ADefinition, bool ARefilling) {
    return QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', '%1', %2) FROM RDB$DATABASE")
        .arg(RefillingName(ADefinition), ARefilling ? QStringLiteral("'Y'") : QStringLiteral("NULL"));
}

QStringList Refill(const TSearchTextSource& ADefinition, const QString& AExpression) {
    return {QStringLiteral("DELETE FROM %1").arg(Table(ADefinition)),
            QStringLiteral("INSERT INTO %1 (%2, SEARCH_TEXT)\nSELECT %3.%2, %4\n%5\n%6")
                .arg(Table(ADefinition), ADefinition.KeyField, ADefinition.Alias, AExpression,
                     From(ADefinition), ADefinition.Joins.join(u'\n'))};
}

QStringList SearchQuery(const TSearchTextSource& ADefinition) {
    QStringList lines = ADefinition.ListQuery;
    const qsizetype from = lines.indexOf(From(ADefinition));
    if (from < 0) throw Exception(QStringLiteral("The list of %1 has no FROM line").arg(ADefinition.Table));
    lines.insert(from + 1, QStringLiteral("JOIN %1 %2 ON %2.%3 = %4.%3")
                               .arg(Table(ADefinition), TextAlias, ADefinition.KeyField, ADefinition.Alias));
    return lines;
}

QStringList CandidatesQuery(const TSearchTextSource& ADefinition) {
    QStringList lines = ADefinition.ListQuery;
    const qsizetype from = lines.indexOf(From(ADefinition));
    if (from < 0) throw Exception(QStringLiteral("The list of %1 has no FROM line").arg(ADefinition.Table));
    // The candidates first: each finds its text by its number, and the text its row. The
    // queue as it stands when the list is read: a text written since the candidates were
    // found (a document just saved, read again by its key through the list) is read too.
    lines[from] = QStringLiteral("FROM (SELECT ROW_NO FROM %1(:%2) UNION SELECT ROW_NO FROM %3) %4")
                      .arg(RowsProcedure(), RowsParam(), QueueTable(ADefinition), CandidatesAlias);
    lines.insert(from + 1, QStringLiteral("JOIN %1 %2 ON %2.ROW_NO = %3.ROW_NO")
                               .arg(Table(ADefinition), TextAlias, CandidatesAlias));
    lines.insert(from + 2, QStringLiteral("JOIN %1 %2 ON %2.%3 = %4.%3")
                               .arg(ADefinition.Table, ADefinition.Alias, ADefinition.KeyField, TextAlias));
    return lines;
}

QString RowsParam() {
    return QStringLiteral("prmSEARCH_ROWS");
}

QString SearchColumn() {
    return TextAlias + QStringLiteral(".SEARCH_TEXT");
}

QString UpperWords(const TSearchTextSource& ADefinition, const QList<int>& AWidths) {
    QStringList columns;
    for (qsizetype i = 0; i < AWidths.size(); ++i)
        columns
            << QStringLiteral("UPPER(CAST(:prmWORD%1 AS VARCHAR(%2)))").arg(i).arg(std::max(AWidths[i], 1));
    columns << QStringLiteral("(SELECT COALESCE(SUM(ROWS_PACKED), 0) FROM %1)").arg(PacksTable(ADefinition));
    return QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(columns.join(QStringLiteral(", ")));
}

QString QueuedRows(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT ROW_NO FROM %1 ORDER BY ROW_NO").arg(QueueTable(ADefinition));
}

QString GramCounts(const TSearchTextSource& ADefinition, int AGrams) {
    QStringList grams;
    for (int i = 0; i < AGrams; ++i)
        grams << QStringLiteral(":prmGRAM%1").arg(i);
    return QStringLiteral("SELECT GRAM, SUM(ROWS_COUNT) FROM %1 WHERE GRAM IN (%2) GROUP BY GRAM")
        .arg(GramsTable(ADefinition), grams.join(QStringLiteral(", ")));
}

QString PrefixCount(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT COALESCE(SUM(ROWS_COUNT), 0) FROM %1 WHERE GRAM STARTING WITH :prmPREFIX")
        .arg(GramsTable(ADefinition));
}

QString GramRows(const TSearchTextSource& ADefinition) {
    return QStringLiteral(
               "SELECT GRAM, PACK_NO, ROWS_LIST FROM %1 WHERE GRAM = :prmGRAM ORDER BY PACK_NO, PART_NO")
        .arg(GramsTable(ADefinition));
}

QString PrefixRows(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT GRAM, PACK_NO, ROWS_LIST FROM %1 WHERE GRAM STARTING WITH :prmPREFIX "
                          "ORDER BY GRAM, PACK_NO, PART_NO")
        .arg(GramsTable(ADefinition));
}

QString AllTexts(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT ROW_NO, SEARCH_TEXT FROM %1 ORDER BY ROW_NO").arg(Table(ADefinition));
}

QString QueuedTexts(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT S.ROW_NO, S.SEARCH_TEXT FROM %1 Q JOIN %2 S ON S.ROW_NO = Q.ROW_NO "
                          "ORDER BY Q.ROW_NO")
        .arg(QueueTable(ADefinition), Table(ADefinition));
}

QString InsertGramPart(const TSearchTextSource& ADefinition) {
    return QStringLiteral("INSERT INTO %1 (GRAM, PACK_NO, PART_NO, ROWS_COUNT, ROWS_LIST) "
                          "VALUES (:prmGRAM, :prmPACK_NO, :prmPART_NO, :prmROWS_COUNT, :prmROWS_LIST)")
        .arg(GramsTable(ADefinition));
}

QString InsertGramParts(const TSearchTextSource& ADefinition, int ARows) {
    QStringList declared{QStringLiteral("P INTEGER = :P")};
    QStringList body;
    for (int i = 0; i < ARows; ++i) {
        declared << QStringLiteral("G%1 VARCHAR(%2) CHARACTER SET UTF8 = :G%1, N%1 INTEGER = :N%1, "
                                   "C%1 INTEGER = :C%1, L%1 VARCHAR(%3) CHARACTER SET OCTETS = :L%1")
                        .arg(i)
                        .arg(SearchGrams::GramLength)
                        .arg(SmallPart);
        // Quoted after the colon, so that the query layer does not take them for parameters.
        body << QStringLiteral("IF (:\"G%1\" <> ' ') THEN INSERT INTO %2 (GRAM, PACK_NO, PART_NO, "
                               "ROWS_COUNT, ROWS_LIST) VALUES (:\"G%1\", :\"P\", :\"N%1\", :\"C%1\", "
                               ":\"L%1\");")
                    .arg(i)
                    .arg(GramsTable(ADefinition));
    }
    return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN\n%2\nEND")
        .arg(declared.join(QStringLiteral(", ")), body.join(u'\n'));
}

QString InsertPack(const TSearchTextSource& ADefinition) {
    return QStringLiteral(
               "INSERT INTO %1 (PACK_NO, ROWS_PACKED, WHOLE) VALUES (:prmPACK_NO, :prmROWS, :prmWHOLE)")
        .arg(PacksTable(ADefinition));
}

QString NextPackNo(const TSearchTextSource& ADefinition) {
    return QStringLiteral("SELECT COALESCE(MAX(PACK_NO), 0) + 1 FROM %1").arg(PacksTable(ADefinition));
}

QString PackState(const TSearchTextSource& ADefinition) {
    const QString packs = PacksTable(ADefinition);
    return QStringLiteral(
               "SELECT (SELECT COUNT(*) FROM %1), "
               "(SELECT COUNT(*) FROM %2 WHERE WHOLE = 'N'), "
               "(SELECT COALESCE(SUM(ROWS_PACKED), 0) FROM %2 WHERE WHOLE = 'N'), "
               "(SELECT COALESCE(SUM(ROWS_PACKED), 0) FROM %2 WHERE WHOLE = 'Y') FROM RDB$DATABASE")
        .arg(QueueTable(ADefinition), packs);
}

QStringList ClearPacksBefore(const TSearchTextSource& ADefinition) {
    return {QStringLiteral("DELETE FROM %1 WHERE PACK_NO < :prmPACK_NO").arg(GramsTable(ADefinition)),
            QStringLiteral("DELETE FROM %1 WHERE PACK_NO < :prmPACK_NO").arg(PacksTable(ADefinition))};
}

QString ClearQueue(const TSearchTextSource& ADefinition) {
    return QStringLiteral("DELETE FROM %1").arg(QueueTable(ADefinition));
}

} // namespace DMSearchTexts
