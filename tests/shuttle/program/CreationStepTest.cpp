#include "Corvelan.Exceptions.h"
#include "DB_CreationStep.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A step of two sub-steps, the second a group whose middle statement is refused.
class TTwoGroups : public TDB_CreationStep {
public:
    void Execute() {
        SetMax(2);
        RunStep(QStringLiteral("Creating ONE"),
                [this] { ExecuteScript(QStringLiteral("CREATE TABLE ONE (A INTEGER)")); });
        RunStep(QStringLiteral("Creating TWO and THREE"), [this] {
            ExecuteScript(QStringLiteral("CREATE TABLE TWO (A INTEGER);\nCREATE TABLE ONE (B INTEGER);\n"
                                         "CREATE TABLE THREE (A INTEGER);"));
        });
    }
};

QStringList UserTables(TDBController& db) {
    return Column(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
}

} // namespace

TEST(CreationStep, ARefusedStatementStopsItsGroupAndTheLogEndsWithItsStep) {
    for (const bool reporting : {true, false}) {
        TestDatabase database;
        QStringList log;
        TRecordingProgress progress;
        TTwoGroups step;
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &database.DB();
        if (reporting) {
            step.FLog = &log;
            step.FProgress = &progress;
        }
        EXPECT_THROW(step.Execute(), Exception);
        EXPECT_EQ(UserTables(database.DB()), (QStringList{"ONE", "TWO"}));
        if (reporting) {
            EXPECT_EQ(log, (QStringList{"Creating ONE", "Creating TWO and THREE"}));
            EXPECT_EQ(progress.Events, (QStringList{"max 2", "Creating ONE", "Creating TWO and THREE"}));
        } else {
            EXPECT_TRUE(log.isEmpty());
            EXPECT_TRUE(progress.Events.isEmpty());
        }
    }
}

TEST(CreationStep, LanguageNamesCountAsEnglishUnlessSpanish) {
    TTwoGroups step;
    const QList<QPair<QString, bool>> cases{
        {"es_MX", true}, {"es_ES", true}, {"pt_BR", false}, {"", false}, {"Spanish", false}};
    for (const auto& [name, spanish] : cases) {
        step.FLanguage = name;
        EXPECT_EQ(step.IsSpanish(), spanish) << name.toStdString();
    }
}
