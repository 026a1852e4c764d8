#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.RobustSharedMutexes.h"
#include "Corvelan.Savepoint.h"
#include "EngineFaults.h"
#include "TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(DBController, OpensAndQueriesAnEmbeddedDatabase) {
    TestDatabase database;
    auto query =
        database.DB().GetQuery({QStringLiteral("SELECT 1 AS ONE"), QStringLiteral("FROM RDB$DATABASE")});
    query->Open();
    ASSERT_FALSE(query->Eof());
    EXPECT_EQ(query->AsInteger(QStringLiteral("ONE")), 1);
    EXPECT_TRUE(database.DB().IsConnected());
    EXPECT_TRUE(database.DB().Disconnect());
    EXPECT_FALSE(database.DB().IsConnected());
    database.DB().OpenConnection();
    EXPECT_TRUE(database.DB().IsConnected());
}

TEST(DBController, DatabaseExistsBeforeAndAfterCreation) {
    QTemporaryDir folder;
    TDBController controller(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller.SetDataFolder(folder.path());
    controller.SetDatabase(QStringLiteral("ENT_01"));
    EXPECT_FALSE(controller.DatabaseExists());
    EXPECT_FALSE(controller.DatabaseExists(QStringLiteral("ENT_01")));
    CreateFirebirdDatabase(controller.DatabasePath());
    EXPECT_TRUE(controller.DatabaseExists());
    EXPECT_TRUE(controller.DatabaseExists(QStringLiteral("ENT_01")));
    EXPECT_FALSE(controller.DatabaseExists(QStringLiteral("CORVELAN")));
    EXPECT_THROW(CreateFirebirdDatabase(controller.DatabasePath()), Exception);
}

TEST(DBController, CloneKeepsEverythingButTheName) {
    TestDatabase database;
    database.DB().SetHostName(QStringLiteral("localhost"));
    database.DB().SetPassword(TEncode().Encode(QStringLiteral("s3cret")));
    auto clone = database.DB().Clone(QStringLiteral("CORVELAN"));
    EXPECT_EQ(clone->DataBase(), QStringLiteral("CORVELAN"));
    EXPECT_EQ(clone->DataFolder(), database.DB().DataFolder());
    EXPECT_EQ(clone->HostName(), QStringLiteral("localhost"));
    EXPECT_EQ(clone->UserName(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(TEncode().Decode(clone->GetPassword()), QStringLiteral("s3cret"));
    EXPECT_FALSE(clone->IsConnected());
}

TEST(DBController, PasswordTravelsEncoded) {
    TDBController controller(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller.SetPassword(TEncode().Encode(QStringLiteral("masterkey")));
    EXPECT_EQ(TEncode().Decode(controller.GetPassword()), QStringLiteral("masterkey"));
    controller.SetPassword(QStringLiteral("masterkey")); // equal to the plain text held: unchanged
    EXPECT_EQ(TEncode().Decode(controller.GetPassword()), QStringLiteral("masterkey"));
}

TEST(DBController, EngineSpecificTexts) {
    TDBController firebird(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    TDBController interbase(TDBType::dbtInterbase, TDBSubtype::dbstIBServer);
    TDBController mssql(TDBType::dbtMSSQL, TDBSubtype::dbstNone);
    TDBController sqlite(TDBType::dbtSQLITE, TDBSubtype::dbstNone);
    EXPECT_EQ(firebird.DBFileExtension(), QStringLiteral(".FDB"));
    EXPECT_EQ(interbase.DBFileExtension(), QStringLiteral(".IB"));
    EXPECT_EQ(mssql.DBFileExtension(), QString());
    EXPECT_EQ(firebird.Collate(false), QStringLiteral("COLLATE UTF8, "));
    EXPECT_EQ(firebird.Collate(true), QStringLiteral("COLLATE UTF8  "));
    EXPECT_EQ(mssql.Collate(false), QStringLiteral("COLLATE UNICODE_CI_AI, "));
    EXPECT_EQ(mssql.Collate(true), QStringLiteral("COLLATE UNICODE_CI_AI  "));
    EXPECT_EQ(sqlite.Collate(true), QString());
    EXPECT_EQ(firebird.GetCurrentDBVersion(), QStringLiteral("DB not connected"));
    try {
        interbase.OpenConnection();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Corvelan.DBController: OpenConnection still not implemented"));
    }
    EXPECT_FALSE(interbase.IsConnected());
}

TEST(DBController, CurrentVersionIsTheNewestInstallation) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE INSTALLATION (CD_INSTALLATION INTEGER, VERSION_DB VARCHAR(10))"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO INSTALLATION VALUES (1, '1.00')"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO INSTALLATION VALUES (2, '1.01')"));
    EXPECT_EQ(database.DB().GetCurrentDBVersion(), QStringLiteral("1.01"));
}

TEST(DBController, MissingFileIsToldApartFromOtherFailures) {
    QTemporaryDir folder;
    TDBController controller(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller.SetDataFolder(folder.path());
    controller.SetDatabase(QStringLiteral("NOPE"));
    try {
        controller.OpenConnection();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(FailureOf(e), TDatabaseFailure::FileMissing) << e.what();
        EXPECT_TRUE(IsFirebirdFileMissingError(e.Message())) << e.Message().toStdString();
    }
    EXPECT_FALSE(IsFirebirdFileMissingError(QStringLiteral("Your user name and password are not defined.")));
    EXPECT_FALSE(IsFirebirdFileMissingError(QStringLiteral("Unable to complete network request to host")));
}

TEST(DBController, AServerIsNamedAsTheClientLibraryTakesIt) {
    const struct {
        const char* Typed;
        const char* Host;
    } cases[] = {
        {"server", "server"},
        {" 192.168.1.10/3051 ", "192.168.1.10/3051"},
        {"office-pc:3051", "office-pc/3051"},
        {"office-pc:port", "office-pc:port"},
        {"[::1]:3050", "[::1]:3050"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirebirdServerHost(QString::fromLatin1(c.Typed)), QString::fromLatin1(c.Host)) << c.Typed;
    EXPECT_EQ(FirebirdServerPath(QStringLiteral("office-pc:3051"), QStringLiteral("/srv/CORVELAN.FDB")),
              QStringLiteral("office-pc/3051:/srv/CORVELAN.FDB"));
}

TEST(DBController, TransactionRollsBackUnlessCommitted) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    auto insert = database.DB().GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (:prmA)")});
    {
        TTransaction transaction(database.DB());
        insert->SetParam(QStringLiteral("prmA"), 1);
        insert->ExecSQL();
    }
    {
        TTransaction transaction(database.DB());
        insert->SetParam(QStringLiteral("prmA"), 2);
        insert->ExecSQL();
        transaction.Commit();
    }
    auto count = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) AS N, MAX(A) AS M FROM T")});
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("N")), 1);
    EXPECT_EQ(count->AsInteger(QStringLiteral("M")), 2);
}

// A transaction asked to read committed inside a snapshot is refused, and the snapshot
// goes on; every other one asked for inside a running one joins it.
TEST(DBController, ATransactionAskedToReadCommittedInsideASnapshotIsRefused) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    auto insert = db.GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (1)")});
    const struct {
        TIsolation Outer;
        TIsolation Inner;
        bool Joins;
    } cases[] = {{TIsolation::Snapshot, TIsolation::Snapshot, true},
                 {TIsolation::Snapshot, TIsolation::ReadCommitted, false},
                 {TIsolation::ReadCommitted, TIsolation::ReadCommitted, true},
                 {TIsolation::ReadCommitted, TIsolation::Snapshot, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Outer) * 10 + static_cast<int>(c.Inner));
        TTransaction outer(db, c.Outer);
        if (c.Joins) {
            TTransaction inner(db, c.Inner);
            insert->ExecSQL();
            // The inner commit leaves the decision to the outer one.
            inner.Commit();
            EXPECT_TRUE(db.InTransaction());
        } else {
            EXPECT_THROW(TTransaction(db, c.Inner), Exception);
            EXPECT_TRUE(db.InTransaction());
            insert->ExecSQL();
        }
        outer.Commit();
    }
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM T")), 4);
    // Each transaction starts as it asks, whatever the one before it was.
    for (const TIsolation before : {TIsolation::ReadCommitted, TIsolation::Snapshot}) {
        TTransaction first(db, before);
        first.Commit();
        TTransaction second(db, TIsolation::Snapshot);
        EXPECT_THROW(TTransaction(db, TIsolation::ReadCommitted), Exception);
    }
}

TEST(DBController, ASavepointUndoesOnlyWhatFollowedItUnlessReleased) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    EXPECT_THROW(TSavepoint(db, QStringLiteral("OUTSIDE")), Exception);
    auto insert = db.GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (:prmA)")});
    const auto add = [&](int value) {
        insert->SetParam(QStringLiteral("prmA"), value);
        insert->ExecSQL();
    };
    {
        TTransaction transaction(db);
        add(1);
        {
            TSavepoint undone(db, QStringLiteral("UNDONE"));
            add(2);
        }
        {
            TSavepoint kept(db, QStringLiteral("KEPT"));
            add(3);
            kept.Release();
        }
        // A failed statement behind a savepoint leaves the transaction usable.
        try {
            TSavepoint failing(db, QStringLiteral("FAILING"));
            add(4);
            db.ExecuteDirect(QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (1)"));
            failing.Release();
        } catch (const EDatabaseError&) {
        }
        EXPECT_TRUE(db.InTransaction());
        add(5);
        transaction.Commit();
    }
    auto rows = db.GetQuery({QStringLiteral("SELECT LIST(A, ',') AS L FROM (SELECT A FROM T ORDER BY A)")});
    rows->Open();
    EXPECT_EQ(rows->AsString(QStringLiteral("L")), QStringLiteral("1,3,5"));
}

// Documents worked in groups: a failed document leaves nothing, the others stay; what a
// group holds is seen by another connection only once its group is committed (every two
// documents here), and a group left open is rolled back.
TEST(DBController, AGroupedTransactionCommitsGroupsOfDocumentsAndUndoesTheFailedOnes) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    auto other = database.OpenController();
    const auto stored = [&other] {
        auto rows =
            other->GetQuery({QStringLiteral("SELECT LIST(A, ',') AS L FROM (SELECT A FROM T ORDER BY A)")});
        rows->Open();
        return rows->AsString(QStringLiteral("L"));
    };
    auto insert = db.GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (:prmA)")});
    const auto add = [&](int value) {
        insert->SetParam(QStringLiteral("prmA"), value);
        insert->ExecSQL();
    };
    {
        TGroupedTransaction documents(db, 2, 60000);
        // The second document writes, then fails: its row goes.
        EXPECT_TRUE(documents.Run([&] { return add(1), true; }));
        EXPECT_FALSE(documents.Run([&] { return add(2), false; }));
        EXPECT_EQ(stored(), QString());
        EXPECT_TRUE(documents.CommitWhenDue());
        EXPECT_EQ(stored(), QStringLiteral("1"));
        EXPECT_TRUE(documents.Run([&] { return add(3), true; }));
        EXPECT_THROW(documents.Run([&]() -> bool {
            add(4);
            throw Exception(QStringLiteral("refused"));
        }),
                     Exception);
        EXPECT_TRUE(documents.CommitWhenDue());
        EXPECT_EQ(stored(), QStringLiteral("1,3"));
        EXPECT_FALSE(documents.CommitWhenDue());
        EXPECT_TRUE(documents.Run([&] { return add(5), true; }));
        EXPECT_FALSE(documents.CommitWhenDue());
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(stored(), QStringLiteral("1,3"));
}

TEST(DBController, TwoProcessesHoldOneDatabase) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    ASSERT_TRUE(database.DB().IsConnected());

    QProcess helper;
    helper.start(QStringLiteral(ATTACH_HELPER), {database.Path()});
    ASSERT_TRUE(helper.waitForFinished(30000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();

    auto count = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) AS N FROM T")});
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("N")), 2);
}

// A program killed while it holds the lock table's mutex: the program attached before
// and a program that attaches afterwards both go on (they waited for ever when the
// mutex was an ordinary one). Each survivor gets a minute; it needs a second or two.
TEST(DBController, ProgramsGoOnAfterOneIsKilledHoldingTheLockTable) {
    EXPECT_TRUE(RobustSharedMutexes::Active());
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    database.DB().Disconnect();
    const auto stop = [](QProcess& process) {
        process.kill();
        process.waitForFinished();
    };

    QProcess before;
    before.start(QStringLiteral(ATTACH_HELPER), {database.Path(), QStringLiteral("--wait")});
    ASSERT_TRUE(before.waitForReadyRead(30000));
    ASSERT_EQ(before.readLine().trimmed(), "attached");

    QProcess killed;
    killed.start(QStringLiteral(ATTACH_HELPER), {database.Path(), QStringLiteral("--die")});
    ASSERT_TRUE(killed.waitForFinished(30000));
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << "exit code " << killed.exitCode();

    before.write("\n");
    const bool beforeEnded = before.waitForFinished(60000);
    if (!beforeEnded) stop(before);
    EXPECT_TRUE(beforeEnded) << "the program attached before the kill waits for ever";
    EXPECT_EQ(before.exitCode(), 0) << before.readAllStandardError().toStdString();

    QProcess after;
    after.start(QStringLiteral(ATTACH_HELPER), {database.Path()});
    const bool afterEnded = after.waitForFinished(60000);
    if (!afterEnded) stop(after);
    EXPECT_TRUE(afterEnded) << "a program attaching after the kill waits for ever";
    EXPECT_EQ(after.exitCode(), 0) << after.readAllStandardError().toStdString();

    database.DB().OpenConnection();
    auto count = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) AS N FROM T")});
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("N")), 2);
}

// A root made by an earlier version takes this version's settings.
TEST(FirebirdEnvironment, ARootGetsTheProgramsSettings) {
    QTemporaryDir root;
    QFile old(QDir(root.path()).filePath(QStringLiteral("firebird.conf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ServerMode = SuperClassic\n");
    old.close();
    FirebirdEnvironment::BuildRoot(root.path());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("DeadlockTimeout = 1"));
    EXPECT_TRUE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("plugins"))));
}

namespace {

// A commit trigger that refuses the commit of a transaction that asked for it.
void RefuseCommitsOnRequest(TDBController& ADB) {
    ADB.ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_NO_COMMIT 'commit refused'"));
    ADB.ExecuteDirect(QStringLiteral("CREATE TRIGGER T_NO_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                     "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'REFUSE') = '1') "
                                     "THEN EXCEPTION E_NO_COMMIT; END"));
}

} // namespace

// A commit the engine refuses (here a commit trigger) is rolled back: no transaction
// stays open, nothing is stored, and the error carries the engine's code.
TEST(DBController, ARefusedCommitRollsBackAndRaisesTheEnginesCode) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    RefuseCommitsOnRequest(db);
    const auto openTransactions = [&db] {
        auto query = db.GetQuery({QStringLiteral("SELECT COUNT(*) AS N FROM MON$TRANSACTIONS"),
                                  QStringLiteral("WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")});
        query->Open();
        return query->AsInteger(QStringLiteral("N"));
    };
    const qint64 idle = openTransactions(); // the counting query's own
    {
        TTransaction transaction(db);
        db.GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (1)")})->ExecSQL();
        db.GetQuery({QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUSE', '1') "
                                    "FROM RDB$DATABASE")})
            ->Open();
        try {
            transaction.Commit();
            FAIL() << "the commit was not refused";
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.NativeCode().isEmpty());
            EXPECT_TRUE(e.Message().contains(QStringLiteral("commit refused"))) << e.what();
        }
        EXPECT_FALSE(db.InTransaction());
    }
    EXPECT_EQ(openTransactions(), idle);
    auto count = db.GetQuery({QStringLiteral("SELECT COUNT(*) AS N FROM T")});
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("N")), 0);
    TTransaction again(db);
    db.GetQuery({QStringLiteral("INSERT INTO T (A) VALUES (2)")})->ExecSQL();
    EXPECT_NO_THROW(again.Commit());
}

// Statements given a time on several connections at once: each one that waits on a lock
// past its own time gives up alone, those that end in time are never cancelled, and after a
// cancel the connection's next statement runs whole.
TEST(DBController, EachTimedStatementGivesUpAtItsOwnTimeAlone) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE COUNTER (K INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
    db.GetQuery({QStringLiteral("INSERT INTO COUNTER (K, N) VALUES (1, 0)")})->ExecSQL();
    db.GetQuery({QStringLiteral("INSERT INTO COUNTER (K, N) VALUES (2, 0)")})->ExecSQL();
    const auto lockRow = [](TDBController& AConnection, int AKey) {
        AConnection.GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = %1 WITH LOCK").arg(AKey)})
            ->Open();
    };
    TTransaction holder(db);
    lockRow(db, 1);

    // Two wait on the held row with their own times, one reads the free row meanwhile; each
    // on a connection of its own thread, which then reads the free row again after its cancel.
    struct TOutcome {
        bool TimedOut = false;
        qint64 Ms = 0;
        int ReadAfter = 0;
    };
    const int times[] = {400, 1200, 300};
    std::vector<TOutcome> outcomes(std::size(times));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < outcomes.size(); ++i)
        threads.emplace_back([&, i] {
            const auto other = database.NewController();
            other->OpenConnection();
            TTransaction transaction(*other, TIsolation::ReadCommitted);
            QElapsedTimer clock;
            clock.start();
            try {
                other->RunWithTimeout(times[i], [&] { lockRow(*other, i == 2 ? 2 : 1); });
            } catch (const ELockWaitTimeout&) {
                outcomes[i].TimedOut = true;
            }
            outcomes[i].Ms = clock.elapsed();
            try {
                for (int k = 0; k < 20; ++k) {
                    other->RunWithTimeout(300, [&] {
                        other->GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = 2")})->Open();
                    });
                    ++outcomes[i].ReadAfter;
                }
            } catch (const Exception&) {
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(outcomes[0].TimedOut);
    EXPECT_TRUE(outcomes[1].TimedOut);
    EXPECT_FALSE(outcomes[2].TimedOut);
    EXPECT_GE(outcomes[0].Ms, 400);
    EXPECT_LT(outcomes[0].Ms + 300, outcomes[1].Ms);
    EXPECT_GE(outcomes[1].Ms, 1200);
    for (const TOutcome& outcome : outcomes)
        EXPECT_EQ(outcome.ReadAfter, 20);
    holder.Commit();

    // Among many statements that end in time, no cancel is left over to end a later one:
    // each connection runs them for longer than their time.
    std::vector<std::unique_ptr<TDBController>> others;
    for (int i = 0; i < 3; ++i) {
        others.push_back(database.NewController());
        others.back()->OpenConnection();
    }
    for (std::unique_ptr<TDBController>& other : others) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; clock.elapsed() < 700; ++i) {
            TTransaction transaction(*other, TIsolation::ReadCommitted);
            EXPECT_NO_THROW(other->RunWithTimeout(300, [&] { lockRow(*other, 1 + i % 2); }));
            transaction.Commit();
        }
        auto count = other->GetQuery({QStringLiteral("SELECT COUNT(*) FROM COUNTER")});
        count->Open();
        EXPECT_EQ(count->Value(0).toInt(), 2);
    }
}

// A full disk can make the engine refuse the rollback of a refused commit. The
// transaction it kept would hold the row it locked (a series' counter) until the program
// ended: the connection opens anew and ends the former attachment, so the next save on it
// and on any other connection goes on at once.
TEST(DBController, AConnectionIsCleanAfterARefusedRollback) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE COUNTER (K INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
    RefuseCommitsOnRequest(db);
    db.GetQuery({QStringLiteral("INSERT INTO COUNTER (K, N) VALUES (1, 0)")})->ExecSQL();
    const auto countUp = [](TDBController& AConnection, bool ARefuse) {
        TTransaction transaction(AConnection);
        AConnection.RunWithTimeout(3000, [&] {
            AConnection.GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = 1 WITH LOCK")})->Open();
        });
        AConnection.GetQuery({QStringLiteral("UPDATE COUNTER SET N = N + 1 WHERE K = 1")})->ExecSQL();
        if (ARefuse)
            AConnection
                .GetQuery({QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUSE', '1') "
                                          "FROM RDB$DATABASE")})
                ->Open();
        transaction.Commit();
    };
    EngineFaults::RefuseRollbacks(true);
    EXPECT_THROW(countUp(db, true), EDatabaseError);
    EngineFaults::RefuseRollbacks(false);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_TRUE(db.IsConnected());

    auto other = database.NewController();
    other->OpenConnection();
    EXPECT_NO_THROW(countUp(*other, false));
    EXPECT_NO_THROW(countUp(db, false));
    auto count = db.GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = 1")});
    count->Open();
    EXPECT_EQ(count->Value(0).toInt(), 2);
}

// A read-committed write that waits for a row another connection holds locks it as soon
// as the other commits, and sees what the other wrote: it does not fail and start again
// behind a connection that locks the row again at once (a series' counter, saves in a
// loop). A snapshot still fails there, as the bulk tools' checked writes need.
TEST(DBController, ALockedReadThatWaitedGetsTheRowOnceItsHolderCommitsUnlessInASnapshot) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE COUNTER (K INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
    db.GetQuery({QStringLiteral("INSERT INTO COUNTER (K, N) VALUES (1, 0)")})->ExecSQL();
    const auto lockAndRead = [](TDBController& AConnection) {
        auto lock = AConnection.GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = 1 WITH LOCK")});
        AConnection.RunWithTimeout(10000, [&] { lock->Open(); });
        return lock->Value(0).toInt();
    };
    const auto countUp = [](TDBController& AConnection) {
        AConnection.GetQuery({QStringLiteral("UPDATE COUNTER SET N = N + 1 WHERE K = 1")})->ExecSQL();
    };
    const auto stored = [&db] {
        auto count = db.GetQuery({QStringLiteral("SELECT N FROM COUNTER WHERE K = 1")});
        count->Open();
        return count->Value(0).toInt();
    };
    // What the other connection saw of the row, or why it failed.
    struct TWaited {
        int Seen = -1;
        bool Conflict = false;
        QString Failure;
    };
    // Counts up while another connection waits for the row in a transaction of AIsolation
    // that counts up too.
    const auto countUpWhileAnotherWaits = [&](TIsolation AIsolation) {
        TTransaction holder(db);
        lockAndRead(db);
        countUp(db);
        TWaited waited;
        std::thread waiter([&] {
            try {
                auto other = database.NewController();
                other->OpenConnection();
                TTransaction transaction(*other, AIsolation);
                waited.Seen = lockAndRead(*other);
                countUp(*other);
                transaction.Commit();
            } catch (const EDatabaseError& e) {
                waited.Conflict = e.IsLockConflict();
                waited.Failure = e.Message();
            } catch (const Exception& e) {
                waited.Failure = e.Message();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.Commit();
        waiter.join();
        return waited;
    };

    const TWaited readCommitted = countUpWhileAnotherWaits(TIsolation::ReadCommitted);
    EXPECT_TRUE(readCommitted.Failure.isEmpty()) << readCommitted.Failure.toStdString();
    EXPECT_EQ(readCommitted.Seen, 1);
    EXPECT_EQ(stored(), 2);

    const TWaited snapshot = countUpWhileAnotherWaits(TIsolation::Snapshot);
    EXPECT_FALSE(snapshot.Failure.isEmpty());
    EXPECT_TRUE(snapshot.Conflict);
    EXPECT_EQ(stored(), 3);
}

// However the engine words it (not a database, a missing character set, a short read),
// a damaged file is named and called damaged.
namespace {

// A database of two tables of one row each, the first one then damaged.
void TwoTablesOneDamaged(TestDatabase& ADatabase) {
    for (const char* table : {"SPOILED", "SOUND"}) {
        ADatabase.Exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER)").arg(QLatin1String(table)));
        ADatabase.Exec(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(QLatin1String(table)));
    }
    DamageTable(ADatabase, QStringLiteral("SPOILED"));
}

// Whether a write of each kind is refused as one on a damaged database.
void ExpectNoWrite(TestDatabase& ADatabase) {
    EXPECT_THROW(ADatabase.Exec(QStringLiteral("INSERT INTO SOUND VALUES (2)")), EDatabaseDamaged);
    EXPECT_THROW(TTransaction transaction(ADatabase.DB()), EDatabaseDamaged);
    EXPECT_THROW(ADatabase.DB().ExecuteDirect(QStringLiteral("DROP TABLE SOUND")), EDatabaseDamaged);
    EXPECT_EQ(ADatabase.Count(QStringLiteral("SELECT COUNT(*) FROM SOUND")), 1);
}

} // namespace

// A page the engine cannot trust, read by a statement, is said as the database being
// damaged, in the program's language, naming the file and what to do; from then on
// nothing is written into it, while what can still be read is.
TEST(DBController, ADamagedPageReadIsSaidAndNothingIsWrittenAfterwards) {
    TestDatabase database;
    TwoTablesOneDamaged(database);
    SetMessagesLanguage(TLanguageLocation::es_ES);
    try {
        database.Count(QStringLiteral("SELECT COUNT(*) FROM SPOILED"));
        ADD_FAILURE() << "read";
    } catch (const EDatabaseDamaged& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("La base de datos «%1» está dañada: ")
                                               .arg(QDir::toNativeSeparators(database.Path()))))
            << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("restaure el archivo desde una copia de seguridad")))
            << e.what();
    }
    SetMessagesLanguage(TLanguageLocation::en_GB);
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM SOUND")), 1);
    ExpectNoWrite(database);
}

// Damage no statement has read yet is found by the engine's validation, which a program
// runs before it writes: the database is then refused the same way.
TEST(DBController, TheEnginesValidationFindsDamageNoStatementRead) {
    TestDatabase sound;
    sound.Exec(QStringLiteral("CREATE TABLE SOUND (ID INTEGER)"));
    EXPECT_NO_THROW(sound.DB().RefuseIfDamaged());
    TestDatabase database;
    TwoTablesOneDamaged(database);
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM SOUND")), 1);
    try {
        database.DB().RefuseIfDamaged();
        ADD_FAILURE() << "found sound";
    } catch (const EDatabaseDamaged& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The database \"%1\" is damaged: ")
                                               .arg(QDir::toNativeSeparators(database.Path()))))
            << e.what();
    }
    ExpectNoWrite(database);
}

// The desktop program's validation runs while the user works: a damage found is told on
// the program's thread, and from then on nothing is written; a sound database is told
// nothing.
TEST(DBController, AValidationOnAThreadOfItsOwnMarksADamagedDatabase) {
    TestDatabase sound;
    sound.Exec(QStringLiteral("CREATE TABLE SOUND (ID INTEGER)"));
    TestDatabase database;
    TwoTablesOneDamaged(database);
    for (TestDatabase* checked : {&sound, &database}) {
        QStringList told;
        TBackgroundValidation validation(checked->DB().DamageName(), checked->DB().Validation());
        QObject::connect(&validation, &TBackgroundValidation::Damaged,
                         [&told](const QString& AMessage) { told << AMessage; });
        QEventLoop loop;
        QObject::connect(&validation, &TBackgroundValidation::Finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (checked == &sound) {
            EXPECT_EQ(told, QStringList());
            sound.Exec(QStringLiteral("INSERT INTO SOUND VALUES (1)"));
            continue;
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The database \"%1\" is damaged: ")
                                           .arg(QDir::toNativeSeparators(database.Path()))));
        ExpectNoWrite(database);
    }
}

TEST(DBController, ADamagedDatabaseIsNamedAndCalledDamaged) {
    struct TCase {
        const char* Name;
        std::function<void(QByteArray&)> Spoil;
    };
    const TCase cases[] = {
        {"random bytes", [](QByteArray& ABytes) { ABytes = QByteArray(ABytes.size(), '\x5A'); }},
        {"empty", [](QByteArray& ABytes) { ABytes.clear(); }},
        {"cut in half", [](QByteArray& ABytes) { ABytes.truncate(ABytes.size() / 2); }},
        {"system pages wiped",
         [](QByteArray& ABytes) { std::fill(ABytes.begin() + 16384, ABytes.begin() + 65536, '\0'); }},
    };
    for (const TCase& c : cases) {
        TestDatabase database;
        const QString path = database.DB().DatabasePath();
        database.DB().Disconnect();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        c.Spoil(bytes);
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();
        auto db = database.NewController();
        try {
            db->OpenConnection();
            ADD_FAILURE() << c.Name << ": opened";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(path)) &&
                        e.Message().contains("is damaged"))
                << c.Name << ": " << e.what();
        }
    }
}
