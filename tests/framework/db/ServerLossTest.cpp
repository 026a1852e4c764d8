// A Firebird server that goes away in the middle of a transaction: the failure is said in
// the program's language, and nothing of the transaction is stored.
#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "FirebirdServer.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <memory>

namespace {

qint64 Rows(TDBController& db) {
    const auto query = BoundQuery(db, QStringLiteral("SELECT COUNT(*) FROM QUOTES"));
    query->Open();
    return query->Value(0).toLongLong();
}

} // namespace

TEST(ServerLoss, AWriteCutOffByTheServerGoingAwayIsSaidInTheUsersLanguageAndStoresNothing) {
    const QString reason = TFirebirdServer::UnavailableReason();
    if (!reason.isEmpty()) GTEST_SKIP() << reason.toStdString();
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
    EXPECT_EQ(EngineFailureText(QStringLiteral("connection shutdown")),
              QStringLiteral("connection shutdown"));
}
