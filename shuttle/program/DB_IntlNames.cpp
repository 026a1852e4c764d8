#include "DB_IntlNames.h"

#include "DB_Script.h"

// The statements that write the names of one of the two tables.
struct TNameStatements {
    QStringList Lookup; // its first column is null when no row matched
    QStringList Update;
    QStringList Insert;
    QStringList UpdateOrInsert; // Firebird's one statement for both
};

namespace {

const TNameStatements& TableNames() {
    static const TNameStatements statements{
        {QStringLiteral("SELECT TABLE_NAME FROM INTL_TABLES"),
         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME")},
        {QStringLiteral("UPDATE INTL_TABLES SET es_ES = :prmes_ES, en_GB = :prmen_GB"),
         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME")},
        {QStringLiteral("INSERT INTO INTL_TABLES (TABLE_NAME, es_ES, en_GB)"),
         QStringLiteral("VALUES (:prmTABLE_NAME, :prmes_ES, :prmen_GB)")},
        {QStringLiteral("UPDATE OR INSERT INTO INTL_TABLES (TABLE_NAME, es_ES, en_GB)"),
         QStringLiteral("VALUES (:prmTABLE_NAME, :prmes_ES, :prmen_GB)"),
         QStringLiteral("MATCHING (TABLE_NAME)")}};
    return statements;
}

const TNameStatements& FieldNames() {
    static const TNameStatements statements{
        {QStringLiteral("SELECT FIELD_NAME FROM INTL_FIELDS"),
         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME AND FIELD_NAME = :prmFIELD_NAME")},
        {QStringLiteral("UPDATE INTL_FIELDS SET es_ES = :prmes_ES, en_GB = :prmen_GB"),
         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME AND FIELD_NAME = :prmFIELD_NAME")},
        {QStringLiteral("INSERT INTO INTL_FIELDS (TABLE_NAME, FIELD_NAME, es_ES, en_GB)"),
         QStringLiteral("VALUES (:prmTABLE_NAME, :prmFIELD_NAME, :prmes_ES, :prmen_GB)")},
        {QStringLiteral("UPDATE OR INSERT INTO INTL_FIELDS (TABLE_NAME, FIELD_NAME, es_ES, en_GB)"),
         QStringLiteral("VALUES (:prmTABLE_NAME, :prmFIELD_NAME, :prmes_ES, :prmen_GB)"),
         QStringLiteral("MATCHING (TABLE_NAME, FIELD_NAME)")}};
    return statements;
}

} // namespace

void InsertIntlTableName(TDBController& ADB, const QString& ATableName, const QString& Aen_GB,
                         const QString& Aes_ES) {
    TIntlNamesWriter(ADB).TableName(ATableName, Aen_GB, Aes_ES);
}

void InsertIntlFieldName(TDBController& ADB, const QString& ATableName, const QString& AFieldName,
                         const QString& Aen_GB, const QString& Aes_ES) {
    TIntlNamesWriter(ADB).FieldName(ATableName, AFieldName, Aen_GB, Aes_ES);
}

TIntlNamesWriter::TIntlNamesWriter(TDBController& ADB) : FDB(ADB) {}

TIntlNamesWriter::~TIntlNamesWriter() = default;

void TIntlNamesWriter::TableName(const QString& ATableName, const QString& Aen_GB, const QString& Aes_ES) {
    Write(FTables, TableNames(),
          {{QStringLiteral("prmTABLE_NAME"), ATableName},
           {QStringLiteral("prmes_ES"), Aes_ES},
           {QStringLiteral("prmen_GB"), Aen_GB}});
}

void TIntlNamesWriter::FieldName(const QString& ATableName, const QString& AFieldName, const QString& Aen_GB,
                                 const QString& Aes_ES) {
    Write(FFields, FieldNames(),
          {{QStringLiteral("prmTABLE_NAME"), ATableName},
           {QStringLiteral("prmFIELD_NAME"), AFieldName},
           {QStringLiteral("prmes_ES"), Aes_ES},
           {QStringLiteral("prmen_GB"), Aen_GB}});
}

// The engines without UPDATE OR INSERT look the row up first.
void TIntlNamesWriter::Write(std::unique_ptr<TQuery>& AStatement, const TNameStatements& AStatements,
                             const QVariantMap& AParams) {
    if (FDB.DBType() != TDBType::dbtFirebird) {
        auto found = BoundQuery(FDB, AStatements.Lookup, AParams);
        found->Open();
        const bool exists = !found->Eof() && !found->Value(0).isNull();
        BoundQuery(FDB, exists ? AStatements.Update : AStatements.Insert, AParams)->ExecSQL();
        return;
    }
    if (!AStatement) AStatement = FDB.GetQuery(AStatements.UpdateOrInsert);
    AStatement->SetParams(AParams);
    AStatement->ExecSQL();
}
