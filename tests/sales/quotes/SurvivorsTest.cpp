// Four programs saving quotes into one series while one of them is killed at random
// now and then: the others go on every time, none is kept out of the series by the
// others, and the database holds every quote whole, no number twice. The benchmark
// bench_survivors runs eight for longer.
#include "SurvivorsSupport.h"

#include <gtest/gtest.h>

TEST(Survivors, TheOtherProgramsGoOnAfterEachKill) {
    const TSurvivorsDatabase db;
    const TSurvivorsOutcome outcome = RunSurvivors(db.Plan(QStringLiteral(QUOTE_SAVER), 4, 4, 1500));

    ASSERT_EQ(outcome.Kills.size(), size_t(4)) << outcome.Failures.toStdString();
    for (size_t kill = 0; kill < outcome.Kills.size(); ++kill) {
        EXPECT_GE(outcome.Kills[kill].AllMs, 0) << "after kill " << kill + 1 << " a program stalled";
        EXPECT_LT(outcome.Kills[kill].AllMs, 15000) << "after kill " << kill + 1;
    }
    // Each takes its turn at the series: none waits seconds while the others save.
    EXPECT_LT(outcome.LongestSilenceMs, 5000);
    EXPECT_TRUE(outcome.NewProgramSaved) << outcome.Failures.toStdString();
    EXPECT_GT(outcome.Quotes, 4);
    EXPECT_EQ(outcome.DuplicateNumbers, 0);
    EXPECT_EQ(outcome.MissingNumbers, 0);
    EXPECT_EQ(outcome.IncompleteQuotes, 0);
    EXPECT_EQ(outcome.LinesWithoutQuote, 0);
    EXPECT_TRUE(outcome.Failures.isEmpty()) << outcome.Failures.toStdString();
}
