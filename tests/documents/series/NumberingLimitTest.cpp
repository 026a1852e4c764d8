// Numbers at the top of the INTEGER range: a series that reaches it says so, nothing
// wraps below 1, and free numbers under the limit stay usable.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "QtPrinters.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int Largest = 2147483647;
const QString Exhausted =
    QStringLiteral("The series A has used up its numbers: no document can take a number "
                   "greater than 2147483647. Use another series or give a free number "
                   "below that limit.");

class NumberingLimitTest : public ::testing::Test {
protected:
    // The numbers at the limit are typed: only a series with manual numbering takes them.
    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::BdgSls);
        Db.Exec("UPDATE SERIES SET IS_MANUAL = 'Y' WHERE CD_SERIES = 'A'");
    }

    int Save(TCustomOrm& quote) {
        return Series.SaveDocument(
            DocumentTypes::BdgSls, quote, TNumbering::nmFix,
            [this](TCustomOrm& header) { InsertQuoteRow(*Setup->DBController(), header); });
    }
    QString Refusal(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }
    void ExpectNothingBelowOne() {
        EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE NM_BDG_SLS < 1"), 0);
        EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), Largest);
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
};

TEST_F(NumberingLimitTest, ASeriesAtTheLimitIsRefusedClearlyAndStaysUsableBelowIt) {
    TTestQuoteOrm manual("MAX", "A", Largest);
    ASSERT_EQ(Save(manual), Largest);

    // The automatic proposal, and a save proposing the taken last number.
    EXPECT_EQ(Refusal([&] { Series.GetNextNumber("A"); }), Exhausted);
    TTestQuoteOrm automatic("NEXT", "A", Largest);
    EXPECT_EQ(Refusal([&] { Save(automatic); }), Exhausted);
    EXPECT_EQ(automatic.FNM_BDG_SLS->AsInteger(), Largest);

    TTestQuoteOrm below("BELOW", "A", 500);
    EXPECT_EQ(Save(below), 500);
    EXPECT_EQ(Db.Column("SELECT NM_BDG_SLS FROM BUDGETS_SLS ORDER BY NM_BDG_SLS"),
              (QStringList{"500", "2147483647"}));
    ExpectNothingBelowOne();
}

// Two programs race for the last free number: one gets it, the other is told the
// series is exhausted; nothing wraps.
TEST_F(NumberingLimitTest, TwoProgramsAtTheLimit) {
    TTestQuoteOrm manual("LAST_BUT_ONE", "A", Largest - 1);
    ASSERT_EQ(Save(manual), Largest - 1);
    QProcess programs[2];
    for (int i = 0; i < 2; ++i)
        programs[i].start(QStringLiteral(NUMBERING_HELPER), {Db.Path(), QStringLiteral("P%1-").arg(i), "3"});
    QString errors;
    for (QProcess& program : programs) {
        ASSERT_TRUE(program.waitForFinished(120000));
        EXPECT_EQ(program.exitCode(), 1);
        errors += QString::fromUtf8(program.readAllStandardError());
    }
    EXPECT_TRUE(errors.contains("has used up its numbers")) << errors.toStdString();
    EXPECT_EQ(Db.Column("SELECT NM_BDG_SLS FROM BUDGETS_SLS ORDER BY NM_BDG_SLS"),
              (QStringList{"2147483646", "2147483647"}));
    ExpectNothingBelowOne();

    TTestQuoteOrm below("BELOW", "A", 7);
    EXPECT_EQ(Save(below), 7);
}

} // namespace
