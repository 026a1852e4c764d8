#include "DMOldAccConnection.h"

#include "ORMOldAccounting.h"

namespace DMOldAccConnection {

namespace {

const QStringList SettingsColumns{QStringLiteral("INI_ADDRESS"),    QStringLiteral("SERVERNAME"),
                                  QStringLiteral("DATA_FOLDER"),    QStringLiteral("ACCT_DB_0_NAME"),
                                  QStringLiteral("CD_SERIES_DB_0"), QStringLiteral("ACCT_DB_1_NAME"),
                                  QStringLiteral("CD_SERIES_DB_1"), QStringLiteral("ACCT_DB_2_NAME"),
                                  QStringLiteral("CD_SERIES_DB_2"), QStringLiteral("DTT_UPDATE")};

QString Assignments(const QStringList& AColumns) {
    QStringList sets;
    for (const QString& column : AColumns)
        sets << QStringLiteral("%1 = :prm%1").arg(column);
    return sets.join(QStringLiteral(", "));
}

QString Qualified(const QString& AAlias, const QStringList& AColumns) {
    QStringList names;
    for (const QString& column : AColumns)
        names << AAlias + QLatin1Char('.') + column;
    return names.join(QStringLiteral(", "));
}

} // namespace

QStringList QConnectOldAccounting() {
    return {QStringLiteral(
                "SELECT CD_CONTROL, DTT_UPDATE, INI_ADDRESS, SERVERNAME, DATA_FOLDER, ACCT_DB_0_NAME,"),
            QStringLiteral("CD_SERIES_DB_0, ACCT_DB_1_NAME, CD_SERIES_DB_1, ACCT_DB_2_NAME, CD_SERIES_DB_2"),
            QStringLiteral("FROM CONNECT_OLD_ACCOUNTING"), QStringLiteral("WHERE CD_CONTROL = 1")};
}

QStringList LockConnectOldAccounting(TDBType ADBType) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT DTT_UPDATE FROM CONNECT_OLD_ACCOUNTING WITH (UPDLOCK, ROWLOCK)"),
                QStringLiteral("WHERE CD_CONTROL = 1")};
    return {QStringLiteral("SELECT DTT_UPDATE FROM CONNECT_OLD_ACCOUNTING"),
            QStringLiteral("WHERE CD_CONTROL = 1 WITH LOCK")};
}

QStringList SaveConnectOldAccounting() {
    return {QStringLiteral("UPDATE CONNECT_OLD_ACCOUNTING SET ") + Assignments(SettingsColumns),
            QStringLiteral("WHERE CD_CONTROL = 1")};
}

QStringList AccountingColumns() {
    QStringList tables;
    for (const TOldAccountingTable* table : OldAccountingTables::All())
        tables << QLatin1Char('\'') + table->Name + QLatin1Char('\'');
    return {QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME) AS TABLE_NAME, TRIM(RF.RDB$FIELD_NAME) AS "
                           "COLUMN_NAME,"),
            QStringLiteral("COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) AS CHARS,"),
            QStringLiteral("F.RDB$FIELD_LENGTH AS BYTES, COALESCE(F.RDB$CHARACTER_SET_ID, 0) AS CHARSET"),
            QStringLiteral("FROM RDB$RELATION_FIELDS RF"),
            QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
            QStringLiteral("WHERE RF.RDB$RELATION_NAME IN (%1)").arg(tables.join(QStringLiteral(", ")))};
}

QStringList Select(const TOldAccountingTable& ATable, const QStringList& AColumns) {
    return {QStringLiteral("SELECT ") + Qualified(ATable.Alias, AColumns),
            QStringLiteral("FROM %1 %2").arg(ATable.Name, ATable.Alias)};
}

QStringList SelectByKey(const TOldAccountingTable& ATable, const QStringList& AColumns) {
    return Select(ATable, AColumns) << QStringLiteral("WHERE %1.%2 = :prm%2").arg(ATable.Alias, ATable.Key);
}

QStringList LockFirstParametros(const QStringList& AColumns) {
    const TOldAccountingTable& table = OldAccountingTables::Parametros();
    return {QStringLiteral("SELECT FIRST 1 ") + Qualified(table.Alias, AColumns),
            QStringLiteral("FROM %1 %2 WITH LOCK").arg(table.Name, table.Alias)};
}

QStringList Exists(const TOldAccountingTable& ATable) {
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :prm%1").arg(ATable.Key, ATable.Name)};
}

QStringList Update(const TOldAccountingTable& ATable, const QStringList& AColumns) {
    return {QStringLiteral("UPDATE %1 SET ").arg(ATable.Name) + Assignments(AColumns),
            QStringLiteral("WHERE %1 = :prmOLD_%1").arg(ATable.Key)};
}

QStringList Insert(const TOldAccountingTable& ATable, const QStringList& AColumns) {
    QStringList params;
    for (const QString& column : AColumns)
        params << QStringLiteral(":prm") + column;
    return {QStringLiteral("INSERT INTO %1 (%2)").arg(ATable.Name, AColumns.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
}

QStringList VATType() {
    return {QStringLiteral("SELECT SUBCUENTA, IVA, RECARGO, DESCRIPCION, CONTRAPARTIDA FROM SUBCTAS"),
            QStringLiteral("WHERE SUBCUENTA = :prmSUBCUENTA")};
}

QStringList MaxBookEntry() {
    return {QStringLiteral("SELECT MAX(ASIENTO) CURRENTMAX FROM DIARIO")};
}

QStringList SetBookEntryGenerator(qint64 ANumber) {
    return {QStringLiteral("SET GENERATOR ASIENTO TO %1 ").arg(ANumber)};
}

QStringList BookEntryGenerator() {
    return {QStringLiteral("SELECT GEN_ID(ASIENTO, 0) AS CURRENT_VALUE FROM RDB$DATABASE")};
}

QStringList JournalExists() {
    return {QStringLiteral("SELECT ID_DIARIO FROM DIARIO WHERE ID_DIARIO = :prmID_DIARIO")};
}

QStringList BookEntryOfJournal() {
    return {QStringLiteral("SELECT ASIENTO FROM DIARIO WHERE ID_DIARIO = :prmID_DIARIO")};
}

QStringList DeleteBookEntry() {
    return {QStringLiteral("DELETE FROM DIARIO WHERE ASIENTO = :prmASIENTO")};
}

QStringList FirstJournalOfBookEntry() {
    return {QStringLiteral("SELECT ID_DIARIO FROM DIARIO WHERE ASIENTO = :prmASIENTO ORDER BY APUNTE")};
}

QStringList LockParty(TDBType ADBType, const QString& ATable, const QString& AKeyField) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT %1 FROM %2 WITH (UPDLOCK, ROWLOCK)").arg(AKeyField, ATable),
                QStringLiteral("WHERE %1 = :prmKEY").arg(AKeyField)};
    return {QStringLiteral("SELECT %1 FROM %2").arg(AKeyField, ATable),
            QStringLiteral("WHERE %1 = :prmKEY WITH LOCK").arg(AKeyField)};
}

QStringList WriteAccounting(const QString& ATable, const QString& AKeyField) {
    // A party that already holds the code is left as it is: no new row version, no triggers.
    return {QStringLiteral("UPDATE %1 SET ACCOUNTING = :prmACCOUNTING").arg(ATable),
            QStringLiteral("WHERE %1 = :prmKEY AND (ACCOUNTING IS NULL OR ACCOUNTING <> :prmACCOUNTING)")
                .arg(AKeyField)};
}

} // namespace DMOldAccConnection
