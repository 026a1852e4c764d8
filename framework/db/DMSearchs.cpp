#include "DMSearchs.h"

namespace {

bool HasDialect(TDBType type) {
    return IsInterbaseDialect(type) || type == TDBType::dbtMSSQL;
}

// A column as the comparisons of the Firebird/InterBase dialect write it.
QString Col(TDBType type, const QString& column) {
    return IsInterbaseDialect(type) ? column + QStringLiteral(" COLLATE UTF8") : column;
}

// "<column> = <other column>", both sides with the collation clause.
QString SameColumn(TDBType type, const QString& left, const QString& right) {
    return Col(type, left) + QStringLiteral(" = ") + Col(type, right);
}

// "WHERE <column> = :prm<column>", then "AND ..." for each further key column.
QStringList KeyConditions(TDBType type, const QStringList& columns) {
    QStringList lines;
    for (const QString& column : columns)
        lines << QStringLiteral("%1 %2 = :prm%3")
                     .arg(lines.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral("AND"),
                          Col(type, column), column);
    return lines;
}

const QStringList UserSearchKey{QStringLiteral("CD_USER"), QStringLiteral("CD_SEARCH")};
const QStringList UserFieldKey = UserSearchKey + QStringList{QStringLiteral("CD_FIELD")};

const QString FieldColumns =
    QStringLiteral("CD_USER, CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, USE_IN_SEARCH");

} // namespace

namespace DMSearchs {

QStringList Definition(TDBType t) {
    if (!HasDialect(t)) return {};
    return {
        QStringLiteral("SELECT %1 AS CD_USER, %2 AS CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, "
                       "USE_IN_SEARCH FROM SEARCH_FIELDS WHERE %1 = :prmCD_USER AND %2 = :prmCD_SEARCH "
                       "ORDER BY FIELD_ORDER")
            .arg(Col(t, QStringLiteral("CD_USER")), Col(t, QStringLiteral("CD_SEARCH")))};
}

QStringList CountUserSearch() {
    return {QStringLiteral("SELECT COUNT(1) FROM SEARCHS"),
            QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)"),
            QStringLiteral("AND UPPER(CD_SEARCH) = UPPER(:prmCD_SEARCH)")};
}

QStringList InsertUserSearch(TDBType t) {
    QStringList sql{QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH)"),
                    QStringLiteral("SELECT %1:prmCD_SEARCH, :prmCD_USER, DS_SEARCH FROM SEARCHS")
                        .arg(t == TDBType::dbtMSSQL ? QStringLiteral("TOP 1 ") : QString()),
                    QStringLiteral("WHERE CD_USER = 'DEFAULT' AND CD_SEARCH = :prmCD_SEARCH")};
    if (t == TDBType::dbtFirebird) sql << QStringLiteral("ROWS 1");
    return HasDialect(t) ? sql : QStringList();
}

QStringList DefaultFields() {
    return {
        QStringLiteral("SELECT CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, USE_IN_SEARCH FROM SEARCH_FIELDS"),
        QStringLiteral("WHERE CD_USER = 'DEFAULT' AND CD_SEARCH = :prmCD_SEARCH"),
        QStringLiteral("ORDER BY FIELD_ORDER")};
}

QStringList InsertUserField() {
    return {QStringLiteral("INSERT INTO SEARCH_FIELDS (%1)").arg(FieldColumns),
            QStringLiteral("VALUES (:prmCD_USER, :prmCD_SEARCH, :prmCD_FIELD, :prmDS_FIELD, :prmFIELD_ORDER, "
                           ":prmDATA_TYPE, :prmUSE_IN_SEARCH)")};
}

QStringList UpdateUseInSearch(TDBType t) {
    if (!HasDialect(t)) return {};
    return QStringList{QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = :prmUSE_IN_SEARCH")} +
           KeyConditions(t, UserFieldKey);
}

QStringList UserFieldsMissingInDefault(TDBType t) {
    if (!HasDialect(t)) return {};
    return {QStringLiteral("SELECT U.CD_SEARCH, U.CD_FIELD FROM SEARCH_FIELDS U"),
            QStringLiteral("WHERE %1 = :prmCD_USER").arg(Col(t, QStringLiteral("U.CD_USER"))),
            QStringLiteral("AND NOT EXISTS (SELECT 1 FROM SEARCH_FIELDS D"),
            QStringLiteral("  WHERE %1 = 'DEFAULT'").arg(Col(t, QStringLiteral("D.CD_USER"))),
            QStringLiteral("  AND %1")
                .arg(SameColumn(t, QStringLiteral("D.CD_SEARCH"), QStringLiteral("U.CD_SEARCH"))),
            QStringLiteral("  AND %1)")
                .arg(SameColumn(t, QStringLiteral("D.CD_FIELD"), QStringLiteral("U.CD_FIELD")))};
}

QStringList DeleteUserField(TDBType t) {
    if (!HasDialect(t)) return {};
    return QStringList{QStringLiteral("DELETE FROM SEARCH_FIELDS")} + KeyConditions(t, UserFieldKey);
}

QStringList UserSearchsMissingInDefault(TDBType t) {
    if (!HasDialect(t)) return {};
    return {QStringLiteral("SELECT U.CD_SEARCH FROM SEARCHS U"),
            QStringLiteral("WHERE %1 = :prmCD_USER").arg(Col(t, QStringLiteral("U.CD_USER"))),
            QStringLiteral("AND NOT EXISTS (SELECT 1 FROM SEARCHS D"),
            QStringLiteral("  WHERE %1 = 'DEFAULT'").arg(Col(t, QStringLiteral("D.CD_USER"))),
            QStringLiteral("  AND %1)")
                .arg(SameColumn(t, QStringLiteral("D.CD_SEARCH"), QStringLiteral("U.CD_SEARCH")))};
}

QStringList DeleteUserSearch(TDBType t) {
    if (!HasDialect(t)) return {};
    return QStringList{QStringLiteral("DELETE FROM SEARCHS")} + KeyConditions(t, UserSearchKey);
}

QStringList InsertMissingSearchs(TDBType t) {
    if (!HasDialect(t)) return {};
    return {QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH)"),
            QStringLiteral("SELECT D.CD_SEARCH, :prmCD_USER, D.DS_SEARCH FROM SEARCHS D"),
            QStringLiteral("WHERE %1 = 'DEFAULT'").arg(Col(t, QStringLiteral("D.CD_USER"))),
            QStringLiteral("AND NOT EXISTS (SELECT 1 FROM SEARCHS U"),
            QStringLiteral("  WHERE %1 = :prmCD_USER").arg(Col(t, QStringLiteral("U.CD_USER"))),
            QStringLiteral("  AND %1)")
                .arg(SameColumn(t, QStringLiteral("U.CD_SEARCH"), QStringLiteral("D.CD_SEARCH")))};
}

QStringList InsertMissingFields(TDBType t) {
    if (!HasDialect(t)) return {};
    return {
        QStringLiteral("INSERT INTO SEARCH_FIELDS (%1)").arg(FieldColumns),
        QStringLiteral("SELECT :prmCD_USER, D.CD_SEARCH, D.CD_FIELD, D.DS_FIELD, D.FIELD_ORDER, D.DATA_TYPE, "
                       "D.USE_IN_SEARCH FROM SEARCH_FIELDS D"),
        QStringLiteral("WHERE %1 = 'DEFAULT'").arg(Col(t, QStringLiteral("D.CD_USER"))),
        QStringLiteral("AND NOT EXISTS (SELECT 1 FROM SEARCH_FIELDS U"),
        QStringLiteral("  WHERE %1 = :prmCD_USER").arg(Col(t, QStringLiteral("U.CD_USER"))),
        QStringLiteral("  AND %1")
            .arg(SameColumn(t, QStringLiteral("U.CD_SEARCH"), QStringLiteral("D.CD_SEARCH"))),
        QStringLiteral("  AND %1)")
            .arg(SameColumn(t, QStringLiteral("U.CD_FIELD"), QStringLiteral("D.CD_FIELD")))};
}

} // namespace DMSearchs
