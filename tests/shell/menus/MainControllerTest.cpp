#include "ControllerMain.h"
#include "Corvelan.Exceptions.h"
#include "InstanceLock.h"
#include "ProgramEnd.h"
#include "QtPrinters.h"
#include "ShellTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString TooShort =
    QStringLiteral("Application file name too short. Impossible determine the type of Application");
const QString Wrong =
    QStringLiteral("Application file name wrong. Impossible determine the type of Application");

QString TypeOf(const QString& AProgram, const TCustomMainController::TPrefixTable& ATable) {
    try {
        return TCustomMainController::ApplicationTypeOf(AProgram, ATable);
    } catch (const Exception& failure) {
        return failure.Message();
    }
}

} // namespace

TEST(MainControllerTest, TheApplicationTypeComesFromTheFirstFiveCharactersOfTheName) {
    struct TCase {
        const char* Program;
        QString Base;
        QString Main;
    };
    const TCase cases[] = {{"/opt/Corvelan", "INVOICING", "INVOICING"},
                           {"/opt/Corvelan.exe", "INVOICING", "INVOICING"},
                           {"/opt/cvAccounts", "ACCOUNTING", "ACCOUNTING"},
                           {"cvTurbo", "MANUFACTURING", "MANUFACTURING"},
                           {"cvTIAx", "TIAPPLICATION", "TIAPPLICATION"},
                           {"cvTest", "INVOICING", "INVOICING"},
                           {"cvStub", "STUB", "STUB"},
                           {"Tessarine", "TESSARINE", Wrong},
                           {"corvelan", Wrong, Wrong},
                           {"/opt/abc", TooShort, TooShort},
                           {"/opt/Corv.exe", TooShort, TooShort}};
    for (const TCase& c : cases) {
        const QString program = QString::fromLatin1(c.Program);
        EXPECT_EQ(TypeOf(program, TCustomMainController::BaseTable()), c.Base) << c.Program;
        EXPECT_EQ(TypeOf(program, TMainController::MainTable()), c.Main) << c.Program;
    }
}

TEST(MainControllerTest, TheMainControllerRefusesWhatItsTableDoesNotKnow) {
    EXPECT_EQ(MessageOf([] { TMainController controller(QStringLiteral("/opt/abc")); }), TooShort);
    EXPECT_EQ(MessageOf([] { TMainController controller(QStringLiteral("/opt/Tessarine")); }), Wrong);
    TMainController controller(QStringLiteral("/opt/Corvelan"));
    EXPECT_EQ(controller.Setup().GetApplicationText(), QStringLiteral("INVOICING"));
}

TEST(MainControllerTest, ASecondProgramOnTheSameFolderIsRefused) {
    QTemporaryDir folder;
    TInstanceLock first(folder.path());
    ASSERT_TRUE(first.TryLock());
    TInstanceLock second(folder.path());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(second.RefusalMessage().contains(folder.path()));
    // In the language of the installation.
    EXPECT_EQ(
        second.RefusalMessage(TLanguageLocation::es_ES),
        QStringLiteral("Corvelan ya está abierto con los datos de «%1». Use esa ventana, o ciérrela antes "
                       "de abrir Corvelan de nuevo.")
            .arg(folder.path()));
    QTemporaryDir other;
    EXPECT_TRUE(TInstanceLock(other.path()).TryLock());
}

// A second configuration whose folder only links to the same database files is the same
// data, whether the links are symbolic or hard: refused, naming the database it meets.
TEST(MainControllerTest, AFolderOfLinksToTheSameDatabasesIsRefused) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard links" : "symbolic links");
        QTemporaryDir root;
        const QDir data(root.filePath(QStringLiteral("data")));
        const QDir links(root.filePath(QStringLiteral("links")));
        ASSERT_TRUE(QDir().mkpath(data.path()) && QDir().mkpath(links.path()));
        for (const QString& name : {QStringLiteral("CORVELAN.FDB"), QStringLiteral("ENT_01.FDB")}) {
            QFile file(data.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const QByteArray from = QFile::encodeName(data.filePath(name));
            const QByteArray to = QFile::encodeName(links.filePath(name));
            ASSERT_EQ(hard ? ::link(from.constData(), to.constData())
                           : ::symlink(from.constData(), to.constData()),
                      0);
        }
        TInstanceLock second(links.path());
        {
            TInstanceLock first(data.path());
            ASSERT_TRUE(first.TryLock());
            EXPECT_FALSE(second.TryLock());
            const QDir named = hard ? links : data;
            EXPECT_TRUE(second.RefusalMessage().contains(named.filePath(QStringLiteral("CORVELAN.FDB"))))
                << second.RefusalMessage().toStdString();
            EXPECT_TRUE(second.RefusalMessage(TLanguageLocation::es_ES)
                            .startsWith(QStringLiteral("Corvelan ya está abierto con la base de datos «%1»")
                                            .arg(named.filePath(QStringLiteral("CORVELAN.FDB")))))
                << second.RefusalMessage(TLanguageLocation::es_ES).toStdString();
            // The refused start holds nothing of its own folder: the first is refused nothing.
            EXPECT_TRUE(TFileLock(links.filePath(QStringLiteral("Corvelan.lock"))).TryLock());
        }
        EXPECT_TRUE(second.TryLock());
        EXPECT_FALSE(TInstanceLock(data.path()).TryLock());
    }
}

// The lock of a database is the file's own, released with the program however it ends: a
// killed holder leaves nothing behind, and another process is refused while it lives.
TEST(MainControllerTest, ADatabaseIsHeldOnlyWhileItsHolderLives) {
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("ENT_01.FDB"));
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        TFileIdentityLock lock(database);
        const char answer = lock.TryLock() == TFileIdentityLock::TResult::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(TFileIdentityLock(database).TryLock(), TFileIdentityLock::TResult::Held);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(TFileIdentityLock(database).TryLock(), TFileIdentityLock::TResult::Taken);
    ::close(ready[0]);
    ::close(ready[1]);
}

namespace {

void WriteLockFile(const QString& AFile, qint64 APid, const QString& AProgram) {
    QFile named(AFile);
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.write(QByteArray::number(APid) + '\n' + AProgram.toUtf8() + '\n' +
                QSysInfo::machineHostName().toUtf8() + '\n');
}

QString ThisProgramName() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
}

} // namespace

// A lock is held only by a living program: a lock file that names another running
// program, or a process that started after the lock was written (a number taken
// again), is no lock, and a killed owner leaves none.
TEST(MainControllerTest, OnlyALivingOwnerHoldsTheLock) {
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Corvelan.lock"));
    WriteLockFile(file, ::getppid(), QStringLiteral("Corvelan"));
    {
        TInstanceLock taken(folder.path());
        EXPECT_TRUE(taken.TryLock());
    }
    EXPECT_FALSE(QFile::exists(file));

    const pid_t later = ::fork();
    ASSERT_GE(later, 0);
    if (later == 0) {
        ::pause();
        ::_exit(0);
    }
    WriteLockFile(file, later, ThisProgramName());
    EXPECT_FALSE(TInstanceLock(folder.path()).TryLock())
        << "an owner of the same name started before its lock";
    {
        QFile named(file);
        ASSERT_TRUE(named.open(QIODevice::ReadWrite));
        ASSERT_TRUE(named.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
    }
    {
        TInstanceLock taken(folder.path());
        EXPECT_TRUE(taken.TryLock()) << "the number now belongs to a process started after the lock";
    }
    ::kill(later, SIGKILL);
    ::waitpid(later, nullptr, 0);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        TFileLock lock(file);
        const char answer = lock.TryLock() ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(TInstanceLock(folder.path()).TryLock());
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    EXPECT_TRUE(TInstanceLock(folder.path()).TryLock());
    ::close(ready[0]);
    ::close(ready[1]);
}
