// A Firebird server that goes away in the middle of a transaction: the failure is said in
// the program's language, and nothing of the transaction is stored.
#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "FirebirdServer.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

qint64 Rows(TDBController& db) {
    const auto query = BoundQuery(db, QStringLiteral("SELECT COUNT(*) FROM QUOTES"));
    query->Open();
    return query->Value(0).toLongLong();
}

} // namespace

TEST(ServerLoss, AWriteCutOffByTheServerGoingAwayIsSaidInTheUsersLanguageAndStoresNothing) {
    const QString reason = TFirebirdServer::UnavailableReason();
    if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
    // A server of its own: this one goes away.
    TFirebirdServer server;
    auto database = std::make_unique<TestDatabase>(QStringLiteral("LOSS"), QString(), server.Access());
    database->Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(20))"));
    SetDatabaseFailureLanguage([] { return TLanguageLocation::es_ES; });
    const auto speaksEnglishAgain = qScopeGuard([] { SetDatabaseFailureLanguage({}); });
    QString failure;
    {
        const std::unique_ptr<TDBController> workstation = database->OpenController();
        try {
            TTransaction save(*workstation);
            ExecOn(*workstation, QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'header')"));
            ASSERT_TRUE(server.Kill());
            ExecOn(*workstation, QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (2, 'line')"));
            save.Commit();
        } catch (const Exception& e) {
            failure = e.Message();
        }
    }
    EXPECT_TRUE(
        failure.startsWith(QStringLiteral("Se perdió la conexión con el servidor de la base de datos: lo "
                                          "que se estaba haciendo no se completó.")))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("(La base de datos dijo: "))) << failure.toStdString();

    // Back again, the server holds nothing of the cut transaction, and takes the next one.
    ASSERT_TRUE(server.Restart());
    const std::unique_ptr<TDBController> next = database->OpenController();
    EXPECT_EQ(Rows(*next), 0);
    {
        TTransaction save(*next);
        ExecOn(*next, QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'header')"));
        save.Commit();
    }
    EXPECT_EQ(Rows(*next), 1);
}

// What a failure means for the user, for the engine texts a user can act on.
TEST(ServerLoss, TheFailuresAUserCanMendAreSaidInHisLanguage) {
    struct TCase {
        const char* Engine;
        const char* Spanish;
        const char* English;
    };
    const TCase cases[] = {
        {"Error reading data from the connection.",
         "Se perdió la conexión con el servidor de la base de datos office",
         "The connection with the database server office was lost"},
        {"Error writing data to the connection.", "Se perdió la conexión", "The connection with"},
        {"connection shutdown", "Se perdió la conexión", "The connection with"},
        {"Unable to complete network request to host \"office\".\n-Failed to establish a connection.",
         "El servidor de la base de datos office no responde", "The database server office does not answer"},
        {"Your user name and password are not defined. Ask your database administrator",
         "El servidor de la base de datos office rechazó el usuario o la contraseña",
         "The database server office refused the user or the password"},
        {"I/O error during \"open\" operation for file \"/srv/ENT_01.FDB\"\n-Error while trying to open "
         "file\n"
         "-No such file or directory",
         "La base de datos no está", "The database is not there"},
    };
    for (const TCase& c : cases) {
        const QString engine = QString::fromUtf8(c.Engine);
        const QString spanish =
            DatabaseFailureText(TLanguageLocation::es_ES, engine, QStringLiteral("office"));
        EXPECT_TRUE(spanish.startsWith(QString::fromUtf8(c.Spanish))) << spanish.toStdString();
        EXPECT_TRUE(spanish.endsWith(QStringLiteral("(La base de datos dijo: ") + engine + u')'))
            << spanish.toStdString();
        const QString english =
            DatabaseFailureText(TLanguageLocation::en_GB, engine, QStringLiteral("office"));
        EXPECT_TRUE(english.startsWith(QString::fromUtf8(c.English))) << english.toStdString();
        // Said once, however often it passes through.
        EXPECT_EQ(DatabaseFailureText(TLanguageLocation::es_ES, spanish, QStringLiteral("office")), spanish);
    }
    EXPECT_EQ(DatabaseFailureText(TLanguageLocation::es_ES, QStringLiteral("violation of PRIMARY KEY")),
              QStringLiteral("violation of PRIMARY KEY"));
    // Until the program tells its language, the layer keeps the engine's words.
    EXPECT_EQ(EngineFailureText(QStringLiteral("connection shutdown"), TDatabaseFailure::ConnectionLost),
              QStringLiteral("connection shutdown"));
}

namespace {

// What the connection's opening raised, and its text.
std::optional<std::pair<TDatabaseFailure, std::string>> OpenFailure(TDBController& ADB) {
    try {
        ADB.OpenConnection();
    } catch (const EDatabaseError& e) {
        return std::make_pair(FailureOf(e), std::string(e.what()));
    }
    return std::nullopt;
}

} // namespace

// The failures of a server told by the engine's codes: a refused login, a port nobody
// answers on, a file the server does not find.
TEST(ServerLoss, TheServersFailuresAreToldByTheirCodes) {
    const QString reason = TFirebirdServer::UnavailableReason();
    if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
    TFirebirdServer& server = TFirebirdServer::Shared();
    TestDatabase database(QStringLiteral("CODES"), QString(), server.Access());
    struct TCase {
        const char* Name;
        std::function<void(TDBController&)> Spoil;
        TDatabaseFailure Expected;
    };
    const TCase cases[] = {
        {"a wrong password",
         [](TDBController& ADB) { ADB.SetPassword(TEncode().Encode(QStringLiteral("corrupt"))); },
         TDatabaseFailure::LoginRefused},
        {"no server on the port",
         [&](TDBController& ADB) { ADB.SetHostName(QStringLiteral("127.0.0.1/%1").arg(server.Port() + 1)); },
         TDatabaseFailure::ServerUnreachable},
        {"a file that is not there",
         [](TDBController& ADB) { ADB.SetDatabase(QStringLiteral("DAMAGED_CHECKSUM")); },
         TDatabaseFailure::FileMissing},
    };
    for (const TCase& c : cases) {
        const std::unique_ptr<TDBController> db = database.NewController();
        c.Spoil(*db);
        const auto failure = OpenFailure(*db);
        ASSERT_TRUE(failure.has_value()) << c.Name;
        EXPECT_EQ(failure->first, c.Expected) << c.Name << ": " << failure->second;
        EXPECT_FALSE(IsMarkedDamaged(db->DamageName())) << c.Name;
    }
}

// The server stops in the middle of an edit: the save is refused with the whole message,
// nothing half is stored, and once the server answers again the same connection saves
// the document the user kept on the screen.
TEST(ServerLoss, OnceTheServerIsBackTheProgramConnectsAgainAndTheEditIsSaved) {
    const QString reason = TFirebirdServer::UnavailableReason();
    if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
    TFirebirdServer server;
    TestDatabase database(QStringLiteral("BACK"), QString(), server.Access());
    database.Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(20))"));
    database.Exec(QStringLiteral("CREATE TABLE LINES (ID INTEGER NOT NULL, TEXT VARCHAR(20))"));
    database.Exec(QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'first')"));
    SetDatabaseFailureLanguage([] { return TLanguageLocation::es_ES; });
    const auto speaksEnglishAgain = qScopeGuard([] { SetDatabaseFailureLanguage({}); });
    const std::unique_ptr<TDBController> workstation = database.OpenController();
    // The edit: read, then changed on the screen while the server goes away.
    EXPECT_EQ(Rows(*workstation), 1);
    ASSERT_TRUE(server.Stop());
    const auto save = [&] {
        TTransaction transaction(*workstation);
        ExecOn(*workstation, QStringLiteral("UPDATE QUOTES SET TEXT = 'edited' WHERE ID = 1"));
        ExecOn(*workstation, QStringLiteral("INSERT INTO LINES (ID, TEXT) VALUES (1, 'line')"));
        transaction.Commit();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            save();
            FAIL() << "saved without a server";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(FailureOf(e), TDatabaseFailure::ConnectionLost) << e.what();
            const QString meaning =
                DatabaseFailureMeaning(TLanguageLocation::es_ES, TDatabaseFailure::ConnectionLost);
            EXPECT_TRUE(e.Message().startsWith(meaning)) << e.what();
            EXPECT_GT(e.Message().size(), 250) << e.what();
        }
    }
    ASSERT_TRUE(server.Restart());
    EXPECT_NO_THROW(save());
    const std::unique_ptr<TDBController> check = database.OpenController();
    const auto text = BoundQuery(*check, QStringLiteral("SELECT TEXT FROM QUOTES"));
    text->Open();
    EXPECT_EQ(text->Value(0).toString(), QStringLiteral("edited"));
    EXPECT_EQ(Rows(*check), 1);
    const auto lines = BoundQuery(*check, QStringLiteral("SELECT COUNT(*) FROM LINES"));
    lines->Open();
    EXPECT_EQ(lines->Value(0).toLongLong(), 1);
}

namespace {

qint64 AttachmentsOn(TDBController& ADB) {
    const auto query = BoundQuery(
        ADB,
        QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                       "AND MON$REMOTE_PROTOCOL IS NOT NULL"));
    query->Open();
    return query->Value(0).toLongLong();
}

} // namespace

// Workstations left idle while the server was stopped and started: the first action of
// each, whatever it is, works at once, and each has its attachment on the server again.
TEST(ServerLoss, AfterAnOutageEveryIdleWorkstationWorksAtItsFirstAction) {
    TFirebirdServer server;
    TestDatabase database(QStringLiteral("IDLE"), QString(), server.Access());
    database.Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(20))"));
    database.Exec(QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'first')"));
    SetDatabaseFailureLanguage([] { return TLanguageLocation::es_ES; });
    const auto speaksEnglishAgain = qScopeGuard([] { SetDatabaseFailureLanguage({}); });
    struct TCase {
        const char* Name;
        std::function<void(TDBController&)> FirstAction;
    };
    const TCase cases[] = {
        {"a search", [](TDBController& ADB) { EXPECT_EQ(Rows(ADB), 1); }},
        {"a write of its own",
         [](TDBController& ADB) {
             ExecOn(ADB, QStringLiteral("UPDATE QUOTES SET TEXT = 'own' WHERE ID = 1"));
         }},
        {"a transaction",
         [](TDBController& ADB) {
             TTransaction save(ADB);
             ExecOn(ADB, QStringLiteral("UPDATE QUOTES SET TEXT = 'saved' WHERE ID = 1"));
             save.Commit();
         }},
        {"a statement sent as it stands",
         [](TDBController& ADB) {
             ADB.ExecuteDirect(QStringLiteral("UPDATE QUOTES SET TEXT = 'direct' WHERE ID = 1"));
         }},
    };
    std::vector<std::unique_ptr<TDBController>> workstations;
    for (size_t i = 0; i < std::size(cases); ++i) {
        workstations.push_back(database.OpenController());
        EXPECT_EQ(Rows(*workstations.back()), 1);
    }
    const std::unique_ptr<TDBController> busy = database.OpenController();
    ASSERT_TRUE(server.Stop());
    // While the server is away a search says so, and nothing is opened.
    try {
        Rows(*busy);
        ADD_FAILURE() << "read without a server";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(FailureOf(e), TDatabaseFailure::ConnectionLost) << e.what();
        EXPECT_TRUE(e.Message().startsWith(
            DatabaseFailureMeaning(TLanguageLocation::es_ES, TDatabaseFailure::ConnectionLost)))
            << e.what();
    }
    ASSERT_TRUE(server.Restart());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NO_THROW(cases[i].FirstAction(*workstations[i])) << cases[i].Name;
    EXPECT_EQ(Rows(*busy), 1);
    EXPECT_EQ(AttachmentsOn(*busy), qint64(std::size(cases)));
}

// A transaction of the user's that the outage cut off is not run again in part: the read
// inside it fails, nothing of it is stored, and the next action works.
TEST(ServerLoss, AReadInsideATransactionCutOffIsNotRunAgain) {
    TFirebirdServer server;
    TestDatabase database(QStringLiteral("CUT"), QString(), server.Access());
    database.Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(20))"));
    const std::unique_ptr<TDBController> workstation = database.OpenController();
    {
        TTransaction save(*workstation);
        ExecOn(*workstation, QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'header')"));
        ASSERT_TRUE(server.Restart());
        try {
            Rows(*workstation);
            ADD_FAILURE() << "the transaction went on past the outage";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(FailureOf(e), TDatabaseFailure::ConnectionLost) << e.what();
        }
    }
    EXPECT_EQ(Rows(*workstation), 0);
    ExecOn(*workstation, QStringLiteral("INSERT INTO QUOTES (ID, TEXT) VALUES (1, 'again')"));
    EXPECT_EQ(Rows(*workstation), 1);
}

// A list still open when another action opens the connection again keeps what it read
// and then says the connection broke off, rather than end as if it had no more rows.
TEST(ServerLoss, AListCutOffByTheOutageDoesNotEndAsIfComplete) {
    TFirebirdServer server;
    TestDatabase database(QStringLiteral("LIST"), QString(), server.Access());
    database.Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(20))"));
    database.Exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                                 "INSERT INTO QUOTES (ID, TEXT) VALUES (:I, 'row'); I = I + 1; END END"));
    const std::unique_ptr<TDBController> workstation = database.OpenController();
    const auto list = BoundQuery(*workstation, QStringLiteral("SELECT ID FROM QUOTES ORDER BY ID"));
    list->Open();
    ASSERT_FALSE(list->Eof());
    ASSERT_TRUE(server.Restart());
    EXPECT_EQ(Rows(*workstation), 2000);
    int read = 0;
    try {
        for (; !list->Eof(); list->Next())
            ++read;
        ADD_FAILURE() << "the list ended after " << read << " rows";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(FailureOf(e), TDatabaseFailure::ConnectionLost) << e.what();
    }
    EXPECT_LT(read, 2000);
}
