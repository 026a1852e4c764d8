// Numbering inside a grouped run, and groups of documents numbered in one step, while
// another connection numbers the same series.

#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Savepoint.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// One quote saved as a screen saves it: the series' next number proposed, then fixed.
QString SaveQuote(TSetup& ASetup, const QString& AId, const QString& ASeries) {
    TSeriesController series(ASetup);
    TTestQuoteOrm quote(AId, ASeries, series.GetNextNumber(ASeries));
    try {
        series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix, [&ASetup](TCustomOrm& AHeader) {
            InsertQuoteRow(*ASetup.DBController(), AHeader);
        });
    } catch (const Exception& failure) {
        return AId + QStringLiteral(": ") + failure.Message();
    }
    return QString();
}

class GroupedNumberingTest : public ::testing::Test {
protected:
    void SetUp() override { Db.AddNumberKey(DocumentTypes::BdgSls); }

    QStringList NumbersOf(const QString& AIdPrefix) {
        return Db.Column(QStringLiteral("SELECT TRIM(CD_SERIES) || '-' || NM_BDG_SLS FROM BUDGETS_SLS WHERE "
                                        "ID_BDG_SLS STARTING WITH :prmP ORDER BY ID_BDG_SLS"),
                         {{"prmP", AIdPrefix}});
    }

    DocumentsDatabase Db;
};

// The group began on a document of another series; the series row the other connection
// numbered and committed since is numbered on, not refused as busy.
TEST_F(GroupedNumberingTest, ARowNumberedByAnotherUserSinceTheGroupBeganIsNumberedOn) {
    const std::unique_ptr<TSetup> grouped = Db.NewSetup();
    const std::unique_ptr<TSetup> other = Db.NewSetup(QStringLiteral("U2"));
    QStringList failures;
    const auto inGroup = [&](TGroupedTransaction& AGroup, const QString& AId, const QString& ASeries) {
        AGroup.Run([&] {
            const QString failure = SaveQuote(*grouped, AId, ASeries);
            if (!failure.isEmpty()) failures << failure;
            return failure.isEmpty();
        });
    };
    {
        TGroupedTransaction group(*grouped->DBController(), 100, 60000);
        inGroup(group, QStringLiteral("G1"), QStringLiteral("M"));
        failures << SaveQuote(*other, QStringLiteral("O1"), QStringLiteral("A"));
        inGroup(group, QStringLiteral("G2"), QStringLiteral("A"));
        group.Commit();
    }
    failures.removeAll(QString());
    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(NumbersOf(QStringLiteral("G")), (QStringList{"M-51", "A-43"}));
    EXPECT_EQ(NumbersOf(QStringLiteral("O")), QStringList{"A-42"});
    EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), 43);
}

// While the group holds the series row, the other connection waits for it and numbers
// after the group's documents: every document of both numbered once, without a gap.
TEST_F(GroupedNumberingTest, AnotherUserNumberingWhileAGroupRunsWaitsForItsCommit) {
    constexpr int Groups = 3;
    constexpr int EachGroup = 4;
    constexpr int OtherSaves = 20;
    QStringList failures;
    QStringList otherFailures;
    std::thread otherUser([&] {
        const std::unique_ptr<TSetup> other = Db.NewSetup(QStringLiteral("U2"));
        for (int i = 0; i < OtherSaves; ++i)
            otherFailures << SaveQuote(*other, QStringLiteral("O%1").arg(i, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("A"));
    });
    {
        const std::unique_ptr<TSetup> grouped = Db.NewSetup();
        TGroupedTransaction group(*grouped->DBController(), EachGroup, 60000);
        for (int i = 0; i < Groups * EachGroup; ++i) {
            group.Run([&] {
                const QString failure = SaveQuote(
                    *grouped, QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("A"));
                if (!failure.isEmpty()) failures << failure;
                return failure.isEmpty();
            });
            group.CommitWhenDue();
        }
        group.Commit();
    }
    otherUser.join();
    otherFailures.removeAll(QString());
    EXPECT_EQ(failures + otherFailures, QStringList());
    constexpr int All = Groups * EachGroup + OtherSaves;
    EXPECT_EQ(Db.Count("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), All);
    EXPECT_EQ(Db.Count("SELECT MAX(NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), 41 + All);
    EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), 41 + All);
}

// A group numbered in one step: the counter raised by the group's size, the numbers typed
// by hand skipped, the reservation undone with its transaction and refused outside one.
TEST_F(GroupedNumberingTest, AGroupNumberedInOneStepSkipsNumbersTypedByHand) {
    Db.AddQuote(QStringLiteral("H43"), QStringLiteral("A"), 43);
    Db.AddQuote(QStringLiteral("H45"), QStringLiteral("A"), 45);
    const std::unique_ptr<TSetup> setup = Db.NewSetup();
    TDBController& db = *setup->DBController();
    TSeriesController series(*setup);
    const auto counter = [this] { return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"); };
    const auto save = [&](const QString& AId) {
        TTestQuoteOrm quote(AId, QStringLiteral("A"), series.GetNextNumber(QStringLiteral("A")));
        return series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix,
                                   [&db](TCustomOrm& AHeader) { InsertQuoteRow(db, AHeader); });
    };
    EXPECT_THROW(series.ReserveNumbers(DocumentTypes::BdgSls, QStringLiteral("A"), 3), Exception);
    {
        TTransaction undone(db, TIsolation::ReadCommitted);
        series.ReserveNumbers(DocumentTypes::BdgSls, QStringLiteral("A"), 5);
        series.DropReservedNumbers();
    }
    EXPECT_EQ(counter(), 41);
    {
        TTransaction group(db, TIsolation::ReadCommitted);
        series.ReserveNumbers(DocumentTypes::BdgSls, QStringLiteral("A"), 3);
        EXPECT_EQ(counter(), 41); // not committed yet
        EXPECT_EQ(series.GetNextNumber(QStringLiteral("A")), 42);
        EXPECT_EQ(save(QStringLiteral("R1")), 42);
        EXPECT_EQ(save(QStringLiteral("R2")), 44);
        EXPECT_EQ(save(QStringLiteral("R3")), 46);
        // Past the reservation the series numbers one by one again.
        EXPECT_EQ(save(QStringLiteral("R4")), 47);
        group.Commit();
        series.DropReservedNumbers();
    }
    EXPECT_EQ(counter(), 47);
    EXPECT_EQ(NumbersOf(QStringLiteral("R")), (QStringList{"A-42", "A-44", "A-46", "A-47"}));
}

// Groups numbered in one step on one connection, single documents on another: every number
// once, without a gap.
TEST_F(GroupedNumberingTest, GroupsNumberedInOneStepBesideSingleSavesLeaveNoGapAndNoDuplicate) {
    constexpr int Groups = 20;
    constexpr int EachGroup = 5;
    constexpr int Singles = 50;
    QStringList failures[2];
    std::thread singles([&] {
        const std::unique_ptr<TSetup> other = Db.NewSetup(QStringLiteral("U2"));
        for (int i = 0; i < Singles; ++i)
            failures[0] << SaveQuote(*other, QStringLiteral("S%1").arg(i), QStringLiteral("A"));
    });
    {
        const std::unique_ptr<TSetup> setup = Db.NewSetup();
        TSeriesController series(*setup);
        for (int g = 0; g < Groups; ++g) {
            try {
                TTransaction group(*setup->DBController(), TIsolation::ReadCommitted);
                series.ReserveNumbers(DocumentTypes::BdgSls, QStringLiteral("A"), EachGroup);
                for (int i = 0; i < EachGroup; ++i) {
                    TTestQuoteOrm quote(QStringLiteral("G%1-%2").arg(g).arg(i), QStringLiteral("A"),
                                        series.GetNextNumber(QStringLiteral("A")));
                    series.SaveDocument(
                        DocumentTypes::BdgSls, quote, TNumbering::nmFix,
                        [&setup](TCustomOrm& AHeader) { InsertQuoteRow(*setup->DBController(), AHeader); });
                }
                group.Commit();
            } catch (const Exception& failure) {
                failures[1] << failure.Message();
            }
            series.DropReservedNumbers();
        }
    }
    singles.join();
    failures[0].removeAll(QString());
    EXPECT_EQ(failures[0] + failures[1], QStringList());
    constexpr int All = Groups * EachGroup + Singles;
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), All);
    EXPECT_EQ(Db.Count("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), All);
    EXPECT_EQ(Db.Count("SELECT MAX(NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"), 41 + All);
    EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), 41 + All);
}

} // namespace
