#include "Corvelan.Exceptions.h"
#include "DB_Script.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

TEST(SplitStatements, SplitsOnlyAtTopLevelSemicolons) {
    struct Case {
        const char* script;
        QStringList expected;
    };
    const QString trigger =
        QStringLiteral("CREATE TRIGGER TR FOR T ACTIVE BEFORE INSERT POSITION 0 AS\nBEGIN\n"
                       "  IF (NEW.A IS NULL) THEN NEW.A = 1;\n"
                       "  NEW.B = CASE WHEN NEW.A > 1 THEN 'x;' ELSE 'y' END;\n"
                       "  BEGIN NEW.C = 2; END\nEND");
    const Case cases[] = {
        {"A; B;", {"A", "B"}},
        {"INSERT INTO T VALUES ('a;b', 'it''s;'); X", {"INSERT INTO T VALUES ('a;b', 'it''s;')", "X"}},
        {"SELECT \"A;B\" FROM T; Y", {"SELECT \"A;B\" FROM T", "Y"}},
        {"SELECT 1 -- c;d\nFROM X; Y", {"SELECT 1 -- c;d\nFROM X", "Y"}},
        {"/* a; b */ X; Y", {"/* a; b */ X", "Y"}},
        {" ; \n ;  ", {}},
        {"", {}},
        {"CREATE TABLE BEGINNER (APPENDED INTEGER, CASES INTEGER); X",
         {"CREATE TABLE BEGINNER (APPENDED INTEGER, CASES INTEGER)", "X"}},
        {"CREATE TABLE T (A INTEGER)\nALTER TABLE T ADD B INTEGER",
         {"CREATE TABLE T (A INTEGER)\nALTER TABLE T ADD B INTEGER"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitStatements(QString::fromUtf8(c.script)), c.expected) << c.script;
    EXPECT_EQ(SplitStatements(trigger + QStringLiteral(";\nINSERT INTO T (B) VALUES ('z')")),
              (QStringList{trigger, QStringLiteral("INSERT INTO T (B) VALUES ('z')")}));
}

// Each statement is committed before the next: the trigger refers to the table and
// generator made just before it, the inserts to all three.
TEST(DBScript, RunsStatementsInOrderEachTakingEffect) {
    TestDatabase database;
    TDBScript script(database.DB());
    script.Add(QStringLiteral("CREATE TABLE T (A INTEGER, B VARCHAR(5));\n"
                              "CREATE GENERATOR G;\n"
                              "CREATE TRIGGER TR FOR T ACTIVE BEFORE INSERT POSITION 0 AS\n"
                              "BEGIN\n  IF (NEW.A IS NULL) THEN NEW.A = GEN_ID(G, 1);\nEND;\n"
                              "INSERT INTO T (B) VALUES ('a;b');\n"
                              "INSERT INTO T (B) VALUES ('c');"));
    ASSERT_EQ(script.Statements().size(), 5);
    script.Execute();
    auto query = database.DB().GetQuery({QStringLiteral("SELECT A, B FROM T ORDER BY A")});
    query->Open();
    EXPECT_EQ(query->AsInteger(QStringLiteral("A")), 1);
    EXPECT_EQ(query->AsString(QStringLiteral("B")), QStringLiteral("a;b"));
    query->Next();
    EXPECT_EQ(query->AsInteger(QStringLiteral("A")), 2);
}

TEST(DBScript, StopsAtTheFirstRefusedStatement) {
    TestDatabase database;
    TDBScript script(database.DB());
    script.Add(QStringLiteral("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1);"
                              "INSERT INTO MISSING VALUES (2); INSERT INTO T VALUES (3)"));
    try {
        script.Execute();
        FAIL() << "the refused statement must raise";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Statement: INSERT INTO MISSING VALUES (2)")))
            << e.what();
    }
    auto query = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) AS N, MAX(A) AS M FROM T")});
    query->Open();
    EXPECT_EQ(query->AsInteger(QStringLiteral("N")), 1);
    EXPECT_EQ(query->AsInteger(QStringLiteral("M")), 1);
}

TEST(DBScript, RefusesToRunInsideAnOpenTransaction) {
    TestDatabase database;
    TTransaction transaction(database.DB());
    TDBScript script(database.DB());
    script.Add(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    EXPECT_THROW(script.Execute(), Exception);
}
