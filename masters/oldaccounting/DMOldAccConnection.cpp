#include "DMOldAccConnection.h"

namespace DMOldAccConnection {

QStringList QConnectOldAccounting() {
    return {QStringLiteral(
                "SELECT CD_CONTROL, DTT_UPDATE, INI_ADDRESS, SERVERNAME, DATA_FOLDER, ACCT_DB_0_NAME,"),
            QStringLiteral("CD_SERIES_DB_0, ACCT_DB_1_NAME, CD_SERIES_DB_1, ACCT_DB_2_NAME, CD_SERIES_DB_2"),
            QStringLiteral("FROM CONNECT_OLD_ACCOUNTING"), QStringLiteral("WHERE CD_CONTROL = 1")};
}

QStringList SubAccountColumns() {
    return {QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS COLUMN_NAME,"),
            QStringLiteral("COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) AS CHARS,"),
            QStringLiteral("F.RDB$FIELD_LENGTH AS BYTES, COALESCE(F.RDB$CHARACTER_SET_ID, 0) AS CHARSET"),
            QStringLiteral("FROM RDB$RELATION_FIELDS RF"),
            QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
            QStringLiteral("WHERE RF.RDB$RELATION_NAME = 'SUBCTAS'")};
}

QStringList SubAccountExists() {
    return {QStringLiteral("SELECT SUBCUENTA FROM SUBCTAS WHERE SUBCUENTA = :prmSUBCUENTA")};
}

QStringList UpdateSubAccount(const QStringList& AColumns) {
    QStringList sets;
    for (const QString& column : AColumns)
        sets << QStringLiteral("%1 = :prm%1").arg(column);
    return {QStringLiteral("UPDATE SUBCTAS SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral("WHERE SUBCUENTA = :prmSUBCUENTA")};
}

QStringList InsertSubAccount(const QStringList& AColumns) {
    const QStringList columns = QStringList{QStringLiteral("SUBCUENTA")} + AColumns;
    QStringList params;
    for (const QString& column : columns)
        params << QStringLiteral(":prm") + column;
    return {QStringLiteral("INSERT INTO SUBCTAS (%1)").arg(columns.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
}

QStringList LockParty(TDBType ADBType, const QString& ATable, const QString& AKeyField) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT %1 FROM %2 WITH (UPDLOCK, ROWLOCK)").arg(AKeyField, ATable),
                QStringLiteral("WHERE %1 = :prmKEY").arg(AKeyField)};
    return {QStringLiteral("SELECT %1 FROM %2").arg(AKeyField, ATable),
            QStringLiteral("WHERE %1 = :prmKEY WITH LOCK").arg(AKeyField)};
}

QStringList WriteAccounting(const QString& ATable, const QString& AKeyField) {
    return {QStringLiteral("UPDATE %1 SET ACCOUNTING = :prmACCOUNTING").arg(ATable),
            QStringLiteral("WHERE %1 = :prmKEY").arg(AKeyField)};
}

} // namespace DMOldAccConnection
