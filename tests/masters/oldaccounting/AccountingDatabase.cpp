#include "AccountingDatabase.h"

#include "Corvelan.FirebirdEnvironment.h"
#include "DB_Invoicing_Create.h"

#include <QDateTime>
#include <QDir>

namespace {

// SUBCTAS as the accounting application declares it: name and type, in order.
QStringList SubAccountColumns() {
    QStringList columns{"SUBCUENTA VARCHAR(10) NOT NULL PRIMARY KEY",
                        "DESCRIPCION VARCHAR(80)",
                        "ABREVIATURA VARCHAR(10)",
                        "CONTRAPARTIDA VARCHAR(10)",
                        "SUMADB DOUBLE PRECISION",
                        "SUMAHB DOUBLE PRECISION",
                        "OBSOLETO CHAR(1)",
                        "ARRENDADOR VARCHAR(1)",
                        "DIRECCION VARCHAR(35)",
                        "FAX VARCHAR(16)",
                        "IVA DOUBLE PRECISION",
                        "PROFESIONAL VARCHAR(1)",
                        "RECARGO DOUBLE PRECISION",
                        "TELEFONO VARCHAR(16)",
                        "TIPOIVA VARCHAR(1)",
                        "DIRECCION1 VARCHAR(35)",
                        "NIF VARCHAR(20)",
                        "CODPOSTAL VARCHAR(10)",
                        "POBLACION VARCHAR(60)",
                        "PROVINCIA CHAR(2)",
                        "PAIS CHAR(2)",
                        "NUMERO VARCHAR(10)",
                        "FORMAPAGO CHAR(3)",
                        "DIAPAGO1 SMALLINT",
                        "DIAPAGO2 SMALLINT",
                        "DIAPAGO3 SMALLINT",
                        "INTRACOMUNITARIO CHAR(1)",
                        "SUBCTARET VARCHAR(10)"};
    const auto months = [&columns](const QString& prefix) {
        for (int month = 1; month <= 12; ++month)
            columns
                << QStringLiteral("%1%2 DOUBLE PRECISION").arg(prefix).arg(month, 2, 10, QLatin1Char('0'));
    };
    months(QStringLiteral("ACUDB"));
    months(QStringLiteral("ACUHB"));
    columns << QStringLiteral("ANTDB DOUBLE PRECISION");
    months(QStringLiteral("ANTDB"));
    columns << QStringLiteral("ANTHB DOUBLE PRECISION");
    months(QStringLiteral("ANTHB"));
    months(QStringLiteral("PRES"));
    columns << QStringLiteral("PRESTOT DOUBLE PRECISION");
    return columns;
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
    FAccounting->ExecuteDirect(
        QStringLiteral("CREATE TABLE SUBCTAS (%1)").arg(SubAccountColumns().join(", ")));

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
