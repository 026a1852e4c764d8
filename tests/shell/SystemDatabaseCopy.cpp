#include "SystemDatabaseCopy.h"

#include "Corvelan.Exceptions.h"
#include "DB_Methods.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>

namespace {

const QString Name = QStringLiteral("CORVELAN");

QString TemplateFile() {
    static const std::unique_ptr<TestDatabase> database = [] {
        auto built = std::make_unique<TestDatabase>(Name);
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

} // namespace

TSystemDatabaseCopy::TSystemDatabaseCopy() {
    const QString copy = QDir(FFolder.path()).filePath(Name + QStringLiteral(".FDB"));
    if (!QFile::copy(TemplateFile(), copy))
        throw Exception(QStringLiteral("The system database was not copied"));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FController = NewController();
    FController->OpenConnection();
}

TSystemDatabaseCopy::~TSystemDatabaseCopy() {
    FController.reset();
}

std::unique_ptr<TDBController> TSystemDatabaseCopy::NewController() const {
    auto controller = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller->SetDataFolder(FFolder.path());
    controller->SetDatabase(Name);
    controller->SetUserName(QStringLiteral("SYSDBA"));
    return controller;
}

QVariant TSystemDatabaseCopy::Value(const QString& ASQL) {
    auto query = FController->GetQuery({ASQL});
    query->Open();
    return query->Eof() ? QVariant() : query->Value(0);
}

void TSystemDatabaseCopy::Execute(const QString& ASQL) {
    FController->GetQuery({ASQL})->ExecSQL();
}
