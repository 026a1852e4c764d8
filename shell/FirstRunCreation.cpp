#include "FirstRunCreation.h"

#include "ConfigFileModule.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "ModelEnterprises.h"
#include "PhysicalDBOperations.h"

#include <QDir>
#include <QFile>

namespace {

const QString Application = QStringLiteral("INVOICING");

} // namespace

TFirstRunCreation::TFirstRunCreation(TSetup& ASetup, TFirstRunRequest ARequest)
    : FSetup(ASetup), FRequest(std::move(ARequest)) {}

void TFirstRunCreation::ShowMessage(const QString& AText) const {
    if (FOnShowMessage) FOnShowMessage(AText);
}

TPhysicalDBOperations TFirstRunCreation::PhysicalDB(const QString& AName) const {
    TPhysicalDBOperations files;
    files.SetLanguage(FRequest.Language);
    files.SetDBType(FRequest.DBType);
    files.SetDBSubtype(FRequest.DBSubtype);
    files.SetUserName(FRequest.UserName);
    files.SetPassword(FRequest.Password);
    files.SetDataFolder(FRequest.DataFolder);
    files.SetRemoveFile(false);
    files.SetDBName(AName);
    return files;
}

void TFirstRunCreation::Execute() {
    const TDatabaseStep system{
        QStringLiteral("CORVELAN"),
        QStringLiteral("CREATE_CORVELAN"),
        QStringLiteral("LogCreateCorvelan.txt"),
        QStringLiteral("\"Creating CORVELAN\": Corvelan main database file already exists. "
                       "Not created."),
        QString(),
        QString()};
    const TDatabaseStep enterprise{
        EnterpriseCode(),
        QStringLiteral("CREATE_ENTERPRISE"),
        QStringLiteral("LogCreateEnterprise.txt"),
        QStringLiteral("\"Creating CORVELAN\": ENT_01 database file already exists. Not created."),
        EnterpriseCode(),
        EnterpriseName()};
    CreateConfigFile();
    const bool buildSystem = CreateDatabaseFile(system);
    DeleteShuttleFile(FSetup.GetShuttleFileName());
    if (FRequest.CreateCORVELAN && buildSystem) BuildStructure(system);
    if (!FRequest.CreateENT_01) return;
    if (CreateDatabaseFile(enterprise)) BuildStructure(enterprise);
    RegisterFirstEnterprise();
}

void TFirstRunCreation::CreateConfigFile() {
    TConfigFileModule(FSetup.GetConfigFileName())
        .CreateNewEmptyCFGFile(LanguageLocationToText(FRequest.Language), DBTypeToText(FRequest.DBType),
                               DBSubtypeToText(FRequest.DBSubtype), FRequest.UserName, FRequest.Password,
                               FRequest.DataFolder);
}

bool TFirstRunCreation::CreateDatabaseFile(const TDatabaseStep& AStep) {
    TPhysicalDBOperations files = PhysicalDB(AStep.Name);
    if (QFile::exists(files.GetFileName())) {
        ShowMessage(AStep.ExistsMessage);
        return false;
    }
    try {
        return files.CreatePhysicalDB();
    } catch (const Exception& failure) {
        Undo(QString());
        throw Exception(
            QStringLiteral("The first run stopped: the database file \"%1\" could not be created.\n%2")
                .arg(QDir::toNativeSeparators(files.GetFileName()), failure.Message()));
    }
}

void TFirstRunCreation::BuildStructure(const TDatabaseStep& AStep) {
    TShuttleRequestKeys keys;
    keys.Operation = AStep.Operation;
    keys.Database = AStep.Name;
    keys.UserName = FRequest.UserName;
    keys.DataFolder = FRequest.DataFolder;
    keys.Password = FRequest.Password;
    keys.EntCode = AStep.EntCode;
    keys.EntName = AStep.EntName;
    keys.Language = LanguageLocationToText(FRequest.Language);
    keys.DBType = DBTypeToText(FRequest.DBType);
    keys.DBSubType = DBSubtypeToText(FRequest.DBSubtype);
    const QString requestFile = FSetup.GetShuttleFileName();
    CreateShuttleFile(requestFile, keys);
    TShuttleWait wait;
    wait.KeepWindowsAlive = true;
    const TShuttleRunResult run = RunDBShuttle(FSetup.GetDataDBSuttle(), requestFile, wait);
    if (run.Ok) return;
    DeleteShuttleFile(requestFile);
    Undo(PhysicalDB(AStep.Name).GetFileName());
    throw Exception(QStringLiteral("The first run stopped: the database program could not build the database "
                                   "\"%1\".\n%2\nIts log: \"%3\"\nThe next start of Corvelan tries again.")
                        .arg(AStep.Name, run.Error,
                             QDir::toNativeSeparators(QDir(FRequest.DataFolder).filePath(AStep.LogFile))));
}

void TFirstRunCreation::Undo(const QString& ADatabaseFile) {
    if (!ADatabaseFile.isEmpty()) QFile::remove(ADatabaseFile);
    QFile::remove(FSetup.GetConfigFileName());
}

void TFirstRunCreation::RegisterFirstEnterprise() {
    TDBController db(FRequest.DBType, FRequest.DBSubtype);
    db.SetDatabase(QStringLiteral("CORVELAN"));
    db.SetUserName(FRequest.UserName);
    db.SetDataFolder(FRequest.DataFolder);
    db.SetPlainPassword(FRequest.Password);
    db.OpenConnection();
    TEnterprisesModel enterprises(db, FSetup.DisplayFormats(), false);
    TTransaction transaction(db);
    enterprises.InsertIntoEnterprises(Application, EnterpriseCode(), EnterpriseName());
    enterprises.AssignProfileAndEnterpriseTo(Application, QStringLiteral("USER"), EnterpriseCode(),
                                             QStringLiteral("ADMINISTRADOR"));
    transaction.Commit();
}
