#include "LogisticsDatabase.h"

#include "EnterpriseTables.h"
#include "LogisticsListQueries.h"
#include "ModelToolsSearchs.h"

LogisticsDatabase::LogisticsDatabase() {
    RegisterLogisticsListQueries();
    InsertRow(DB(), QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    InsertRow(DB(), QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
}

void LogisticsDatabase::AddTransport(const QString& code, const QVariantMap& values) {
    QVariantMap row = values;
    row.insert(QStringLiteral("CD_TRANSPORT"), code);
    if (!row.contains(QStringLiteral("DS_TRANSPORT")))
        row.insert(QStringLiteral("DS_TRANSPORT"), code + QStringLiteral(" carrier"));
    InsertRow(DB(), QStringLiteral("TRANSPORTS"), row);
}

void LogisticsDatabase::AddTransportFile(const QString& transport, const QString& name,
                                         const QByteArray& bytes) {
    Exec(
        QStringLiteral("INSERT INTO FILES_TRANSPORT (CD_TRANSPORT, DS_FILE_TRANSPORT, DTE_INSERT, BLOB_FILE) "
                       "VALUES (:t, :n, CURRENT_DATE, :b)"),
        {{QStringLiteral("t"), transport}, {QStringLiteral("n"), name}, {QStringLiteral("b"), bytes}});
}

void LogisticsDatabase::AddCustomer(const QString& code, const QString& transport) {
    InsertRow(DB(), QStringLiteral("CUSTOMERS"),
              {{QStringLiteral("CD_CUSTOMER"), code}, {QStringLiteral("CD_TRANSPORT"), transport}});
}

void LogisticsDatabase::AddCurrency(const QString& code, const QString& name) {
    InsertRow(DB(), QStringLiteral("CURRENCIES"),
              {{QStringLiteral("CD_CURRENCY"), code}, {QStringLiteral("DS_CURRENCY"), name}});
}

void LogisticsDatabase::AddWarehouse(const QString& code, const QVariantMap& values) {
    QVariantMap row{{QStringLiteral("DS_WAREHOUSE"), code + QStringLiteral(" warehouse")},
                    {QStringLiteral("TAX_ZONE"), QStringLiteral("C")},
                    {QStringLiteral("ACTIVE"), QStringLiteral("Y")}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    row.insert(QStringLiteral("CD_WAREHOUSE"), code);
    InsertRow(DB(), QStringLiteral("WAREHOUSES"), row);
}

void LogisticsDatabase::AddWarehouseEntry(const QString& id, const QString& warehouse) {
    InsertRow(DB(), QStringLiteral("WH_ENTRIES"),
              {{QStringLiteral("ID_ENTRY"), id}, {QStringLiteral("CD_WAREHOUSE"), warehouse}});
}

void LogisticsDatabase::RefuseTransportDeletes() {
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION EX_KEEP_TRANSPORTS 'Carriers are kept'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER TR_KEEP_TRANSPORTS FOR TRANSPORTS ACTIVE BEFORE DELETE "
                                      "POSITION 0 AS BEGIN EXCEPTION EX_KEEP_TRANSPORTS; END"));
}

qint64 LogisticsDatabase::Files(const QString& transport) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM FILES_TRANSPORT WHERE CD_TRANSPORT = :t"),
                 {{QStringLiteral("t"), transport}});
}
