#include "Corvelan.Exceptions.h"
#include "DB_Corvelan.h"
#include "DB_Corvelan_Sequencers.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class TStep>
void Prepare(TStep& step, TDBController& db, TDBType type, TProgressMonitor* progress) {
    step.FDBType = type;
    step.FDB = &db;
    step.FProgress = progress;
}

void CreateSystemDatabase(TDBController& db, TProgressMonitor* progress = nullptr) {
    TDB_Corvelan tables;
    Prepare(tables, db, TDBType::dbtFirebird, progress);
    tables.Execute();
    TDB_Corvelan_Sequencers generators;
    Prepare(generators, db, TDBType::dbtFirebird, progress);
    generators.Execute();
}

// One system database built for the whole suite; the tests read it.
class SystemDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDatabase = std::make_unique<TestDatabase>();
        FProgress = std::make_unique<TRecordingProgress>();
        CreateSystemDatabase(FDatabase->DB(), FProgress.get());
    }
    static void TearDownTestSuite() {
        FProgress.reset();
        FDatabase.reset();
    }
    static TDBController& DB() { return FDatabase->DB(); }

    static std::unique_ptr<TestDatabase> FDatabase;
    static std::unique_ptr<TRecordingProgress> FProgress;
};

std::unique_ptr<TestDatabase> SystemDatabase::FDatabase;
std::unique_ptr<TRecordingProgress> SystemDatabase::FProgress;

} // namespace

TEST_F(SystemDatabase, HasTheTwelveTablesWithTheirColumns) {
    const QList<QPair<QString, int>> expected = {
        {"CONTROL", 5},      {"INTL_TABLES", 3},
        {"INTL_FIELDS", 4},  {"INSTALLATION", 5},
        {"APPLICATIONS", 2}, {"ENTERPRISES", 5},
        {"USERS", 6},        {"PROFILES", 5},
        {"OPTIONS", 8},      {"USER_ENTERPRISES_PROFILES", 4},
        {"TOOLTIPS", 3},     {"VIEW_LAYOUT", 5},
    };
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(ColumnCountOf(DB(), table), columns) << table.toStdString();
    EXPECT_EQ(UserTableCount(DB()), 12);
}

TEST_F(SystemDatabase, HasItsKeysAndIndexes) {
    const QStringList constraints =
        Column(DB(), QStringLiteral("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS "
                                    "WHERE RDB$CONSTRAINT_TYPE <> 'NOT NULL' AND RDB$RELATION_NAME IN "
                                    "(SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) ORDER BY 1"));
    EXPECT_EQ(
        constraints,
        (QStringList{"FK_APPLICATIONS_ENTERPRISES", "FK_APPLICATIONS_OPTIONS", "FK_APPLICATIONS_PROFILES",
                     "FK_ENTERPRISES_USER_ENTS_PROFS", "FK_PROFILES_USER_ENTS_PROFS", "FK_TABLES_FIELDS",
                     "FK_USERS_USER_ENTS_PROFS", "FK_VIEW_LAYOUT_USERS", "PK_APPLICATIONS", "PK_ENTERPRISES",
                     "PK_INSTALLATION", "PK_INTL_FIELDS", "PK_INTL_TABLES", "PK_OPTIONS", "PK_PROFILES",
                     "PK_TOOLTIPS", "PK_USERS", "PK_USER_PROFILES", "PK_VIEW_LAYOUT"}));
    EXPECT_EQ(
        Column(DB(), QStringLiteral(
                         "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'AK_' "
                         "ORDER BY 1")),
        (QStringList{"AK_ENTERPRISES_DS_ENTERPRISE", "AK_USERS_DS_USER"}));
}

TEST_F(SystemDatabase, RegistersTheLabelsOfNineTables) {
    EXPECT_EQ(Column(DB(), QStringLiteral("SELECT TABLE_NAME FROM INTL_TABLES ORDER BY 1")),
              (QStringList{"APPLICATIONS", "ENTERPRISES", "INSTALLATION", "OPTIONS", "PROFILES", "TOOLTIPS",
                           "USERS", "USER_ENTERPRISES_PROFILES", "VIEW_LAYOUT"}));
    EXPECT_EQ(Column(DB(),
                     QStringLiteral("SELECT ES_ES || '/' || EN_GB FROM INTL_TABLES WHERE TABLE_NAME = :prmP"),
                     QStringLiteral("USERS")),
              QStringList{QStringLiteral("Usuarios/Users")});
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_FIELDS")), 43);
    EXPECT_EQ(Column(DB(),
                     QStringLiteral("SELECT ES_ES || '/' || EN_GB FROM INTL_FIELDS "
                                    "WHERE TABLE_NAME = 'VIEW_LAYOUT' AND FIELD_NAME = :prmP"),
                     QStringLiteral("LAYOUT_LINES_VIEW")),
              QStringList{QStringLiteral("Disposición Vista Líneas/Layout Lines View")});
}

TEST_F(SystemDatabase, ReportsItsProgressInOrder) {
    EXPECT_EQ(FProgress->Events, (QStringList{"max 12",
                                              "Creating Table CONTROL",
                                              "Creating Table INTL_TABLES",
                                              "Creating Table INTL_FIELDS",
                                              "Creating Table INSTALLATION",
                                              "Creating Table APPLICATIONS",
                                              "Creating Table ENTERPRISES",
                                              "Creating Table USERS",
                                              "Creating Table PROFILES",
                                              "Creating Table OPTIONS",
                                              "Creating Table USER_ENT_PROFILES",
                                              "Creating Table TOOLTIPS",
                                              "Creating Table VIEW_LAYOUT",
                                              "max 1",
                                              "Creating SQ_CD_INSTALLATION",
                                              "Creating FOREIGN KEY Number: 1501",
                                              "Creating FOREIGN KEY Number: 1502",
                                              "SQ_CD_INSTALLATION: 1503",
                                              "Creating SQ_CD_CONTROL",
                                              "Creating FOREIGN KEY Number: 18901",
                                              "Creating FOREIGN KEY Number: 18902",
                                              "SQ_CONTROL: 18903"}));
}

TEST_F(SystemDatabase, TriggersNumberKeysFromOne) {
    const auto insert = [](const QString& sql) { DB().ExecuteDirect(sql); };
    insert(QStringLiteral("INSERT INTO CONTROL (DTT_UPDATE) VALUES (CURRENT_TIMESTAMP)"));
    insert(QStringLiteral("INSERT INTO CONTROL (CD_CONTROL, DTT_UPDATE) VALUES (500, CURRENT_TIMESTAMP)"));
    insert(QStringLiteral("INSERT INTO CONTROL (DTT_UPDATE) VALUES (CURRENT_TIMESTAMP)"));
    insert(QStringLiteral("INSERT INTO INSTALLATION (DTT_MODIFY, CD_USER, VERSION_DB, ACCESS_COUNTER) "
                          "VALUES (CURRENT_TIMESTAMP, 'ADMIN', '1.0', 0)"));
    EXPECT_EQ(Column(DB(), QStringLiteral("SELECT CD_CONTROL FROM CONTROL ORDER BY 1")),
              (QStringList{"1", "2", "500"}));
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT CD_INSTALLATION FROM INSTALLATION")), 1);
}

TEST_F(SystemDatabase, SecondRunFailsAtTheFirstTableAndChangesNothing) {
    TRecordingProgress progress;
    TDB_Corvelan tables;
    Prepare(tables, DB(), TDBType::dbtFirebird, &progress);
    try {
        tables.Execute();
        FAIL() << "CONTROL exists already";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table CONTROL: "))) << e.what();
    }
    EXPECT_EQ(progress.Events, (QStringList{"max 12", "Creating Table CONTROL"}));
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_TABLES")), 9);
}

// A refused generator statement is logged, the others still run, and the step then
// fails with a message naming what was refused.
TEST(SystemSequencers, RefusedStatementsAreLoggedAndFailTheStep) {
    TestDatabase database; // no tables: both triggers are refused
    QStringList log;
    TRecordingProgress progress;
    TDB_Corvelan_Sequencers first;
    Prepare(first, database.DB(), TDBType::dbtFirebird, &progress);
    first.FLog = &log;
    try {
        first.Execute();
        FAIL() << "the triggers have no tables";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SQ_CD_INSTALLATION: "))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SQ_CONTROL: "))) << e.what();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Every generator exists."))) << e.what();
    }
    EXPECT_EQ(progress.Events.size(), 9); // every statement was still tried
    ASSERT_EQ(log.size(), 12);
    EXPECT_EQ(log[3], QStringLiteral("SQ_CD_INSTALLATION: 1503"));
    EXPECT_EQ(log[4], QStringLiteral("Error :SQ_CD_INSTALLATION"));
    EXPECT_FALSE(log[5].isEmpty());
    EXPECT_EQ(log[10], QStringLiteral("Error :SQ_CONTROL"));

    log.clear();
    TDB_Corvelan_Sequencers second;
    Prepare(second, database.DB(), TDBType::dbtFirebird, nullptr);
    second.FLog = &log;
    EXPECT_THROW(second.Execute(), Exception);
    EXPECT_TRUE(log.contains(QStringLiteral("Error :CREATE GENERATOR SQ_CD_INSTALLATION;")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error :CREATE GENERATOR SQ_CONTROL;")));
}

// Without a dialect no statement runs; the first label registration then fails.
TEST(SystemDatabaseWithoutDialect, IssuesNoStatement) {
    TestDatabase database;
    TDB_Corvelan_Sequencers generators;
    Prepare(generators, database.DB(), TDBType::dbtSQLITE, nullptr);
    EXPECT_NO_THROW(generators.Execute());
    TDB_Corvelan tables;
    Prepare(tables, database.DB(), TDBType::dbtSQLITE, nullptr);
    try {
        tables.Execute();
        FAIL() << "INTL_TABLES does not exist";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table INSTALLATION: "))) << e.what();
    }
    EXPECT_EQ(UserTableCount(database.DB()), 0);
    EXPECT_EQ(
        Scalar(database.DB(),
               QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
        0);
}
