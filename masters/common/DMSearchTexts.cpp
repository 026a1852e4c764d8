#include "DMSearchTexts.h"

#include "Corvelan.Exceptions.h"

#include <QRegularExpression>

namespace DMSearchTexts {

namespace {

const QString TextAlias = QStringLiteral("PSX");

QString From(const TSearchTextSource& ADefinition) {
    return QStringLiteral("FROM %1 %2").arg(ADefinition.Table, ADefinition.Alias);
}

// Every row the condition selects gets its text written again, in one statement.
QString Merge(const TSearchTextSource& ADefinition, const QString& AExpression, const QString& ACondition) {
    return QStringLiteral(
               "MERGE INTO %1 %2\n"
               "USING (SELECT %3.%4 AS ROW_KEY, %5 AS SEARCH_TEXT\n%6\n%7\nWHERE %8) SRC\n"
               "ON %2.%4 = SRC.ROW_KEY\n"
               "WHEN MATCHED THEN UPDATE SET SEARCH_TEXT = SRC.SEARCH_TEXT\n"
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

QString CreateTable(const TSearchTextSource& ADefinition, int AWidth) {
    return QStringLiteral("CREATE TABLE %1 (%2 VARCHAR(%3) NOT NULL, "
                          "SEARCH_TEXT VARCHAR(%4) CHARACTER SET UTF8 COLLATE UTF8, "
                          "CONSTRAINT PK_%1 PRIMARY KEY (%2))")
        .arg(Table(ADefinition), ADefinition.KeyField)
        .arg(ADefinition.KeyWidth)
        .arg(AWidth);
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
    QList<TSearchTextTrigger> triggers{OwnTrigger(ADefinition, AExpression)};
    for (qsizetype i = 0; i < joins.size(); ++i)
        if (!columns[i].isEmpty()) triggers << LookupTrigger(ADefinition, AExpression, joins[i], columns[i]);
    return triggers;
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

QString SearchColumn() {
    return TextAlias + QStringLiteral(".SEARCH_TEXT");
}

} // namespace DMSearchTexts
