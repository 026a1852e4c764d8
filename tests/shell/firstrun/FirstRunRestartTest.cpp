// A first run stopped at any moment comes back: the first-run steps run as a program
// of their own (first_run_helper) with the real database program, are killed with
// SIGKILL at chosen moments before, during and after each database build, and started
// again. Every time the next start ends with both databases complete and ENT_01
// registered. An existing database whose build did not complete is offered for
// building again and never registered as it is.
#include "Corvelan.BuildMark.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.Setup.h"
#include "FirstRunCreation.h"
#include "QtPrinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int BuildTimeoutMs = 300000;

// The installation below a home of its own, as the desktop program lays it out.
struct TInstallation {
    QTemporaryDir Home;

    QString Folder() const {
        return QDir(Home.path()).filePath(QStringLiteral(".local/share/Corvelan/INVOICING"));
    }
    QString DataFolder() const { return QDir(Folder()).filePath(QStringLiteral("database")); }
    QString File(const QString& relative) const { return QDir(Folder()).filePath(relative); }
    QString ConfigFile() const { return File(QStringLiteral("Corvelan.CFG")); }

    std::unique_ptr<TDBController> Open(const QString& name) const {
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db->SetDataFolder(DataFolder());
        db->SetDatabase(name);
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->OpenConnection();
        return db;
    }
    QString Value(const QString& database, const QString& sql) const {
        const auto db = Open(database);
        auto query = db->GetQuery({sql});
        query->Open();
        return query->Eof() ? QString() : query->Value(0).toString().trimmed();
    }

    // Both databases built to their end, ENT_01 registered with USER's profile, the
    // configuration written and nothing of the run left over.
    void ExpectComplete() const {
        ASSERT_TRUE(QFile::exists(ConfigFile()));
        EXPECT_FALSE(QFile::exists(ConfigFile() + QStringLiteral(".firstrun")));
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("Shuttle*.INI")}, QDir::Files), QStringList());
        for (const char* name : {"CORVELAN", "ENT_01"})
            EXPECT_TRUE(IsBuildComplete(*Open(QLatin1String(name)))) << name;
        EXPECT_EQ(
            Value(QStringLiteral("CORVELAN"), QStringLiteral("SELECT LIST(CD_ENTERPRISE) FROM ENTERPRISES")),
            QStringLiteral("ENT_01"));
        EXPECT_EQ(
            Value(QStringLiteral("CORVELAN"),
                  QStringLiteral("SELECT CD_PROFILE FROM USER_ENTERPRISES_PROFILES WHERE CD_USER = 'USER' "
                                 "AND CD_ENTERPRISE = 'ENT_01'")),
            QStringLiteral("ADMINISTRADOR"));
    }
};

// One start of the first-run steps. Each start gets a lock folder of its own for the
// engine, as after a reboot: a process killed inside the engine may leave the shared
// memory there locked, and that must never reach other runs or other programs.
class THelperRun {
public:
    THelperRun(const TInstallation& installation, const QString& lockFolder) {
        QDir().mkpath(lockFolder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), installation.Home.path());
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder);
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        Process.setProcessEnvironment(environment);
        Process.start(QStringLiteral(FIRST_RUN_HELPER), QStringList());
        Process.waitForStarted();
    }
    ~THelperRun() { KillAll(); }
    // The run and the database program it started, at once.
    void KillAll() {
        if (Process.state() == QProcess::NotRunning) return;
        ::kill(-pid_t(Process.processId()), SIGKILL);
        Process.waitForFinished(BuildTimeoutMs);
    }

    QProcess Process;
};

// The database program the helper is running, if any.
pid_t ChildOf(qint64 pid) {
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly)) return 0;
    return pid_t(
        QString::fromLatin1(children.readAll()).split(u' ', Qt::SkipEmptyParts).value(0).toLongLong());
}

// The database program the helper runs, waiting for it a while: the first run makes the
// enterprise's file itself and starts the database program on it a moment later.
pid_t DatabaseProgramOf(const QProcess& helper) {
    const QDeadlineTimer limit(10000);
    pid_t program = ChildOf(helper.processId());
    while (program == 0 && helper.state() == QProcess::Running && !limit.hasExpired()) {
        QThread::msleep(5);
        program = ChildOf(helper.processId());
    }
    return program;
}

// Which of the two programs is killed.
enum class TKilled {
    Both,            // the first run and its database program together, as a power loss
    DatabaseProgram, // the database program alone
    FirstRun,        // the first run alone: its database program must not outlive it
};

struct TKillMoment {
    const char* Name;
    const char* Trigger; // a file below the installation folder; its appearance starts the delay
    int DelayMs;
    TKilled Killed;
};

void PrintTo(const TKillMoment& moment, std::ostream* out) {
    *out << moment.Name;
}

class FirstRunRestart : public ::testing::TestWithParam<TKillMoment> {};

TEST_P(FirstRunRestart, TheNextStartCompletesTheInstallation) {
    const TKillMoment& moment = GetParam();
    TInstallation installation;
    const QString trigger = installation.File(QLatin1String(moment.Trigger));
    {
        THelperRun first(installation, installation.Home.filePath(QStringLiteral("lock-first")));
        const QDeadlineTimer limit(BuildTimeoutMs);
        while (!QFile::exists(trigger) && first.Process.state() == QProcess::Running && !limit.hasExpired())
            first.Process.waitForFinished(5);
        ASSERT_TRUE(QFile::exists(trigger)) << "the first run ended before the moment: "
                                            << first.Process.readAllStandardError().toStdString();
        QThread::msleep(moment.DelayMs);
        if (moment.Killed == TKilled::DatabaseProgram) {
            const pid_t program = DatabaseProgramOf(first.Process);
            ASSERT_NE(program, 0) << "no database program was running";
            ::kill(program, SIGKILL);
            ASSERT_TRUE(first.Process.waitForFinished(BuildTimeoutMs));
            EXPECT_EQ(first.Process.exitCode(), 1);
        } else if (moment.Killed == TKilled::FirstRun) {
            const pid_t program = DatabaseProgramOf(first.Process);
            ASSERT_NE(program, 0) << "no database program was running";
            ::kill(pid_t(first.Process.processId()), SIGKILL);
            ASSERT_TRUE(first.Process.waitForFinished(BuildTimeoutMs));
            // It goes with the program that started it.
            const QDeadlineTimer gone(10000);
            while (::kill(program, 0) == 0 && !gone.hasExpired())
                QThread::msleep(10);
            EXPECT_NE(::kill(program, 0), 0) << "the database program outlived the first run";
        } else {
            first.KillAll();
            EXPECT_EQ(first.Process.exitStatus(), QProcess::CrashExit);
        }
    }
    THelperRun next(installation, installation.Home.filePath(QStringLiteral("lock-next")));
    ASSERT_TRUE(next.Process.waitForFinished(BuildTimeoutMs));
    ASSERT_EQ(next.Process.exitCode(), 0) << next.Process.readAllStandardError().toStdString();
    installation.ExpectComplete();
}

const TKillMoment Moments[] = {
    {"BeforeAnyDatabase", "Corvelan.CFG.firstrun", 0, TKilled::Both},
    {"AsTheSystemFileIsCreated", "database/CORVELAN.FDB", 0, TKilled::Both},
    {"DuringTheSystemBuild", "database/CORVELAN.FDB", 700, TKilled::Both},
    {"AfterTheSystemBuild", "database/LogCreateCorvelan.txt", 0, TKilled::Both},
    {"DuringTheEnterpriseBuild", "database/ENT_01.FDB", 200, TKilled::Both},
    {"AfterTheEnterpriseBuild", "database/LogCreateEnterprise.txt", 0, TKilled::Both},
    {"OnlyTheDatabaseProgramDuringTheEnterpriseBuild", "database/ENT_01.FDB", 200, TKilled::DatabaseProgram},
    {"OnlyTheFirstRunDuringTheEnterpriseBuild", "database/ENT_01.FDB", 200, TKilled::FirstRun},
};
INSTANTIATE_TEST_SUITE_P(Moments, FirstRunRestart, ::testing::ValuesIn(Moments),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first-run steps in this program, on an installation whose ENT_01 exists but was
// never built to its end.
// The first run in the installation, asked for both databases.
void PrepareRun(const TInstallation& AInstallation, TSetup& ASetup, TFirstRunRequest& ARequest) {
    ASetup.SetProgramFile(QStringLiteral(PROGRAM_FOLDER "/Corvelan"));
    ASetup.SetApplication(QStringLiteral("INVOICING"));
    ASetup.SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
    ASetup.SetDataFolder(AInstallation.DataFolder());
    ARequest.UserName = QStringLiteral("SYSDBA");
    ARequest.DataFolder = AInstallation.DataFolder();
    ARequest.CreateCORVELAN = true;
    ARequest.CreateENT_01 = true;
}

class FirstRunWithAnIncompleteEnterprise : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareRun(FInstallation, FSetup, FRequest);
        CreateFirebirdDatabase(Enterprise());
        FInstallation.Open(QStringLiteral("ENT_01"))
            ->ExecuteDirect(QStringLiteral("CREATE TABLE CONTROL (A INTEGER)"));
    }
    QString Enterprise() const {
        return QDir(FInstallation.DataFolder()).filePath(QStringLiteral("ENT_01.FDB"));
    }

    TInstallation FInstallation;
    TSetup FSetup;
    TFirstRunRequest FRequest;
};

TEST_F(FirstRunWithAnIncompleteEnterprise, RefusedItStopsAndKeepsTheFileAsItWas) {
    TFirstRunCreation creation(FSetup, FRequest);
    QStringList asked;
    creation.SetOnAskRebuild([&asked](const QString& text) {
        asked << text;
        return false;
    });
    try {
        creation.Execute();
        FAIL() << "an incomplete enterprise was accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("was not built completely and cannot be used")))
            << e.what();
    }
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QDir::toNativeSeparators(Enterprise()))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("build it again"))) << asked[0].toStdString();
    EXPECT_EQ(FInstallation.Value(
                  QStringLiteral("ENT_01"),
                  QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONTROL'")),
              QStringLiteral("1"));
    // What the run made itself is gone: the next start runs the first run again.
    EXPECT_FALSE(QFile::exists(QDir(FInstallation.DataFolder()).filePath(QStringLiteral("CORVELAN.FDB"))));
    EXPECT_FALSE(QFile::exists(FInstallation.ConfigFile()));
    EXPECT_FALSE(TFirstRunCreation::IncompleteRunFound(FSetup));
}

TEST_F(FirstRunWithAnIncompleteEnterprise, AcceptedItIsBuiltAgainAndRegistered) {
    TFirstRunCreation creation(FSetup, FRequest);
    creation.SetOnAskRebuild([](const QString&) { return true; });
    creation.Execute();
    FInstallation.ExpectComplete();
}

// Both databases there and complete: each is kept, and the user is told so in the language
// of the run.
class FirstRunWithCompleteDatabases
    : public ::testing::TestWithParam<std::pair<TLanguageLocation, QStringList>> {
protected:
    void SetUp() override {
        PrepareRun(FInstallation, FSetup, FRequest);
        for (const char* name : {"CORVELAN", "ENT_01"}) {
            CreateFirebirdDatabase(
                QDir(FInstallation.DataFolder()).filePath(QLatin1String(name) + QStringLiteral(".FDB")));
            MarkBuildComplete(*FInstallation.Open(QLatin1String(name)));
        }
    }

    TInstallation FInstallation;
    TSetup FSetup;
    TFirstRunRequest FRequest;
};

TEST_P(FirstRunWithCompleteDatabases, EachIsKeptAndTheUserToldInTheRunsLanguage) {
    FRequest.Language = GetParam().first;
    TFirstRunCreation creation(FSetup, FRequest);
    QStringList shown;
    creation.SetOnShowMessage([&shown](const QString& AText) { shown << AText; });
    try {
        creation.Execute();
    } catch (const Exception&) {
        // An empty system database cannot register the enterprise; the files came first.
    }
    EXPECT_EQ(shown, GetParam().second);
    EXPECT_FALSE(QFile::exists(FInstallation.File(QStringLiteral("database/LogCreateCorvelan.txt"))));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FirstRunWithCompleteDatabases,
    ::testing::Values(
        std::pair{TLanguageLocation::en_GB,
                  QStringList{QStringLiteral("\"Creating CORVELAN\": Corvelan main database file already "
                                             "exists. Not created."),
                              QStringLiteral("\"Creating CORVELAN\": ENT_01 database file already exists. "
                                             "Not created.")}},
        std::pair{TLanguageLocation::es_ES,
                  QStringList{QStringLiteral("«Creando CORVELAN»: el archivo de la base de datos principal "
                                             "de Corvelan ya existe. No se ha creado."),
                              QStringLiteral("«Creando CORVELAN»: el archivo de la base de datos ENT_01 ya "
                                             "existe. No se ha creado.")}}),
    [](const auto& AInfo) {
        return AInfo.param.first == TLanguageLocation::es_ES ? "Castellano" : "English";
    });

} // namespace
