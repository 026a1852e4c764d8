// The database program as the desktop program meets it: a request file in a folder,
// the real executable started on it, and what it leaves behind.

#include "ShuttleProgram.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.IniFile.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.UserPassword.h"
#include "EmbeddedRequest.h"
#include "ProfileScreenOptions.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The option tree's 113 and the options of the screens built after it.
const int BuiltOptions = 113 + static_cast<int>(ScreenOptions().size());

const QString Program = QStringLiteral(SHUTTLE_PROGRAM);

QString ReadText(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LogLines(const QString& fileName) {
    return ReadText(fileName).split(u'\n', Qt::SkipEmptyParts);
}

// A request on the embedded database of a test folder.
TShuttleRequestKeys ConnectionKeys(const TestDatabase& database, const QString& operation,
                                   const QString& language = QStringLiteral("es_ES")) {
    return EmbeddedRequestKeys(operation, database.Name(), database.Folder(), language);
}

QString RequestIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Shuttle.INI"));
}

TShuttleRunResult RunShuttle(const QString& request) {
    return RunDBShuttle(Program, request, {50, 120000});
}

TShuttleRunResult RunOn(const TestDatabase& database, const TShuttleRequestKeys& keys) {
    const QString request = RequestIn(database.Folder());
    CreateShuttleFile(request, keys);
    return RunShuttle(request);
}

TShuttleRunResult CreateCorvelan(const TestDatabase& database,
                                 const QString& language = QStringLiteral("es_ES")) {
    return RunOn(database, ConnectionKeys(database, QStringLiteral("CREATE_CORVELAN"), language));
}

// A read-only view of a database the program has written.
class TReader {
public:
    explicit TReader(const TestDatabase& database) : FDB(database.NewController()) { FDB->OpenConnection(); }
    QStringList Rows(const QString& sql, const QString& param = {}) { return Column(*FDB, sql, param); }
    qint64 Number(const QString& sql, const QString& param = {}) { return Scalar(*FDB, sql, param); }

private:
    std::unique_ptr<TDBController> FDB;
};

} // namespace

TEST(ShuttleVersionCheck, AnswersTheMarkAndKeepsTheAnswerFilesOtherKeys) {
    QTemporaryDir folder;
    const QString answer = QDir(folder.path()).filePath(QStringLiteral("CHECK_FILE.INI"));
    {
        QFile file(answer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[CHECK]\nVERSION=OLD\nSTAMP=1,2 # kept\n[OTHER]\nKEY=value\n");
    }
    const QString request = RequestIn(folder.path());
    TShuttleRequestKeys keys;
    keys.Operation = QStringLiteral("CHECK_VERSION");
    CreateShuttleFile(request, keys);

    const TShuttleRunResult result = RunShuttle(request);
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_FALSE(QFile::exists(request));
    const TIniFile ini(answer);
    EXPECT_EQ(ini.ReadString("CHECK", "VERSION", {}), QStringLiteral("BRENOLIT"));
    EXPECT_EQ(ini.ReadString("CHECK", "STAMP", {}), QStringLiteral("1,2 # kept"));
    EXPECT_EQ(ini.ReadString("OTHER", "KEY", {}), QStringLiteral("value"));
    EXPECT_EQ(QFile::permissions(answer) &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(ShuttleVersionCheck, RoundTripOfTheDesktopProgramLeavesNoFileBehind) {
    QTemporaryDir folder;
    const QString request = RequestIn(folder.path());
    const TShuttleVersionCheck check = CheckCorrectShuttleVersion(Program, request);
    EXPECT_TRUE(check.Run.Ok) << check.Run.Error.toStdString();
    EXPECT_TRUE(check.Matches());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Nothing runs and the request file still goes, but the run fails with a line naming
// the operation: a request that did nothing is never taken as done.
TEST(ShuttleDispatch, AnOperationOfNoNameRunsNothingAndFails) {
    const QList<QPair<QString, QString>> cases{
        {"check_version", "Error: the operation \"check_version\" of the request is unknown"},
        {"CHECK_VERSIONS", "Error: the operation \"CHECK_VERSIONS\" of the request is unknown"},
        {"NOPE", "Error: the operation \"NOPE\" of the request is unknown"},
        {"", "Error: the request names no operation"}};
    for (const auto& [operation, line] : cases) {
        QTemporaryDir folder;
        const QString request = RequestIn(folder.path());
        TShuttleRequestKeys keys;
        keys.Operation = operation;
        CreateShuttleFile(request, keys);
        const TShuttleRunResult result = RunShuttle(request);
        EXPECT_FALSE(result.Ok) << operation.toStdString();
        EXPECT_EQ(result.ExitCode, 1) << operation.toStdString();
        EXPECT_TRUE(result.Error.contains(line)) << result.Error.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList()) << operation.toStdString();
    }
}

TEST(ShuttleDispatch, WithoutARequestFileTheRunFails) {
    QTemporaryDir folder;
    const TShuttleRunResult result = RunShuttle(RequestIn(folder.path()));
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("it cannot be read"))) << result.Error.toStdString();
}

// Every operation that works on an existing database stores nothing where it is not
// there: it ends with an error and says so on its error output in the request's
// language, naming the file, and makes no file of that name.
TEST(ShuttleDispatch, AnOperationOnADatabaseThatIsNotThereSaysSoInTheRequestsLanguage) {
    const char* const operations[] = {
        "CREATE_CORVELAN",          "CREATE_ENTERPRISE",       "INSERT_MNF_DATA",
        "INSERT_AUX_DATA",          "INSERT_SHEET_DATA",       "INSERT_DOCUMS_DATA",
        "INSERT_INV_PROFILE_ADMIN", "INSERT_INV_PROFILE_USER", "INSERT_INV_PROFILE_OBSERVER"};
    bool spanish = false;
    for (const char* name : operations) {
        spanish = !spanish;
        const QString operation = QLatin1String(name);
        const TLanguageLocation language = spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB;
        QTemporaryDir folder;
        const QString request = RequestIn(folder.path());
        const TShuttleRequestKeys keys =
            EmbeddedRequestKeys(operation, QStringLiteral("NOWHERE"), folder.path(),
                                spanish ? QStringLiteral("es_ES") : QStringLiteral("en_GB"));
        if (operation.startsWith(QLatin1String("INSERT_INV_PROFILE")))
            CreateShuttleFile(request, keys, QStringLiteral("VENTAS"));
        else if (operation.endsWith(QLatin1String("_DATA")) && operation != QLatin1String("INSERT_MNF_DATA"))
            CreateShuttleFile(request, keys, TShuttleDataChoices{});
        else
            CreateShuttleFile(request, keys);
        const TShuttleRunResult result = RunShuttle(request);
        EXPECT_EQ(result.ExitCode, 1) << name;
        EXPECT_TRUE(result.Output.startsWith(DatabaseFailureMeaning(language, TDatabaseFailure::FileMissing)))
            << name << ": " << result.Output.toStdString();
        EXPECT_TRUE(result.Output.contains(QDir(folder.path()).filePath(QStringLiteral("NOWHERE"))))
            << name << ": " << result.Output.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("NOWHERE*")}, QDir::Files), QStringList())
            << name;
    }
}

// The log goes into DataFolder: only a whole path of an existing folder is taken, and
// nothing is written or connected otherwise; the refusal is in the request's language.
TEST(ShuttleDispatch, ADataFolderThatIsNoWholeExistingPathIsRefused) {
    TestDatabase database;
    const QString missing = QDir(database.Folder()).filePath(QStringLiteral("missing"));
    const QString upwards = database.Folder() + QStringLiteral("/sub/../");
    QDir(database.Folder()).mkdir(QStringLiteral("sub"));
    const QString notWhole[] = {QStringLiteral("is not a whole path"),
                                QStringLiteral("no es una ruta completa")};
    const QString notThere[] = {QStringLiteral("is not an existing folder"),
                                QStringLiteral("no es una carpeta existente")};
    const struct {
        QString Folder;
        const QString* Reasons;
        const char* Language;
        int Spanish;
    } cases[] = {{"relative", notWhole, "en_GB", 0},
                 {upwards, notWhole, "es_ES", 1},
                 {"", notWhole, "es_MX", 1},
                 {missing, notThere, "en_US", 0},
                 {missing, notThere, "es_ES", 1}};
    for (const auto& c : cases) {
        const QString& folder = c.Folder;
        const QString& reason = c.Reasons[c.Spanish];
        TShuttleRequestKeys keys =
            ConnectionKeys(database, QStringLiteral("CREATE_ENTERPRISE"), QLatin1String(c.Language));
        keys.DataFolder = folder;
        const TShuttleRunResult result = RunOn(database, keys);
        EXPECT_EQ(result.ExitCode, 1) << folder.toStdString();
        EXPECT_TRUE(result.Error.contains(reason)) << result.Error.toStdString();
        EXPECT_EQ(QDir(database.Folder()).entryList({QStringLiteral("Log*")}, QDir::Files), QStringList());
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// The data operations whose steps do not exist yet fail clearly: exit 1, the line in
// the error output, and in the log when the operation keeps one.
TEST(ShuttleDispatch, OperationsNotAvailableFailWithAClearLine) {
    // Every operation of the table has its routine now (INSERT_MNF_DATA and INSERT_DOCUMS_DATA
    // have their own program tests); an operation added without one is listed here.
    const QList<QPair<QString, QString>> cases{};
    for (const auto& [operation, log] : cases) {
        TestDatabase database;
        const TShuttleRunResult result = RunOn(database, ConnectionKeys(database, operation));
        const QString line = QStringLiteral("operation not available: ") + operation;
        EXPECT_EQ(result.ExitCode, 1) << operation.toStdString();
        EXPECT_TRUE(result.Error.contains(line)) << result.Error.toStdString();
        EXPECT_FALSE(QFile::exists(RequestIn(database.Folder())));
        const QStringList logs = QDir(database.Folder()).entryList({QStringLiteral("Log*")}, QDir::Files);
        if (log.isEmpty()) {
            EXPECT_EQ(logs, QStringList()) << operation.toStdString();
        } else {
            EXPECT_EQ(LogLines(QDir(database.Folder()).filePath(log)), QStringList{"Error: " + line});
        }
    }
}

// A failure that is not the program's own (a library's exception, or no exception
// class at all) ends like any other: exit 1, "Error: …" in the log, no request left.
TEST(ShuttleDispatch, AFailureOfAnyKindIsLoggedAndTheRequestRemoved) {
    const QList<QPair<std::function<void()>, QString>> cases{
        {[] { throw std::runtime_error("the window system went away"); },
         "Error: the window system went away"},
        {[] { throw 42; }, "Error: Unknown failure"},
    };
    for (const auto& [raise, line] : cases) {
        TestDatabase database;
        const QString request = RequestIn(database.Folder());
        CreateShuttleFile(request, ConnectionKeys(database, QStringLiteral("INSERT_INV_PROFILE_USER")),
                          QStringLiteral("VENTAS"));
        const int exitCode = RunShuttleRequest(request, [&raise](const QString&) {
            raise();
            return std::unique_ptr<TProgressMonitor>();
        });
        EXPECT_EQ(exitCode, 1) << line.toStdString();
        EXPECT_FALSE(QFile::exists(request));
        EXPECT_EQ(
            LogLines(QDir(database.Folder()).filePath(QStringLiteral("LogInsertManufacturingData.txt"))),
            QStringList{line});
    }
}

// Without a display, with an empty platform and with a display that does not answer,
// the program works (offscreen or without its progress window) and takes its request.
TEST(ShuttleDispatch, RunsHeadlessWithoutADisplay) {
    const QList<QPair<const char*, QList<QPair<QString, QString>>>> cases{
        {"no display", {}},
        {"empty platform", {{"QT_QPA_PLATFORM", ""}}},
        {"a display nobody serves", {{"DISPLAY", ":4711"}}},
    };
    for (const auto& [name, set] : cases) {
        TestDatabase database;
        const QString request = RequestIn(database.Folder());
        CreateShuttleFile(request, ConnectionKeys(database, QStringLiteral("INSERT_INV_PROFILE_USER")),
                          QStringLiteral("VENTAS"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(variable));
        for (const auto& [variable, value] : set)
            environment.insert(variable, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(Program, {request});
        ASSERT_TRUE(process.waitForFinished(60000)) << name;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(process.exitCode(), 1) << name; // the test database has none of the tables
        const QByteArray errors = process.readAllStandardError();
        EXPECT_TRUE(errors.contains("OPTIONS")) << name << ": " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(request)) << name;
    }
}

// Every failing creation ends with exit code 1, its log saved and no request left.
TEST(ShuttleCreateCorvelan, AFailingCreationKeepsItsLogAndRemovesTheRequest) {
    struct TCase {
        const char* Name;
        std::function<void(TShuttleRequestKeys&, TDBController&)> Spoil;
        const char* Message;
    };
    const QList<TCase> cases{
        {"missing database", [](TShuttleRequestKeys& k, TDBController&) { k.Database = "NOWHERE"; },
         "NOWHERE"},
        // Said in the request's language.
        {"unknown engine", [](TShuttleRequestKeys& k, TDBController&) { k.DBType = "dbtFirebird3"; },
         "tipo de base de datos desconocido: \"dbtFirebird3\""},
        {"not empty",
         [](TShuttleRequestKeys&, TDBController& db) { db.ExecuteDirect("CREATE TABLE MINE (A INTEGER)"); },
         "is not empty"},
    };
    for (const TCase& c : cases) {
        TestDatabase database(QStringLiteral("CORVELAN"));
        TShuttleRequestKeys keys = ConnectionKeys(database, QStringLiteral("CREATE_CORVELAN"));
        c.Spoil(keys, database.DB());
        const TShuttleRunResult result = RunOn(database, keys);
        EXPECT_EQ(result.ExitCode, 1) << c.Name;
        EXPECT_FALSE(QFile::exists(RequestIn(database.Folder()))) << c.Name;
        const QStringList log =
            LogLines(QDir(database.Folder()).filePath(QStringLiteral("LogCreateCorvelan.txt")));
        ASSERT_EQ(log.size(), 1) << c.Name;
        EXPECT_TRUE(log[0].startsWith(QStringLiteral("Error: "))) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains(QString::fromUtf8(c.Message))) << log[0].toStdString();
    }
}

// An initial password of blanks only would give accounts nobody can enter: the build
// stops before its first table, naming the setting and its file.
TEST(ShuttleCreateCorvelan, AnEmptyInitialPasswordIsRefusedBeforeAnythingIsBuilt) {
    const QString settings = InstallationSettings::SettingsFileName();
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("Users/InitialPassword"), blank);
        TestDatabase database(QStringLiteral("CORVELAN"));
        const QString request = RequestIn(database.Folder());
        CreateShuttleFile(request, ConnectionKeys(database, QStringLiteral("CREATE_CORVELAN")));
        const int exitCode = RunShuttleRequest(request, {});
        QSettings(settings, QSettings::IniFormat).remove(QStringLiteral("Users"));
        EXPECT_EQ(exitCode, 1);
        EXPECT_FALSE(QFile::exists(request));
        const QStringList log =
            LogLines(QDir(database.Folder()).filePath(QStringLiteral("LogCreateCorvelan.txt")));
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(QStringLiteral("InitialPassword")) && log[0].contains(settings))
            << log[0].toStdString();
        EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                                       "WHERE RDB$SYSTEM_FLAG = 0")),
                  0);
    }
}

// The database of a request is a plain name in the data folder: anything that could
// reach another folder is refused before any file is touched. (The absolute path is short
// whatever the temporary folder: a name over 64 characters is refused for its length.)
TEST(ShuttleRequestDatabase, ANameThatIsNotPlainIsRefusedAndNoFileIsMade) {
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("a/data"));
    ASSERT_TRUE(QDir().mkpath(data));
    for (const QString& name :
         {QStringLiteral("../x"), QStringLiteral("/corvelan-outside/ESC"), QStringLiteral("a/b"), QString(),
          QStringLiteral(".."), QStringLiteral("../../outside/ESC")}) {
        const QString request = RequestIn(data);
        CreateShuttleFile(request, EmbeddedRequestKeys(QStringLiteral("CREATE_ENTERPRISE"), name, data,
                                                       QStringLiteral("en_GB")));
        const TShuttleRunResult result = RunShuttle(request);
        EXPECT_EQ(result.ExitCode, 1) << name.toStdString();
        EXPECT_TRUE(result.Error.contains(QStringLiteral("is not a plain name")))
            << result.Error.toStdString();
        EXPECT_FALSE(QFile::exists(request));
        QStringList made;
        for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            made << it.next();
        EXPECT_EQ(made, QStringList()) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(name) + QStringLiteral(".FDB")))
            << name.toStdString();
    }
}

TEST(ShuttleRequestDatabase, AHugeNameIsRefusedNamingTheKey) {
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString request = RequestIn(data);
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(QStringLiteral("CREATE_ENTERPRISE"), QString(1024 * 1024, u'E'),
                                          data, QStringLiteral("en_GB")));
    const TShuttleRunResult result = RunShuttle(request);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("The value of Database in the request is too long")))
        << result.Error.left(300).toStdString();
    EXPECT_LT(result.Error.size(), 1000);
    EXPECT_FALSE(QFile::exists(request));
    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList());
}

// One system database created by the program for the suite; the tests read it.
class ShuttleSystemDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDatabase = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        FResult = CreateCorvelan(*FDatabase);
        FReader = std::make_unique<TReader>(*FDatabase);
    }
    static void TearDownTestSuite() {
        FReader.reset();
        FDatabase.reset();
    }
    static QStringList Rows(const QString& sql, const QString& param = {}) {
        return FReader->Rows(sql, param);
    }
    static qint64 Number(const QString& sql, const QString& param = {}) {
        return FReader->Number(sql, param);
    }
    static QStringList Pair(const QString& profile, const QString& option) {
        return Rows(
            QStringLiteral("SELECT IS_ENABLED || '/' || IS_VISIBLE FROM OPTIONS WHERE CD_PROFILE = '%1' "
                           "AND CD_OPTION = :prmP")
                .arg(profile),
            option);
    }

    static std::unique_ptr<TestDatabase> FDatabase;
    static std::unique_ptr<TReader> FReader;
    static TShuttleRunResult FResult;
};

std::unique_ptr<TestDatabase> ShuttleSystemDatabase::FDatabase;
std::unique_ptr<TReader> ShuttleSystemDatabase::FReader;
TShuttleRunResult ShuttleSystemDatabase::FResult;

TEST_F(ShuttleSystemDatabase, EndsNormallyWithItsThreeLogLines) {
    EXPECT_TRUE(FResult.Ok) << FResult.Error.toStdString();
    EXPECT_FALSE(QFile::exists(RequestIn(FDatabase->Folder())));
    EXPECT_EQ(
        LogLines(QDir(FDatabase->Folder()).filePath(QStringLiteral("LogCreateCorvelan.txt"))),
        (QStringList{"Corvelan Created", "All Corvelan Sequencers Created", "Setup of Corvelan Completed"}));
}

TEST_F(ShuttleSystemDatabase, HoldsTheFirstRows) {
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT VERSION_DB || '|' || DB_LANGUAGE || '|' || INIT_STUB FROM CONTROL")),
        QStringList{"1.00|es_ES|Y"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT APPLICATION || '|' || DB_VERSION FROM APPLICATIONS")),
              QStringList{"INVOICING|00.01"});
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_USER || '|' || DS_USER || '|' || ACCESS_COUNTER "
                            "|| '|' || RESET_PWD_NT || '|' || CONFIGURATOR FROM USERS ORDER BY CD_USER")),
        (QStringList{"MASTER|Master user for the Application|0|N|Y",
                     "USER|Basic User for Enterprises|0|N|N"}));
    // Salted, each with a salt of its own: equal passwords give different texts.
    const QStringList digests = Rows(QStringLiteral("SELECT THE_PASSWORD FROM USERS ORDER BY CD_USER"));
    ASSERT_EQ(digests.size(), 2);
    EXPECT_NE(digests[0], digests[1]);
    for (const QString& digest : digests)
        EXPECT_TRUE(IsSaltedPasswordDigest(digest) && UserPasswordMatches(QStringLiteral("plumvate"), digest))
            << digest.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT CD_PROFILE || '|' || DS_PROFILE || '|' || APPLICATION || '|' || "
                                  "PROFILE_TYPE || '|' || ENABLED FROM PROFILES")),
              QStringList{"ADMINISTRADOR|Has permission for all.|INVOICING|ADMIN|Y"});
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES")), 0);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM USER_ENTERPRISES_PROFILES")), 0);
}

TEST_F(ShuttleSystemDatabase, GivesTheAdministratorEveryOptionInSpanish) {
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = 'ADMINISTRADOR' AND "
                                    "APPLICATION = 'INVOICING' AND IS_ENABLED = 'Y' AND IS_VISIBLE = 'Y'")),
              BuiltOptions);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM OPTIONS")), BuiltOptions);
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_OPTION FROM OPTIONS WHERE CD_PARENT = :prmP ORDER BY DISPOSITION"),
             QStringLiteral("B13599C21516")),
        (QStringList{"AllowReportDesign", "AllowDocumentDesign", "AllowReportUpdates", "AllowDocumentUpdates",
                     "AllowReportShare", "AllowDocumentShare", "MenuSales", "MenuManufacturing",
                     "MenuWarehousing", "MenuTables", "MenuInvTools", "MenuView", "MenuInvHelp",
                     "MenuPurchases"}));
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_PARENT || '|' || DISPOSITION || '|' || DS_OPTION FROM OPTIONS WHERE "
                            "CD_OPTION = :prmP"),
             QStringLiteral("Opt_CanDeleteSchemas")),
        QStringList{"PriceSchema|1|Puede eliminar Equemas de Precios"});
    EXPECT_EQ(Rows(QStringLiteral("SELECT DS_OPTION FROM OPTIONS WHERE CD_OPTION = :prmP"), "MenuTables"),
              QStringList{"Menu Tablas"});
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT CD_OPTION || '|' || DISPOSITION FROM OPTIONS WHERE CD_PARENT = :prmP "
                            "ORDER BY DISPOSITION"),
             QStringLiteral("MenuView")),
        (QStringList{"MenuGraphicInv|1", "Spanish|2", "English|3"}));
}

// A profile operation replaces the rows of its profile only, from the user template.
TEST_F(ShuttleSystemDatabase, AUserProfileGetsTheUserRights) {
    TShuttleRequestKeys keys = ConnectionKeys(*FDatabase, QStringLiteral("INSERT_INV_PROFILE_USER"), "en_GB");
    const QString request = RequestIn(FDatabase->Folder());
    for (int run = 0; run < 2; ++run) { // the second run replaces what the first wrote
        CreateShuttleFile(request, keys, QStringLiteral("VENTAS"));
        const TShuttleRunResult result = RunShuttle(request);
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    }

    const QList<QPair<QString, QString>> pairs{{"ImportData", "N/N"},        {"Taxes", "N/Y"},
                                               {"BulkItems", "N/N"},         {"MenuInvConfiguration", "N/Y"},
                                               {"ParamsMnf", "Y/Y"},         {"Customers", "Y/Y"},
                                               {"AllowReportDesign", "N/Y"}, {"EnterpriseData", "N/N"}};
    for (const auto& [option, pair] : pairs)
        EXPECT_EQ(Pair(QStringLiteral("VENTAS"), option), QStringList{pair}) << option.toStdString();
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = 'VENTAS'")),
              BuiltOptions);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = 'ADMINISTRADOR'")),
              BuiltOptions);
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM PROFILES")), 1);
    EXPECT_EQ(Rows(QStringLiteral(
                       "SELECT DS_OPTION FROM OPTIONS WHERE CD_PROFILE = 'VENTAS' AND CD_OPTION = :prmP"),
                   QStringLiteral("MenuConfigAdministrative")),
              QStringList{"Config. Administrative"});
    EXPECT_EQ(LogLines(QDir(FDatabase->Folder()).filePath(QStringLiteral("LogInsertManufacturingData.txt"))),
              QStringList());
    EXPECT_TRUE(
        QFile::exists(QDir(FDatabase->Folder()).filePath(QStringLiteral("LogInsertManufacturingData.txt"))));
}

// The profile is a key the operation needs: without it nothing is written.
TEST_F(ShuttleSystemDatabase, AProfileOperationWithoutProfileIsRefused) {
    const QString request = RequestIn(FDatabase->Folder());
    CreateShuttleFile(request, ConnectionKeys(*FDatabase, QStringLiteral("INSERT_INV_PROFILE_OBSERVER")));
    const TShuttleRunResult result = RunShuttle(request);
    EXPECT_EQ(result.ExitCode, 1);
    // In the request's language.
    EXPECT_TRUE(result.Error.contains(QString::fromUtf8("\"CD_PROFILE\" que necesita la operación")))
        << result.Error.toStdString();
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = 'ERROR'")), 0);
}

// The reports database that the report manager downloads from: built by the program from the
// shipped templates of the request's language into a file of its own, never over another.
TEST(ShuttleCreateReports, BuildsTheCatalogueOfTheLanguageAndNeverOverwrites) {
    for (const QString& language : {QStringLiteral("es_MX"), QStringLiteral("en_GB")}) {
        QTemporaryDir folder;
        const QString request = RequestIn(folder.path());
        CreateShuttleFile(request, EmbeddedRequestKeys(QStringLiteral("CREATE_REPORTS"),
                                                       QStringLiteral("REPORTS"), folder.path(), language));
        const TShuttleRunResult built = RunShuttle(request);
        ASSERT_TRUE(built.Ok) << built.Error.toStdString();
        const QString file = QDir(folder.path()).filePath(QStringLiteral("REPORTS.FDB"));
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(LogLines(QDir(folder.path()).filePath(QStringLiteral("LogCreateReports.txt"))).last(),
                  QStringLiteral("Reports database created"));
        {
            TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
            db.SetDataFolder(folder.path());
            db.SetDatabase(QStringLiteral("REPORTS"));
            db.SetUserName(QStringLiteral("SYSDBA"));
            db.OpenConnection();
            const bool spanish = language.startsWith(QLatin1String("es"));
            EXPECT_EQ(
                Column(db, QStringLiteral("SELECT DS_REPORTGROUP FROM REPORT_GROUPS WHERE CD_REPORTGROUP = "
                                          "'BDG_SLS_DOCUMS'")),
                QStringList{spanish ? QStringLiteral("Presupuestos Venta (Documentos)")
                                    : QStringLiteral("Budgets Sales (Documents)")});
            EXPECT_EQ(Column(db, QStringLiteral("SELECT CD_REPORT FROM REPORTS WHERE CD_REPORTGROUP = "
                                                "'BDG_SLS_DOCUMS' AND REPORT IS NOT NULL")),
                      QStringList{spanish ? QStringLiteral("Presupuesto.fr3") : QStringLiteral("Quote.fr3")});
        }
        const QDateTime written = QFileInfo(file).lastModified();
        CreateShuttleFile(request, EmbeddedRequestKeys(QStringLiteral("CREATE_REPORTS"),
                                                       QStringLiteral("REPORTS"), folder.path(), language));
        const TShuttleRunResult again = RunShuttle(request);
        EXPECT_FALSE(again.Ok);
        EXPECT_TRUE(again.Error.contains(language.startsWith(QLatin1String("es"))
                                             ? QStringLiteral("ya existe")
                                             : QStringLiteral("exists already")))
            << again.Error.toStdString();
        EXPECT_EQ(QFileInfo(file).lastModified(), written);
    }
}
