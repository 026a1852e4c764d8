#include "SystemDatabaseCopy.h"

#include "DB_Methods.h"

QString SystemDatabaseTemplate() {
    static const std::unique_ptr<TestDatabase> database = [] {
        auto built = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        TDB_Methods driver;
        driver.FDBType = TDBType::dbtFirebird;
        driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
        driver.FDB = &built->DB();
        driver.FDBController = &built->DB();
        driver.CreateEmpty_Corvelan();
        built->DB().Disconnect();
        return built;
    }();
    return database->Path();
}

QVariant TSystemDatabaseCopy::Value(const QString& ASQL) {
    auto query = DB().GetQuery({ASQL});
    query->Open();
    return query->Eof() ? QVariant() : query->Value(0);
}

void TSystemDatabaseCopy::Execute(const QString& ASQL) {
    DB().GetQuery({ASQL})->ExecSQL();
}
