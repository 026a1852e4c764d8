// The programs run where they are installed: `cmake --install` into a temporary
// prefix, then both programs started from there for a user with a clean home and no
// Firebird root given, as on a fresh machine.
#include "Corvelan.BuildMark.h"
#include "Corvelan.DBController.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.RobustSharedMutexes.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The engine's shared memory goes into the home too: the desktop program is stopped
// with a signal at the end.
QProcessEnvironment CleanHome(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FIREBIRD"));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), QDir(home).filePath(QStringLiteral("lock")));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString OwnFirebirdRoot(const QString& home) {
    return QDir(home).filePath(QStringLiteral(".local/share/Corvelan/firebird/firebird.conf"));
}

class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FPrefix = std::make_unique<QTemporaryDir>();
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER), QStringLiteral("--prefix"),
                       FPrefix->path()});
        ASSERT_TRUE(install.waitForFinished(300000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { FPrefix.reset(); }
    static QString Program(const char* name) {
        return QDir(FPrefix->path()).filePath(QStringLiteral("bin/") + QLatin1String(name));
    }

    static std::unique_ptr<QTemporaryDir> FPrefix;
    QTemporaryDir FHome;
};

std::unique_ptr<QTemporaryDir> InstalledTree::FPrefix;

// Both programs give the engine's library their own, robust, mutex functions: a program
// killed inside the engine then stops no other program on the database.
TEST_F(InstalledTree, BothProgramsLendTheEngineRobustMutexes) {
    for (const char* name : {"Corvelan", "CorvelanDBShuttle"}) {
        QProcess symbols;
        symbols.start(QStringLiteral("nm"),
                      {QStringLiteral("-D"), QStringLiteral("--defined-only"), Program(name)});
        ASSERT_TRUE(symbols.waitForFinished(60000));
        const QString table = QString::fromLatin1(symbols.readAllStandardOutput());
        for (const QString& function : RobustSharedMutexes::FunctionNames())
            EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral(" T %1\\n").arg(function))))
                << name << " does not export " << function.toStdString();
    }
}

TEST_F(InstalledTree, TheDatabaseProgramBuildsASystemDatabase) {
    const QString data = QDir(FHome.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    CreateFirebirdDatabase(QDir(data).filePath(QStringLiteral("CORVELAN.FDB")));
    const QString request = QDir(data).filePath(QStringLiteral("Shuttle.INI"));
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(QStringLiteral("CREATE_CORVELAN"), QStringLiteral("CORVELAN"), data,
                                          QStringLiteral("en_GB")));
    QProcess program;
    program.setProcessEnvironment(CleanHome(FHome.path()));
    program.start(Program("CorvelanDBShuttle"), {request});
    ASSERT_TRUE(program.waitForFinished(300000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(OwnFirebirdRoot(FHome.path())));
    TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    db.SetDataFolder(data);
    db.SetDatabase(QStringLiteral("CORVELAN"));
    db.SetUserName(QStringLiteral("SYSDBA"));
    db.OpenConnection();
    EXPECT_TRUE(IsBuildComplete(db));
}

// On a clean home the desktop program opens the first run and waits there for the user.
TEST_F(InstalledTree, TheDesktopProgramStartsTheFirstRun) {
    QProcess program;
    program.setProcessEnvironment(CleanHome(FHome.path()));
    program.start(Program("Corvelan"), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(8000);
    const QByteArray errors = program.readAllStandardError();
    if (!ended) {
        program.terminate();
        if (!program.waitForFinished(10000)) program.kill();
        program.waitForFinished();
    }
    EXPECT_FALSE(ended) << "exit code " << program.exitCode() << ": " << errors.toStdString();
    EXPECT_FALSE(errors.contains("firebird.conf")) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(OwnFirebirdRoot(FHome.path())));
}

} // namespace
