#include "DB_IntlNames.h"

#include "DB_Script.h"

namespace {

// Updates the row the lookup finds, or inserts it; the lookup's first column is null
// when no row matched.
void Upsert(TDBController& db, const QStringList& lookup, const QStringList& update,
            const QStringList& insert, const QVariantMap& params) {
    auto found = BoundQuery(db, lookup, params);
    found->Open();
    const bool exists = !found->Eof() && !found->Value(0).isNull();
    BoundQuery(db, exists ? update : insert, params)->ExecSQL();
}

} // namespace

void InsertIntlTableName(TDBController& ADB, const QString& ATableName, const QString& Aen_GB,
                         const QString& Aes_ES) {
    Upsert(ADB,
           {QStringLiteral("SELECT TABLE_NAME FROM INTL_TABLES"),
            QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME")},
           {QStringLiteral("UPDATE INTL_TABLES SET es_ES = :prmes_ES, en_GB = :prmen_GB"),
            QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME")},
           {QStringLiteral("INSERT INTO INTL_TABLES (TABLE_NAME, es_ES, en_GB)"),
            QStringLiteral("VALUES (:prmTABLE_NAME, :prmes_ES, :prmen_GB)")},
           {{QStringLiteral("prmTABLE_NAME"), ATableName},
            {QStringLiteral("prmes_ES"), Aes_ES},
            {QStringLiteral("prmen_GB"), Aen_GB}});
}

void InsertIntlFieldName(TDBController& ADB, const QString& ATableName, const QString& AFieldName,
                         const QString& Aen_GB, const QString& Aes_ES) {
    Upsert(ADB,
           {QStringLiteral("SELECT FIELD_NAME FROM INTL_FIELDS"),
            QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME AND FIELD_NAME = :prmFIELD_NAME")},
           {QStringLiteral("UPDATE INTL_FIELDS SET es_ES = :prmes_ES, en_GB = :prmen_GB"),
            QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME AND FIELD_NAME = :prmFIELD_NAME")},
           {QStringLiteral("INSERT INTO INTL_FIELDS (TABLE_NAME, FIELD_NAME, es_ES, en_GB)"),
            QStringLiteral("VALUES (:prmTABLE_NAME, :prmFIELD_NAME, :prmes_ES, :prmen_GB)")},
           {{QStringLiteral("prmTABLE_NAME"), ATableName},
            {QStringLiteral("prmFIELD_NAME"), AFieldName},
            {QStringLiteral("prmes_ES"), Aes_ES},
            {QStringLiteral("prmen_GB"), Aen_GB}});
}
