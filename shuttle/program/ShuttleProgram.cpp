#include "ShuttleProgram.h"

#include "Corvelan.DBTypes.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.IntlShuttleRequest.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.UserPassword.h"
#include "CreateENTERPRISEMethods.h"
#include "DB_Methods.h"
#include "SampleRandom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextStream>

namespace {

using TOperationRun = void (*)(TDB_Methods& Driver, const TShuttleRequest& Request);

// An operation of the request file. Without a routine it is not available yet.
struct TOperation {
    const char* Name;
    const char* Title;
    const char* LogFile; // nullptr: the operation keeps no log
    bool GivesDataPath;
    TOperationRun Run;
    bool CreatesDatabase = false; // makes the embedded database file first, refusing one that exists
};

const char* const ManufacturingLog = "LogInsertManufacturingData.txt";

// The enterprise build has a driver of its own, given the same values.
void CreateEnterprise(TDB_Methods& d, const TShuttleRequest&) {
    TEnterprise_Methods enterprise;
    static_cast<TCreationRun&>(enterprise) = d;
    enterprise.CreateEmpty_Enterprise();
}

const TOperation Operations[] = {
    {"CREATE_CORVELAN", "Create Corvelan", "LogCreateCorvelan.txt", false,
     [](TDB_Methods& d, const TShuttleRequest&) {
         CheckInitialUserPassword();
         d.CreateEmpty_Corvelan();
     }},
    {"CREATE_ENTERPRISE", "Create Enteprise", "LogCreateEnterprise.txt", false, &CreateEnterprise},
    {"CREATE_REPORTS", "Create Reports", "LogCreateReports.txt", false,
     [](TDB_Methods& d, const TShuttleRequest&) { d.CreateReportsCatalogue(); }, true},
    {"INSERT_MNF_DATA", "Insert Items Data", ManufacturingLog, true,
     [](TDB_Methods& d, const TShuttleRequest&) { d.InsertManufacturingData(); }},
    {"INSERT_AUX_DATA", "Insert Auxiliary Data", nullptr, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertAuxiliaryData(r.Data); }},
    {"INSERT_SHEET_DATA", "Insert Data On Tables", nullptr, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertSheetData(r.Data); }},
    {"INSERT_DOCUMS_DATA", "Insert Data on Documents", nullptr, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertDocumentsData(r.Data); }},
    {"INSERT_INV_PROFILE_ADMIN", "Inserting Administrator Profile", ManufacturingLog, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertINVProfileADMINISTRATOR(r.CD_PROFILE); }},
    {"INSERT_INV_PROFILE_USER", "Inserting User profile", ManufacturingLog, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertINVProfileUSER(r.CD_PROFILE); }},
    {"INSERT_INV_PROFILE_OBSERVER", "Inserting Observer profile", ManufacturingLog, true,
     [](TDB_Methods& d, const TShuttleRequest& r) { d.InsertINVProfileOBSERVER(r.CD_PROFILE); }},
};

const TOperation* FindOperation(const QString& name) {
    for (const TOperation& operation : Operations)
        if (name == QLatin1String(operation.Name)) return &operation;
    return nullptr;
}

// Any failure, the project's own or not, as one text.
QString FailureText(std::exception_ptr failure) {
    const TFailureReport report = TExceptionGuard::Describe(failure, QString());
    return report.Message.isEmpty() ? report.ClassName : report.Message;
}

void WriteError(const QString& message) {
    QTextStream(stderr) << "CorvelanDBShuttle: " << message << Qt::endl;
}

// The request's enumeration names; a name the program does not know is refused.
struct TRunValues {
    TDBType DBType;
    TDBSubtype DBSubtype;
    TLanguageLocation Language;
};

TRunValues RunValuesOf(const TShuttleRequest& request) {
    const TIntlShuttleRequest texts(MessagesLanguage());
    const TDBType type = DBTypeFromText(request.DBType);
    if (DBTypeToText(type) != request.DBType) throw Exception(texts.TextUnknownDBType.arg(request.DBType));
    const TDBSubtype subtype = DBSubtypeFromText(request.DBSubType);
    if (DBSubtypeToText(subtype) != request.DBSubType)
        throw Exception(texts.TextUnknownDBVariant.arg(request.DBSubType));
    const auto language = LanguageLocationFromText(request.Language);
    if (!language)
        throw Exception(QStringLiteral("Unknown language \"%1\" in the request.").arg(request.Language));
    return {type, subtype, *language};
}

// An embedded database file of its own, beside nothing it could replace.
void CreateDatabaseFile(const TDBController& controller, const TRunValues& values) {
    const TIntlShuttleRequest texts(MessagesLanguage());
    if (values.DBType != TDBType::dbtFirebird || values.DBSubtype != TDBSubtype::dbstFBEmbedded)
        throw Exception(texts.TextEmbeddedOnly);
    const QString path = controller.DatabasePath();
    if (QFileInfo::exists(path))
        throw Exception(texts.TextDatabaseExists.arg(QDir::toNativeSeparators(path)));
    CreateFirebirdDatabase(path, controller.UserName());
}

std::unique_ptr<TDBController> OpenConnection(const TShuttleRequest& request, const TRunValues& values,
                                              bool createFile) {
    auto controller = std::make_unique<TDBController>(values.DBType, values.DBSubtype);
    controller->SetHostName(request.HostName);
    controller->SetDatabase(request.Database);
    controller->SetUserName(request.UserName);
    controller->SetDataFolder(request.DataFolder);
    controller->SetPassword(request.Password);
    if (createFile) CreateDatabaseFile(*controller, values);
    // Nothing is written into a database the engine finds damaged anywhere; checked before
    // this program attaches, so that the engine's full validation may run.
    else
        controller->RefuseIfDamaged();
    controller->OpenConnection();
    return controller;
}

void RunDriver(const TOperation& operation, const TShuttleRequest& request, const QString& requestFile,
               TProgressMonitor* progress, QStringList* log) {
    const TRunValues values = RunValuesOf(request);
    SetMessagesLanguage(values.Language);
    // The engine's refusals are said in the request's language, with the engine's words after.
    SetDatabaseFailureLanguage([language = values.Language] { return language; });
    const auto failuresInEnglishAgain = qScopeGuard([] { SetDatabaseFailureLanguage({}); });
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    const std::unique_ptr<TDBController> controller =
        OpenConnection(request, values, operation.CreatesDatabase);
    TDB_Methods driver;
    driver.FLanguage = values.Language;
    driver.FDBType = values.DBType;
    driver.FDBSubtype = values.DBSubtype;
    driver.FDB = controller.get();
    driver.FDBController = controller.get();
    driver.FProgress = progress;
    driver.FLog = log;
    if (operation.GivesDataPath) driver.FDataPath = requestFile;
    try {
        operation.Run(driver, request);
    } catch (...) {
        // A database the run made and could not finish is not left behind.
        if (operation.CreatesDatabase) {
            controller->Disconnect();
            QFile::remove(controller->DatabasePath());
        }
        throw;
    }
}

// The data folder of a Firebird server lies on the server, not on this machine.
bool OnServer(const TShuttleRequest& request) {
    return request.DBSubType == DBSubtypeToText(TDBSubtype::dbstFBServer);
}

QString LogFileName(const TOperation& operation, const TShuttleRequest& request, const QString& requestFile) {
    // Without a data folder the log goes beside the request; so it does on a server.
    const bool besideRequest = request.DataFolder.isEmpty() || OnServer(request);
    const QString folder = besideRequest ? QFileInfo(requestFile).absolutePath() : request.DataFolder;
    return QDir(folder).filePath(QLatin1String(operation.LogFile));
}

void SaveLog(const QString& fileName, const QStringList& log) {
    QSaveFile file(fileName);
    QByteArray text;
    for (const QString& line : log)
        text += line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Exception(TIntlShuttleRequest(MessagesLanguage())
                            .TextLogNotWritten.arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

void PerformOperation(const TOperation& operation, const TShuttleRequest& request, const QString& requestFile,
                      const TProgressFactory& progressFactory) {
    QStringList log;
    QStringList* const logList = operation.LogFile ? &log : nullptr;
    std::unique_ptr<TProgressMonitor> progress;
    try {
        if (!operation.Run)
            throw Exception(TIntlShuttleRequest(MessagesLanguage())
                                .TextOperationNotAvailable.arg(QLatin1String(operation.Name)));
        if (progressFactory) progress = progressFactory(QString::fromLatin1(operation.Title));
        RunDriver(operation, request, requestFile, progress.get(), logList);
    } catch (...) {
        if (!logList) throw;
        // One line per entry: a message of several lines is joined.
        log << QStringLiteral("Error: ") + FailureText(std::current_exception())
                                               .split(u'\n', Qt::SkipEmptyParts)
                                               .join(QStringLiteral(" | "));
        try {
            SaveLog(LogFileName(operation, request, requestFile), log);
        } catch (const Exception& saving) {
            WriteError(saving.Message());
        }
        throw;
    }
    if (logList) SaveLog(LogFileName(operation, request, requestFile), log);
}

// The database is a name inside the data folder, never a path of its own.
void RefuseUnlessPlainDatabaseName(const QString& name) {
    // Checked first, so a huge value is neither echoed nor handed to the engine.
    constexpr int MaxLength = 64;
    const TIntlShuttleRequest texts(MessagesLanguage());
    if (name.size() > MaxLength)
        throw Exception(texts.TextDatabaseNameTooLong.arg(name.size()).arg(MaxLength));
    const bool plain = !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
                       !name.contains(u':') && !name.contains(QLatin1String(".."));
    if (!plain) throw Exception(texts.TextDatabaseNameNotPlain.arg(name));
}

// The folder of the databases and of the log: an existing folder named by its whole path
// (on a server only its form can be checked here).
void RefuseUnlessDataFolder(const QString& folder, bool onServer) {
    const bool plain = !folder.trimmed().isEmpty() && QDir::isAbsolutePath(folder) &&
                       !QDir::fromNativeSeparators(folder).split(u'/').contains(QLatin1String(".."));
    const TIntlShuttleRequest texts(MessagesLanguage());
    if (!plain) throw Exception(texts.TextDataFolderNotWhole.arg(folder));
    if (!onServer && !QFileInfo(folder).isDir())
        throw Exception(texts.TextDataFolderMissing.arg(QDir::toNativeSeparators(folder)));
}

// An installation may fix the seed of the sample data: every run then draws the same
// customers, suppliers and documents (demonstrations, comparisons of two installations).
void FixSampleSeed() {
    bool number = false;
    const qulonglong seed =
        InstallationSettings::Text(QStringLiteral("SampleData/Seed"), QString()).toULongLong(&number);
    if (number) SampleRandom::FixSeed(seed);
}

void Dispatch(const QString& requestFile, const TProgressFactory& progressFactory) {
    const TShuttleRequest request = ReadShuttleRequest(requestFile);
    // What is refused from here on is said in the request's language.
    SetMessagesLanguage(LanguageLocationFromText(request.Language).value_or(TLanguageLocation::en_GB));
    if (request.Operation == QLatin1String("CHECK_VERSION")) {
        SaveCheckVersionFile(requestFile);
        return;
    }
    const TOperation* operation = FindOperation(request.Operation);
    // Nothing done is no success: the caller must not take the request as done.
    const TIntlShuttleRequest texts(MessagesLanguage());
    if (!operation)
        throw Exception(request.Operation.isEmpty() ? texts.TextNoOperation
                                                    : texts.TextUnknownOperation.arg(request.Operation));
    RefuseUnlessPlainDatabaseName(request.Database);
    RefuseUnlessDataFolder(request.DataFolder, OnServer(request));
    PerformOperation(*operation, request, requestFile, progressFactory);
}

} // namespace

bool OperationShowsProgress(const QString& Operation) {
    return FindOperation(Operation) != nullptr;
}

int RunShuttleRequest(const QString& RequestFileName, const TProgressFactory& ProgressFactory) {
    int exitCode = 0;
    try {
        FixSampleSeed();
        Dispatch(RequestFileName, ProgressFactory);
    } catch (...) {
        WriteError(FailureText(std::current_exception()));
        exitCode = 1;
    }
    if (!RequestFileName.isEmpty()) QFile::remove(RequestFileName);
    return exitCode;
}
