// Statements follow the tables: a column another program widened or added is used by the
// statements this program prepared before, embedded and through a server, and the program's
// own data definition is not held up by its own statements.
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdSession.h"
#include "Corvelan.Query.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>
#include <thread>

namespace {

enum class TWhere { Embedded, Server };

class SchemaChange : public testing::TestWithParam<TWhere> {
protected:
    void SetUp() override {
        QString reason;
        Database = FreshDatabase(QStringLiteral("SCHEMA"), GetParam() == TWhere::Server, reason);
        if (!Database) GTEST_FAIL() << reason.toStdString();
        Database->Exec(
            QStringLiteral("CREATE TABLE PARTIES (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"));
    }

    TDBController& Own() { return Database->DB(); }
    std::unique_ptr<TQuery> Insert() {
        return Own().GetQuery({QStringLiteral("INSERT INTO PARTIES (ID, NAME) VALUES (:prmID, :prmNAME)")});
    }
    void InsertWith(TQuery& AQuery, int AId, const QString& AName) {
        AQuery.SetParam(QStringLiteral("prmID"), AId);
        AQuery.SetParam(QStringLiteral("prmNAME"), AName);
        AQuery.ExecSQL();
    }
    QString NameOf(TQuery& AQuery, int AId) {
        AQuery.SetParam(QStringLiteral("prmID"), AId);
        AQuery.Open();
        const QString name = AQuery.Eof() ? QString() : AQuery.Value(0).toString();
        AQuery.Close();
        return name;
    }
    // Another program: an attachment of its own, on a thread of its own (this program's
    // data definition makes way only for the statements of its own thread).
    void Other(const QStringList& AStatements) {
        std::thread other([&] {
            const std::unique_ptr<TDBController> db = Database->OpenController();
            for (const QString& statement : AStatements)
                db->ExecuteDirect(statement);
        });
        other.join();
    }

    std::unique_ptr<TestDatabase> Database;
};

} // namespace

// At once after the widening: statements held by their queries and statements kept idle
// take the wider value, in a transaction and outside one, and read it back whole.
TEST_P(SchemaChange, AColumnWidenedByAnotherProgramTakesTheWiderValueAtOnce) {
    const QString forty(40, u'a');
    const QString fifty = QString(49, u'b') + QStringLiteral("é");
    const auto held = Insert();
    InsertWith(*held, 1, forty);
    const auto read = Own().GetQuery({QStringLiteral("SELECT NAME FROM PARTIES WHERE ID = :prmID")});
    EXPECT_EQ(NameOf(*read, 1), forty);
    {
        // Prepared, then kept idle by the connection.
        TTransaction kept(Own());
        InsertWith(*Insert(), 2, forty);
        kept.Commit();
    }

    // What another program does at its start: widens the column.
    Other({QStringLiteral("ALTER TABLE PARTIES ALTER COLUMN NAME TYPE VARCHAR(60)")});
    InsertWith(*held, 3, fifty);
    {
        TTransaction save(Own());
        InsertWith(*Insert(), 4, fifty);
        save.Commit();
    }
    Other({QStringLiteral("UPDATE PARTIES SET NAME = '%1' WHERE ID = 1").arg(fifty)});
    EXPECT_EQ(NameOf(*read, 1), fifty);
    EXPECT_EQ(NameOf(*read, 3), fifty);
    EXPECT_EQ(NameOf(*read, 4), fifty);

    // A value too long for the new width is still refused.
    EXPECT_THROW(InsertWith(*held, 5, QString(61, u'c')), EDatabaseError);
}

// A column added by another program: within a second, a statement prepared before sees it.
TEST_P(SchemaChange, AColumnAddedByAnotherProgramIsSeenWithinASecond) {
    Database->Exec(QStringLiteral("INSERT INTO PARTIES (ID, NAME) VALUES (1, 'Roble')"));
    const auto all = Own().GetQuery({QStringLiteral("SELECT * FROM PARTIES")});
    all->Open();
    EXPECT_EQ(all->FieldCount(), 2);
    all->Close();

    Other({QStringLiteral("ALTER TABLE PARTIES ADD CITY VARCHAR(30)"),
           QStringLiteral("UPDATE PARTIES SET CITY = 'Soria'")});
    QThread::msleep(TFirebirdSession::SchemaCheckMs + 100);
    all->Open();
    ASSERT_EQ(all->FieldCount(), 3);
    EXPECT_EQ(all->Value(2).toString(), QStringLiteral("Soria"));
}

// The program's own data definition: its statements on the table, held or idle, hold
// nothing back, and run again on the table as it is afterwards.
TEST_P(SchemaChange, OwnDataDefinitionGoesThroughItsHeldStatements) {
    const auto held = Insert();
    InsertWith(*held, 1, QStringLiteral("Haya"));
    const auto read = Own().GetQuery({QStringLiteral("SELECT NAME FROM PARTIES WHERE ID = :prmID")});
    EXPECT_EQ(NameOf(*read, 1), QStringLiteral("Haya"));

    Own().ExecuteDirect(QStringLiteral("DROP TABLE PARTIES"));
    Own().ExecuteDirect(
        QStringLiteral("CREATE TABLE PARTIES (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(80))"));
    const QString long70(70, u'n');
    InsertWith(*held, 2, long70);
    EXPECT_EQ(NameOf(*read, 2), long70);
    EXPECT_EQ(NameOf(*read, 1), QString());
}

INSTANTIATE_TEST_SUITE_P(Both, SchemaChange, testing::Values(TWhere::Embedded, TWhere::Server),
                         [](const testing::TestParamInfo<TWhere>& AInfo) {
                             return AInfo.param == TWhere::Embedded ? std::string("Embedded")
                                                                    : std::string("Server");
                         });
