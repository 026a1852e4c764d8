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
#include <functional>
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

// Another process, which ends when the test kills it (End, or the end of the object). The
// function it runs takes a lock there and hands whether it took it to AHolding, which keeps
// the process, and so the lock, until then; Answer is 'y' when it took it, 'n' when not.
using THolding = std::function<void(bool ATook)>;
struct THolder {
    pid_t Pid = -1;
    char Answer = 0;

    ~THolder() { End(); }
    void End() {
        if (Pid <= 0) return;
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        Pid = -1;
    }
};

void StartHolder(THolder& AHolder, const std::function<void(const THolding&)>& AHold) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    AHolder.Pid = ::fork();
    ASSERT_GE(AHolder.Pid, 0);
    if (AHolder.Pid == 0) {
        AHold([&ready](bool ATook) {
            const char answer = ATook ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        });
        ::_exit(0);
    }
    ASSERT_EQ(::read(ready[0], &AHolder.Answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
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
    THolder holder;
    ASSERT_NO_FATAL_FAILURE(StartHolder(holder, [&database](const THolding& AHolding) {
        TFileIdentityLock lock(database);
        AHolding(lock.TryLock() == TFileIdentityLock::TResult::Taken);
    }));
    EXPECT_EQ(holder.Answer, 'y');
    EXPECT_EQ(TFileIdentityLock(database).TryLock(), TFileIdentityLock::TResult::Held);
    holder.End();
    EXPECT_EQ(TFileIdentityLock(database).TryLock(), TFileIdentityLock::TResult::Taken);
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

    THolder later;
    ASSERT_NO_FATAL_FAILURE(StartHolder(later, [](const THolding& AHolding) { AHolding(true); }));
    WriteLockFile(file, later.Pid, ThisProgramName());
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
    later.End();

    THolder owner;
    ASSERT_NO_FATAL_FAILURE(StartHolder(owner, [&file](const THolding& AHolding) {
        TFileLock lock(file);
        AHolding(lock.TryLock());
    }));
    EXPECT_EQ(owner.Answer, 'y');
    EXPECT_FALSE(TInstanceLock(folder.path()).TryLock());
    owner.End();
    EXPECT_TRUE(TInstanceLock(folder.path()).TryLock());
}
