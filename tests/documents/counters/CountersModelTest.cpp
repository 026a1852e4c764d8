// The counters of the records numbered outside the series, on an embedded enterprise.
#include "Corvelan.Exceptions.h"
#include "DMCounters.h"
#include "ModelCounters.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CountersModelTest : public ::testing::Test {
protected:
    void SetCounter(const char* AColumn, qint64 AValue) {
        FDB.Exec(QStringLiteral("UPDATE COUNTERS SET %1 = :prmV").arg(QLatin1String(AColumn)),
                 {{QStringLiteral("prmV"), AValue}});
    }
    void AddBatch(int ANumber) {
        FDB.Exec(QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, "
                                "CD_DOC_STATE) VALUES (:prmID, :prmN, CURRENT_DATE, 1, :prmU, 'IN_COURSE')"),
                 {{QStringLiteral("prmID"), QStringLiteral("B%1").arg(ANumber)},
                  {QStringLiteral("prmN"), ANumber},
                  {QStringLiteral("prmU"), QStringLiteral("U%1").arg(ANumber)}});
    }
    qint64 Counter(const char* AColumn) {
        return FDB.Count(
            QStringLiteral("SELECT %1 FROM COUNTERS WHERE CD_COUNTERS = (SELECT MAX(CD_COUNTERS) FROM "
                           "COUNTERS)")
                .arg(QLatin1String(AColumn)));
    }

    EnterpriseCopy FDB;
};

// The next number skips the numbers documents already carry; fixing it stores it.
TEST_F(CountersModelTest, NextAndFixedNumbersSkipTheTakenOnes) {
    struct TCase {
        int Counter;
        QList<int> Stored;
        int Next;
    };
    const TCase cases[] = {
        {10, {11, 12}, 13}, {10, {}, 11}, {41, {42, 43, 45}, 44}, {0, {2}, 1}, {5, {3, 4}, 6}};
    for (const TCase& c : cases) {
        FDB.Exec(QStringLiteral("DELETE FROM BATCHES"));
        SetCounter("COUNTER_BATCHES", c.Counter);
        for (int n : c.Stored)
            AddBatch(n);
        TCountersModel model(FDB.DB(), TDisplayFormats(), true);
        EXPECT_EQ(model.GetNextNM_BATCH(), c.Next) << c.Counter;
        EXPECT_EQ(Counter("COUNTER_BATCHES"), c.Counter) << "the next number writes nothing";
        EXPECT_EQ(model.FixNM_BATCH(c.Counter + 1), c.Next);
        EXPECT_EQ(Counter("COUNTER_BATCHES"), c.Next);
    }
}

// Long runs of taken numbers: the gap is found wherever in the run it lies, and a run
// that ends gives the number after it.
TEST_F(CountersModelTest, TheFirstGapOfALongRunIsFound) {
    struct TCase {
        int Counter;
        int RunTo;       // the batches Counter + 1 ... RunTo
        QList<int> Gaps; // numbers of the run left free
        int Next;
    };
    const TCase cases[] = {
        {0, 300, {}, 301},     {0, 300, {257}, 257},    {0, 300, {2, 257}, 2}, {20, 500, {129, 130}, 129},
        {20, 500, {499}, 499}, {0, 1024, {1024}, 1024}, {7, 70, {}, 71}};
    for (const TCase& c : cases) {
        FDB.Exec(QStringLiteral("DELETE FROM BATCHES"));
        SetCounter("COUNTER_BATCHES", c.Counter);
        FDB.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = %1; BEGIN WHILE (N <= %2) DO BEGIN "
                           "INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, "
                           "CD_DOC_STATE) VALUES ('B' || :N, :N, CURRENT_DATE, 1, 'U' || :N, 'IN_COURSE'); "
                           "N = N + 1; END END")
                .arg(c.Counter + 1)
                .arg(c.RunTo));
        for (int gap : c.Gaps)
            FDB.Exec(QStringLiteral("DELETE FROM BATCHES WHERE NM_BATCH = :prmN"),
                     {{QStringLiteral("prmN"), gap}});
        // Numbers below the counter count for nothing.
        AddBatch(-5);
        TCountersModel model(FDB.DB(), TDisplayFormats(), true);
        EXPECT_EQ(model.GetNextNM_BATCH(), c.Next) << c.Counter << " to " << c.RunTo;
    }
}

// A window of numbers is counted on the table's number index, never by reading the table.
TEST_F(CountersModelTest, AWindowIsCountedOnTheNumberIndex) {
    auto window = FDB.DB().GetQuery({DMCounters::TakenBetween(DMCounters::Spec(TCounterKind::Batch))});
    window->SetParam(QStringLiteral("prmFROM"), 0);
    window->SetParam(QStringLiteral("prmTO"), 64);
    const QString plan = window->Plan();
    EXPECT_TRUE(plan.contains(QStringLiteral("INDEX (UK_NM_BATCH)"))) << plan.toStdString();
}

TEST_F(CountersModelTest, AFixInsideAFailedTransactionLeavesTheCounter) {
    SetCounter("COUNTER_SHIPMENTS", 7);
    TCountersModel model(FDB.DB(), TDisplayFormats(), true);
    {
        TTransaction transaction(FDB.DB());
        EXPECT_EQ(model.FixNM(TCounterKind::Shipment), 8);
    } // rolled back, as a refused insert would be
    EXPECT_EQ(Counter("COUNTER_SHIPMENTS"), 7);
    EXPECT_EQ(model.FixNM(TCounterKind::Shipment), 8);
    EXPECT_EQ(Counter("COUNTER_SHIPMENTS"), 8);
}

TEST_F(CountersModelTest, TheLargestNumberGivesAClearError) {
    SetCounter("COUNTER_BATCHES", std::numeric_limits<int>::max() - 1);
    AddBatch(std::numeric_limits<int>::max());
    TCountersModel model(FDB.DB(), TDisplayFormats(), true);
    try {
        model.GetNextNM_BATCH();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("No number is left for BATCHES"))) << e.what();
    }
}

TEST_F(CountersModelTest, NumbersAreZeroPaddedToTheirDigits) {
    struct TCase {
        int Digits;
        qint64 Number;
        const char* Text;
    };
    const TCase cases[] = {
        {4, 35, "0035"}, {3, 98765, "765"}, {6, 7, "000007"}, {6, 1234567, "234567"}, {0, 12, ""}};
    TCountersModel model(FDB.DB(), TDisplayFormats(), true);
    for (const TCase& c : cases) {
        SetCounter("DIGITS_BATCHES", c.Digits);
        EXPECT_EQ(model.GetFormatedNM_BATCH(c.Number), QLatin1String(c.Text));
    }
}

// A counter fixed by another connection while the window showed the old value keeps the
// newer number; the changed one is saved; the load sheets' pair comes from the live row.
TEST_F(CountersModelTest, SavingAppendsARowWithoutLoweringANumberFixedMeanwhile) {
    SetCounter("COUNTER_LOAD_SHEETS", 77);
    TCountersModel model(FDB.DB(), TDisplayFormats(), true);
    const auto shown = model.GetCurrent();
    auto edited = shown->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("COUNTER_BATCHES")).SetAsInteger(500);
    edited->Field(QStringLiteral("COUNTER_LOAD_SHEETS")).SetAsInteger(1);
    edited->Post();

    auto other = FDB.OpenController();
    TCountersModel(*other, TDisplayFormats(), true).FixNM(TCounterKind::Shipment);
    model.Save(*edited, *shown, QStringLiteral("ANA"));

    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM COUNTERS")), 2);
    EXPECT_EQ(Counter("COUNTER_BATCHES"), 500);
    EXPECT_EQ(Counter("COUNTER_SHIPMENTS"), 1);
    EXPECT_EQ(Counter("COUNTER_LOAD_SHEETS"), 77);
    EXPECT_EQ(Counter("DIGITS_WH_ENTRIES"), 10);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_USER FROM COUNTERS ORDER BY CD_COUNTERS")),
              (QStringList{"CREATION", "ANA"}));

    edited->Edit();
    edited->Field(QStringLiteral("DIGITS_BATCHES")).SetAsInteger(11);
    edited->Post();
    EXPECT_THROW(model.Save(*edited, *shown, QStringLiteral("ANA")), EcvModelInsertImpossible);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM COUNTERS")), 2);
}

TEST_F(CountersModelTest, TheCodeServicesSayTheyAreNotProvided) {
    TCountersModel model(FDB.DB(), TDisplayFormats(), true);
    try {
        model.GetNextCD_CUSTOMER();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GetNextCD_CUSTOMER is still not implemented"));
    }
    EXPECT_THROW(model.GetNextCD_SUPPLIER(), Exception);
}

} // namespace
