#include "FirstRunCreation.h"

#include "ConfigFileModule.h"
#include "Corvelan.BuildMark.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "IntlFirstRun.h"
#include "ModelEnterprises.h"
#include "PhysicalDBOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString Application = QStringLiteral("INVOICING");

QString JournalFileName(TSetup& ASetup) {
    return ASetup.GetConfigFileName() + QStringLiteral(".firstrun");
}

QStringList ReadJournal(const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void WriteJournal(const QString& AFileName, const QStringList& AFiles) {
    QDir().mkpath(QFileInfo(AFileName).absolutePath());
    QSaveFile file(AFileName);
    const QByteArray text = AFiles.isEmpty() ? QByteArray() : (AFiles.join(u'\n') + u'\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Exception(QStringLiteral("The first run cannot write its journal \"%1\": %2")
                            .arg(QDir::toNativeSeparators(AFileName), file.errorString()));
}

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
    files.SetHostName(FRequest.HostName);
    files.SetUserName(FRequest.UserName);
    files.SetPassword(FRequest.Password);
    files.SetDataFolder(FRequest.DataFolder);
    files.SetRemoveFile(false);
    files.SetDBName(AName);
    return files;
}

void TFirstRunCreation::Execute() {
    // The files of an earlier run that never completed stay listed until a run completes.
    FCreated = ReadJournal(JournalFileName(FSetup));
    FJournalling = true;
    Journal(QString());
    try {
        RunSteps();
    } catch (...) {
        RemoveIncompleteRun(FSetup);
        throw;
    }
    // The run is complete only once its journal is gone.
    QFile::remove(JournalFileName(FSetup));
}

void TFirstRunCreation::RunSteps() {
    const TDatabaseStep system{QStringLiteral("CORVELAN"),
                               QStringLiteral("CREATE_CORVELAN"),
                               QStringLiteral("LogCreateCorvelan.txt"),
                               Texts().TextSystemExists,
                               QString(),
                               QString()};
    const TDatabaseStep enterprise = EnterpriseStep(EnterpriseCode(), EnterpriseName());
    RemoveLeftoverShuttleFiles(FSetup.GetShuttleFolder());
    const bool buildSystem = CreateDatabaseFile(system);
    if (FRequest.CreateCORVELAN && buildSystem) BuildStructure(system);
    if (FRequest.CreateENT_01) {
        if (CreateDatabaseFile(enterprise)) BuildStructure(enterprise);
        RegisterEnterprise(EnterpriseCode(), EnterpriseName());
    }
    CreateConfigFile();
}

bool TFirstRunCreation::IncompleteRunFound(TSetup& ASetup) {
    return QFileInfo::exists(JournalFileName(ASetup));
}

QString TFirstRunCreation::IncompleteRunMessage() {
    return QStringLiteral(
        "The first run of Corvelan did not complete the last time (the program was stopped or "
        "the computer went off). The files it had created are removed and the first run "
        "starts again.");
}

void TFirstRunCreation::RemoveIncompleteRun(TSetup& ASetup) {
    const QString journal = JournalFileName(ASetup);
    for (const QString& file : ReadJournal(journal))
        QFile::remove(file);
    RemoveLeftoverShuttleFiles(ASetup.GetShuttleFolder());
    QFile::remove(ASetup.GetConfigFileName());
    QFile::remove(journal);
}

TFirstRunCreation::TDatabaseStep TFirstRunCreation::EnterpriseStep(const QString& ACode,
                                                                   const QString& AName) const {
    return {ACode,
            QStringLiteral("CREATE_ENTERPRISE"),
            QStringLiteral("LogCreateEnterprise.txt"),
            Texts().TextEnterpriseExists.arg(ACode),
            ACode,
            AName};
}

void TFirstRunCreation::BuildEnterprise(const QString& ACode, const QString& AName) {
    const TDatabaseStep step = EnterpriseStep(ACode, AName);
    if (!CreateDatabaseFile(step)) return;
    try {
        BuildStructure(step);
    } catch (...) {
        try {
            PhysicalDB(step.Name).RemoveDatabase();
        } catch (const Exception&) {
            // The build's failure is the one to report.
        }
        throw;
    }
}

void TFirstRunCreation::Journal(const QString& AFileName) {
    if (!FJournalling) return;
    // Written before the file exists: a run killed in between lists a file it never made.
    if (!AFileName.isEmpty()) FCreated << AFileName;
    WriteJournal(JournalFileName(FSetup), FCreated);
}

void TFirstRunCreation::CreateConfigFile() {
    TConfigFileModule(FSetup.GetConfigFileName())
        .CreateNewEmptyCFGFile(LanguageLocationToText(FRequest.Language), DBTypeToText(FRequest.DBType),
                               DBSubtypeToText(FRequest.DBSubtype), FRequest.UserName, FRequest.Password,
                               FRequest.DataFolder, FRequest.HostName);
}

bool TFirstRunCreation::CreateDatabaseFile(const TDatabaseStep& AStep) {
    TPhysicalDBOperations files = PhysicalDB(AStep.Name);
    const QString fileName = files.GetFileName();
    if (files.DatabaseExists() && KeepExistingFile(AStep, fileName)) return false;
    if (!OnServer()) Journal(fileName);
    try {
        return files.CreatePhysicalDB();
    } catch (const Exception& failure) {
        throw Exception(Texts().TextFileNotCreated.arg(QDir::toNativeSeparators(fileName), Reason(failure)));
    }
}

bool TFirstRunCreation::KeepExistingFile(const TDatabaseStep& AStep, const QString& AFileName) {
    if (IsCompleteDatabase(AStep.Name)) {
        ShowMessage(AStep.ExistsMessage);
        return true;
    }
    const QString file = QDir::toNativeSeparators(AFileName);
    const bool rebuild = FOnAskRebuild && FOnAskRebuild(Texts().TextAskRebuild.arg(file));
    if (!rebuild) throw Exception(Texts().TextIncompleteKept.arg(file));
    try {
        PhysicalDB(AStep.Name).RemoveDatabase();
    } catch (const Exception&) {
        throw Exception(Texts().TextIncompleteNotRemoved.arg(file));
    }
    return false;
}

std::unique_ptr<TDBController> TFirstRunCreation::Connection(const QString& AName) const {
    auto db = std::make_unique<TDBController>(FRequest.DBType, FRequest.DBSubtype);
    db->SetHostName(FRequest.HostName);
    db->SetDatabase(AName);
    db->SetUserName(FRequest.UserName);
    db->SetDataFolder(FRequest.DataFolder);
    db->SetPlainPassword(FRequest.Password);
    return db;
}

// The data folder of a server lies on the server: the log then stays here, beside the
// request, where the database program puts it.
QString TFirstRunCreation::LogFileName(const TDatabaseStep& AStep) const {
    const QString folder =
        OnServer() ? QFileInfo(FSetup.GetShuttleFileName()).absolutePath() : FRequest.DataFolder;
    return QDir(folder).filePath(AStep.LogFile);
}

bool TFirstRunCreation::IsCompleteDatabase(const QString& AName) const {
    const auto db = Connection(AName);
    try {
        db->OpenConnection();
        return IsBuildComplete(*db);
    } catch (const Exception&) {
        // A file the engine cannot open (a create cut short) is no database at all.
        return false;
    }
}

void TFirstRunCreation::BuildStructure(const TDatabaseStep& AStep) {
    TShuttleRequestKeys keys;
    keys.Operation = AStep.Operation;
    keys.Database = AStep.Name;
    keys.HostName = FRequest.HostName;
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
    const QString& text = FJournalling ? Texts().TextBuildStopped : Texts().TextBuildRemoved;
    throw Exception(text.arg(AStep.Name, ShuttleFailureText(FRequest.Language, run, FRequest.HostName),
                             QDir::toNativeSeparators(LogFileName(AStep))));
}

void TFirstRunCreation::RegisterEnterprise(const QString& ACode, const QString& AName) {
    try {
        const auto db = Connection(QStringLiteral("CORVELAN"));
        db->OpenConnection();
        TEnterprisesModel enterprises(*db, FSetup.DisplayFormats(), false);
        TTransaction transaction(*db);
        enterprises.InsertIntoEnterprises(Application, ACode, AName);
        enterprises.AssignProfileAndEnterpriseTo(Application, QStringLiteral("USER"), ACode,
                                                 QStringLiteral("ADMINISTRADOR"));
        transaction.Commit();
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        if (!FJournalling) throw;
        throw Exception(Texts().TextNotRegistered.arg(ACode, Reason(failure)));
    }
}

TIntlFirstRun TFirstRunCreation::Texts() const {
    return TIntlFirstRun(FRequest.Language);
}

QString TFirstRunCreation::Reason(const Exception& AFailure) const {
    return DatabaseFailureText(FRequest.Language, AFailure, FRequest.HostName);
}
