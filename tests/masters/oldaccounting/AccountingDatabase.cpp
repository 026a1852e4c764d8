#include "AccountingDatabase.h"

#include "Corvelan.FirebirdEnvironment.h"
#include "DB_Invoicing_Create.h"
#include "ORMOldAccounting.h"

#include <QDateTime>
#include <QDir>

namespace {

QString ColumnType(const TOldAccountingColumn& AColumn) {
    switch (AColumn.Kind) {
    case TOldColumnKind::Text:
        return QStringLiteral("VARCHAR(%1)").arg(AColumn.Size);
    case TOldColumnKind::FixedText:
        return QStringLiteral("CHAR(%1)").arg(AColumn.Size);
    case TOldColumnKind::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case TOldColumnKind::SmallInt:
        return QStringLiteral("SMALLINT");
    case TOldColumnKind::Integer:
        return QStringLiteral("INTEGER");
    case TOldColumnKind::TimeStamp:
        return QStringLiteral("TIMESTAMP");
    }
    return {};
}

// A table as the accounting application declares it, from the record's column table,
// with one more column the link does not know.
QString CreateTable(const TOldAccountingTable& ATable) {
    QStringList columns;
    for (const TOldAccountingColumn& column : ATable.Columns) {
        QString line = column.Name + QLatin1Char(' ') + ColumnType(column);
        if (column.Required || column.Name == ATable.Key) line += QStringLiteral(" NOT NULL");
        if (column.Name == ATable.Key) line += QStringLiteral(" PRIMARY KEY");
        columns << line;
    }
    columns << QStringLiteral("NOTAS VARCHAR(20)");
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(ATable.Name, columns.join(QStringLiteral(", ")));
}

} // namespace

const QString AccountingDatabase::AccountingFile = QStringLiteral("CONTA01.FDB");

AccountingDatabase::AccountingDatabase() {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &DB();
    builder.CreateTable(QStringLiteral("CreateTable_CONNECT_OLD_ACCOUNTING"));

    CreateFirebirdDatabase(QDir(AccountingFolder()).filePath(AccountingFile), QStringLiteral("SYSDBA"),
                           QString(), 4096, QStringLiteral("NONE"));
    FAccounting = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    FAccounting->SetDataFolder(AccountingFolder());
    FAccounting->SetDatabase(QFileInfo(AccountingFile).completeBaseName());
    FAccounting->SetUserName(QStringLiteral("SYSDBA"));
    FAccounting->OpenConnection();
    for (const TOldAccountingTable* table : OldAccountingTables::All())
        FAccounting->ExecuteDirect(CreateTable(*table));
    FAccounting->ExecuteDirect(QStringLiteral("CREATE GENERATOR ASIENTO"));
    FAccounting->ExecuteDirect(QStringLiteral("CREATE GENERATOR GEN_DIARIO"));
    FAccounting->ExecuteDirect(QStringLiteral("CREATE TRIGGER DIARIO_BI FOR DIARIO BEFORE INSERT AS BEGIN "
                                              "IF (NEW.ID_DIARIO IS NULL OR NEW.ID_DIARIO = -1) THEN "
                                              "NEW.ID_DIARIO = GEN_ID(GEN_DIARIO, 1); END"));

    Insert(QStringLiteral("CONNECT_OLD_ACCOUNTING"),
           {{QStringLiteral("CD_CONTROL"), 1},
            {QStringLiteral("DTT_UPDATE"), QDateTime(QDate(2026, 1, 2), QTime(10, 0))},
            {QStringLiteral("DATA_FOLDER"), AccountingFolder()},
            {QStringLiteral("ACCT_DB_0_NAME"), AccountingFile}});
}

void AccountingDatabase::SetLink(const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        Exec(QStringLiteral("UPDATE CONNECT_OLD_ACCOUNTING SET %1 = :v WHERE CD_CONTROL = 1").arg(it.key()),
             {{QStringLiteral("v"), it.value()}});
}

void AccountingDatabase::RemoveLink() {
    Exec(QStringLiteral("DELETE FROM CONNECT_OLD_ACCOUNTING"));
}

QString AccountingDatabase::SubAccount(const QString& code, const QString& column) {
    auto query =
        BoundQuery(*FAccounting, QStringLiteral("SELECT %1 FROM SUBCTAS WHERE SUBCUENTA = :c").arg(column),
                   {{QStringLiteral("c"), code}});
    query->Open();
    return query->Eof() ? QString() : query->Value(0).toString();
}

qint64 AccountingDatabase::SubAccountCount() {
    auto query = BoundQuery(*FAccounting, QStringLiteral("SELECT COUNT(*) FROM SUBCTAS"));
    query->Open();
    return query->Value(0).toLongLong();
}

qint64 AccountingDatabase::SubAccountBytes(const QString& code, const QString& column) {
    auto query = BoundQuery(
        *FAccounting, QStringLiteral("SELECT OCTET_LENGTH(%1) FROM SUBCTAS WHERE SUBCUENTA = :c").arg(column),
        {{QStringLiteral("c"), code}});
    query->Open();
    return query->Eof() ? -1 : query->Value(0).toLongLong();
}

void AccountingDatabase::ExecAccounting(const QString& sql, const QVariantMap& params) {
    ExecOn(*FAccounting, sql, params);
}

void AccountingDatabase::AddBookingSetup() {
    ExecAccounting(QStringLiteral(
        "INSERT INTO PARAMETROS (ID_PARAMETROS, MONEDA, CTOCLIENTES, SCTAVENTAS, CTOVENTAS, SCTAIVANORMAL, "
        "CTOIVANORMAL, SCTAIVAREDUCIDO, CTOIVAREDUCIDO, SCTAIVASUPER, CTOIVASUPER, CTOIVAEXENTO, "
        "SCTAIVAEXENTO, "
        "SCTAIVAEXENTOCEE, SCTAINTERESES, SCTAEXPORTACIONES) VALUES (1, 'E', 'C01', '7000000000', 'V01', "
        "'4770000021', 'I21', '4770000010', 'I10', '4770000004', 'I04', 'IEX', '4770000000', '4770000001', "
        "'4770000002', '4770000003')"));
    const struct {
        const char* Code;
        double Vat;
        double Surcharge;
    } vat[] = {{"4770000021", 21, 5.2}, {"4770000010", 10, 1.4}, {"4770000004", 4, 0.5}};
    for (const auto& type : vat)
        ExecAccounting(QStringLiteral("INSERT INTO SUBCTAS (SUBCUENTA, IVA, RECARGO) VALUES (:c, :v, :r)"),
                       {{QStringLiteral("c"), QLatin1String(type.Code)},
                        {QStringLiteral("v"), type.Vat},
                        {QStringLiteral("r"), type.Surcharge}});
}

qint64 AccountingDatabase::AccountingCount(const QString& sql, const QVariantMap& params) {
    auto query = BoundQuery(*FAccounting, sql, params);
    query->Open();
    return query->Eof() || query->Value(0).isNull() ? -1 : query->Value(0).toLongLong();
}
