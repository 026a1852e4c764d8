// Two connections, and two programs, numbering the same series at the same time
// store every document under its own number.
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "QtPrinters.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int SavesEach = 1000;

class NumberingConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override { Db.AddNumberKey(DocumentTypes::BdgSls); }

    void ExpectEveryNumberOnce() {
        EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), 2 * SavesEach);
        EXPECT_EQ(Db.Count("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"),
                  2 * SavesEach);
        // No gaps either: each save took the first free number after the counter.
        EXPECT_EQ(Db.Count("SELECT MIN(NM_BDG_SLS) FROM BUDGETS_SLS"), 42);
        EXPECT_EQ(Db.Count("SELECT MAX(NM_BDG_SLS) FROM BUDGETS_SLS"), 41 + 2 * SavesEach);
        EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), 41 + 2 * SavesEach);
    }

    DocumentsDatabase Db;
};

TEST_F(NumberingConcurrencyTest, TwoConnections) {
    EXPECT_EQ(SaveQuotesFromTwoConnections(Db, SavesEach), QStringList());
    ExpectEveryNumberOnce();
}

TEST_F(NumberingConcurrencyTest, TwoPrograms) {
    QProcess programs[2];
    for (int i = 0; i < 2; ++i)
        programs[i].start(QStringLiteral(NUMBERING_HELPER),
                          {Db.Path(), QStringLiteral("P%1-").arg(i), QString::number(SavesEach)});
    for (QProcess& program : programs) {
        ASSERT_TRUE(program.waitForFinished(120000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
    ExpectEveryNumberOnce();
}

} // namespace
