// The batches of manufacturing orders on an embedded enterprise; orders seeded by SQL.
#include "Corvelan.Exceptions.h"
#include "ModelBatches.h"
#include "ModelCounters.h"
#include "ORMHeader.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

class BatchesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.Exec(QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, "
            "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
            "GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, "
            "NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, "
            "NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) "
            "VALUES ('C1', 'Cliente', 'N', 'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', 'N', "
            "'A', 2, 2, 2, 2, 2, 2, 'Y', 'Y', 'Y', 'N')"));
    }

    // An order with two lines and five components (three of them pieces).
    void AddOrder(const QString& AId, int ANumber) {
        FDB.Exec(
            QStringLiteral("INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, "
                           "CD_DOC_STATE, CD_CUSTOMER, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, "
                           "PRICE_TYPE, SURCHARGE, WITHHOLDING_PAYED, IMP_RAW) VALUES (:prmID, 'OM1', :prmN, "
                           "CURRENT_TIMESTAMP, 'IN_COURSE', 'C1', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 100.5)"),
            {{QStringLiteral("prmID"), AId}, {QStringLiteral("prmN"), ANumber}});
        for (int line = 1; line <= 2; ++line) {
            FDB.Exec(QStringLiteral(
                         "INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, "
                         "WHICH_DRAW, QTY_QUANTITY) VALUES (:prmID, :prmL, 'N', 'N', 'N', 1, 2)"),
                     {{QStringLiteral("prmID"), AId}, {QStringLiteral("prmL"), line}});
        }
        const char* types[] = {"010", "011", "100", "020", "999"};
        for (int c = 0; c < 5; ++c)
            FDB.Exec(QStringLiteral(
                         "INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                         "CD_COMPONENT, QTY_QUANTITY, ANNULLED, CD_ITEM_TYPE) VALUES (:prmID, :prmL, :prmC, "
                         "1, 'PIEZA', 1, 'N', :prmT)"),
                     {{QStringLiteral("prmID"), AId},
                      {QStringLiteral("prmL"), c < 3 ? 1 : 2},
                      {QStringLiteral("prmC"), c + 2},
                      {QStringLiteral("prmT"), QLatin1String(types[c])}});
    }

    // A stored batch of that number and colour, started on that day.
    QString AddBatch(int ANumber, int AColor, const QDate& AStart) {
        auto batch = FModel.NewBatch(QDate(2025, 1, 1));
        WriteInEdit(*batch, [&] {
            batch->Field("NM_BATCH").SetAsInteger(ANumber);
            batch->Field("COLOR_CODE").SetAsInteger(AColor);
            batch->Field("DTE_START").SetAsDateTime(AStart.startOfDay());
        });
        FDB.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_BATCHES = :prmN - 1"),
                 {{QStringLiteral("prmN"), ANumber}});
        FModel.InsertBatch(*batch);
        return batch->Field("ID_BATCH").AsString();
    }

    qint64 Count(const QString& ASql) { return FDB.Count(ASql); }

    EnterpriseCopy FDB;
    TBatchesModel FModel{FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true};
};

TEST(BatchDates, NextMondayAndTheWeekIdentifier) {
    EXPECT_EQ(TBatchesModel::NextMonday(QDate(2025, 5, 15)), QDate(2025, 5, 19));
    EXPECT_EQ(TBatchesModel::NextMonday(QDate(2025, 5, 19)), QDate(2025, 5, 26));
    EXPECT_EQ(TBatchesModel::NextMonday(QDate(2023, 3, 12)), QDate(2023, 3, 13));
    const struct {
        QDate Start;
        int Color;
        const char* Uid;
    } cases[] = {{QDate(2025, 3, 10), 5, "25115"},
                 {QDate(2024, 2, 5), 2, "2462"},
                 {QDate(2023, 1, 2), 4, "2314"},
                 {QDate(2026, 12, 28), 2, "26532"},
                 {QDate(2024, 12, 30), 1, "2411"}};
    for (const auto& c : cases)
        EXPECT_EQ(TBatchesModel::UidFor(c.Start, c.Color), QLatin1String(c.Uid));
}

TEST_F(BatchesModelTest, ANewBatchTakesItsDefaultsAndItsNumberOnceAccepted) {
    FDB.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_BATCHES = 10"));
    auto batch = FModel.NewBatch(QDate(2025, 5, 15));
    EXPECT_EQ(batch->Field("ID_BATCH").AsString().size(), 32);
    EXPECT_EQ(batch->Field("DTE_START").AsDateTime().date(), QDate(2025, 5, 19));
    EXPECT_EQ(batch->Field("CD_DOC_STATE").AsString(), QStringLiteral("IN_COURSE"));
    EXPECT_EQ(batch->Field("NM_BATCH").AsInteger(), 11);
    EXPECT_TRUE(batch->Field("COLOR_CODE").IsNull());

    // Refused for the colour: the counter stays; then accepted with the number proposed.
    EXPECT_THROW(FModel.InsertBatch(*batch), EcvModelInsertImpossible);
    EXPECT_EQ(Count("SELECT COUNTER_BATCHES FROM COUNTERS"), 10);
    WriteInEdit(*batch, [&] { batch->Field("COLOR_CODE").SetAsInteger(3); });
    QStringList messages;
    FModel.SetShowMessage([&](const QString& AText) { messages << AText; });
    FModel.InsertBatch(*batch);
    EXPECT_EQ(batch->Field("NM_BATCH").AsInteger(), 11);
    EXPECT_EQ(batch->Field("UID_BATCH").AsString(), QStringLiteral("25213"));
    EXPECT_EQ(Count("SELECT COUNTER_BATCHES FROM COUNTERS"), 11);
    EXPECT_TRUE(messages.isEmpty());

    // Another user took the proposed number first: the next one, with the message.
    auto second = FModel.NewBatch(QDate(2025, 5, 15));
    WriteInEdit(*second, [&] { second->Field("COLOR_CODE").SetAsInteger(1); });
    EXPECT_EQ(second->Field("NM_BATCH").AsInteger(), 12);
    FDB.Exec(QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, "
                            "CD_DOC_STATE) VALUES ('OTHER', 12, CURRENT_DATE, 4, 'X', 'IN_COURSE')"));
    FModel.InsertBatch(*second);
    EXPECT_EQ(second->Field("NM_BATCH").AsInteger(), 13);
    EXPECT_EQ(Count("SELECT COUNTER_BATCHES FROM COUNTERS"), 13);
    EXPECT_EQ(messages, QStringList{TBatchesModel::TextNumberChanged});
}

// A second workstation fixing a number while the first holds the counter waits for it:
// the two get distinct numbers and the counter ends at the higher one.
TEST_F(BatchesModelTest, TwoWorkstationsGetDistinctNumbers) {
    auto other = FDB.OpenController();
    TBatchesModel second(*other, TDisplayFormats(), TLanguageLocation::en_GB, true);
    auto mine = FModel.NewBatch(QDate(2025, 3, 5));
    auto theirs = second.NewBatch(QDate(2025, 3, 5));
    EXPECT_EQ(mine->Field("NM_BATCH").AsInteger(), theirs->Field("NM_BATCH").AsInteger());
    WriteInEdit(*mine, [&] { mine->Field("COLOR_CODE").SetAsInteger(1); });
    WriteInEdit(*theirs, [&] { theirs->Field("COLOR_CODE").SetAsInteger(2); });
    {
        TTransaction holding(FDB.DB());
        TCountersModel counters(FDB.DB(), TDisplayFormats(), false);
        EXPECT_EQ(counters.FixNM(TCounterKind::Batch), 1);
        // The other one cannot take a number while this one holds the counter.
        EXPECT_THROW(other->RunWithTimeout(300, [&] { second.InsertBatch(*theirs); }), ELockWaitTimeout);
    }
    FModel.InsertBatch(*mine);
    second.InsertBatch(*theirs);
    EXPECT_NE(mine->Field("NM_BATCH").AsInteger(), theirs->Field("NM_BATCH").AsInteger());
    EXPECT_EQ(Count("SELECT COUNTER_BATCHES FROM COUNTERS"), 2);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT NM_BATCH) FROM BATCHES"), 2);
}

TEST_F(BatchesModelTest, AWeekAndColourTakenIsRefused) {
    AddBatch(1, 1, QDate(2024, 1, 1));
    auto batch = FModel.NewBatch(QDate(2025, 1, 1));
    WriteInEdit(*batch, [&] {
        batch->Field("COLOR_CODE").SetAsInteger(1);
        batch->Field("DTE_START").SetAsDateTime(QDate(2024, 12, 30).startOfDay());
    });
    try {
        FModel.InsertBatch(*batch);
        FAIL();
    } catch (const EcvModelInsertImpossible& e) {
        EXPECT_EQ(e.Message(), QLatin1String(TBatchesModel::TextUidNotUnique));
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BATCHES"), 1);
}

TEST_F(BatchesModelTest, OrdersAreIncludedExcludedAndFreedWithTheBatch) {
    AddOrder(QStringLiteral("O1"), 1);
    AddOrder(QStringLiteral("O2"), 2);
    const QString first = AddBatch(5, 1, QDate(2025, 3, 10));
    const QString second = AddBatch(6, 2, QDate(2025, 3, 10));
    ASSERT_TRUE(FModel.IncludeIntoBatch("O1", first, QDate(2025, 3, 1)));
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH IS NOT NULL AND DTE_BATCH_INCL = '2025-03-01'"),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_BATCH IS NOT NULL"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_BATCH IS NOT NULL"), 5);
    const auto loaded = FModel.LoadBatch(first);
    EXPECT_EQ(loaded->Field("QTY_PIECES").AsInteger(), 3);
    EXPECT_EQ(loaded->Field("QTY_ITEMS").AsString(), FModel.LoadBatch(first)->Field("QTY_ITEMS").AsString());
    EXPECT_EQ(FModel.LoadBatch(second)->Field("QTY_PIECES").AsInteger(), 0);
    FModel.LoadLines(*loaded);
    ASSERT_EQ(loaded->Lines.size(), 1u);
    EXPECT_EQ(loaded->Lines[0]->Field("ID_ORD_MNF").AsString(), QStringLiteral("O1"));

    // Moved into the other batch, then excluded.
    ASSERT_TRUE(FModel.IncludeIntoBatch("O1", second, QDate(2025, 3, 2)));
    EXPECT_EQ(FModel.LoadBatch(second)->Field("QTY_PIECES").AsInteger(), 3);
    // Out of the batch it is in only.
    EXPECT_FALSE(FModel.ExcludeFromBatch("O1", first));
    EXPECT_EQ(FModel.LoadBatch(second)->Field("QTY_PIECES").AsInteger(), 3);
    ASSERT_TRUE(FModel.ExcludeFromBatch("O1", second));
    for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "CMP_ORD_MNF"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_BATCH IS NOT NULL").arg(table)), 0)
            << table;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE DTE_BATCH_INCL IS NOT NULL"), 0);

    // Deleting a batch frees its orders and removes its history and files.
    ASSERT_TRUE(FModel.IncludeIntoBatch("O2", first, QDate(2025, 3, 3)));
    FDB.Exec(QStringLiteral("INSERT INTO BATCHES_STATES (ID_BATCH, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES "
                            "(:prmB, CURRENT_TIMESTAMP, 'IN_COURSE', 'DEFAULT')"),
             {{QStringLiteral("prmB"), first}});
    FDB.Exec(
        QStringLiteral("INSERT INTO FILES_BATCH (ID_FILE_BATCH, ID_BATCH, DS_FILE_BATCH, DTE_INSERT) VALUES "
                       "(1, :prmB, 'plan.pdf', CURRENT_TIMESTAMP)"),
        {{QStringLiteral("prmB"), first}});
    EXPECT_EQ(FModel.States(first).size(), 1u);
    FModel.InitializeReports();
    FModel.SetReportBatch(first);
    QStringList datasets;
    for (const auto& link : FModel.ReportDataSets())
        datasets << link->TableName + QLatin1Char('=') + QString::number(!link->DataSet->Eof());
    // The list was opened before these batches were stored; the batch's own sets hold its rows.
    EXPECT_EQ(datasets.mid(1), (QStringList{"BATCHES_STATES=1", "LIN_BATCHES=1", "DOC_STATES=1"}));
    EXPECT_TRUE(datasets.value(0).startsWith("BATCHES="));
    auto stale = FModel.LoadBatch(first);
    FDB.Exec(QStringLiteral("UPDATE BATCHES SET DS_BATCH = 'changed' WHERE ID_BATCH = :prmB"),
             {{QStringLiteral("prmB"), first}});
    ASSERT_TRUE(FModel.Refresh(*stale));
    EXPECT_EQ(stale->Field("DS_BATCH").AsString(), QStringLiteral("changed"));
    FModel.DeleteBatch(first);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BATCHES"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_BATCH IS NOT NULL"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FILES_BATCH") + Count("SELECT COUNT(*) FROM BATCHES_STATES"), 0);
    EXPECT_ANY_THROW(FModel.DeleteBatch(first));
    EXPECT_FALSE(FModel.Refresh(*stale));
}

// A save goes only over the batch as it was read: another user's change stays and the
// save is refused; read again, it is saved; a batch never read is not written.
TEST_F(BatchesModelTest, ASaveOverABatchChangedMeanwhileIsRefused) {
    const QString id = AddBatch(5, 1, QDate(2025, 3, 10));
    const QVariantMap key{{QStringLiteral("prmB"), id}};
    const auto stored = [&] {
        return FDB.Column(
            QStringLiteral("SELECT COALESCE(DS_BATCH, '') || '|' || COALESCE(NOTES, '') FROM BATCHES "
                           "WHERE ID_BATCH = :prmB"),
            key);
    };
    auto read = FModel.LoadBatch(id);
    auto mine = FModel.LoadBatch(id);
    WriteInEdit(*mine, [&] { mine->Field("DS_BATCH").SetAsString(QStringLiteral("mine")); });
    FDB.Exec(QStringLiteral("UPDATE BATCHES SET NOTES = 'his' WHERE ID_BATCH = :prmB"), key);
    EXPECT_THROW(FModel.UpdateBatch(*mine, *read), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(stored(), QStringList{"|his"});

    FModel.UpdateBatch(*mine, *FModel.LoadBatch(id));
    EXPECT_EQ(stored(), QStringList{"mine|"});

    auto never = FModel.LoadBatch(id);
    never->ForgetStoredVersion();
    EXPECT_THROW(FModel.UpdateBatch(*mine, *never), EcvRecordNotRead);
    EXPECT_EQ(stored(), QStringList{"mine|"});
}

// The components refuse the batch: the header and lines keep theirs too.
TEST_F(BatchesModelTest, AFailedInclusionChangesNothing) {
    AddOrder(QStringLiteral("O1"), 1);
    const QString batch = AddBatch(5, 1, QDate(2025, 3, 10));
    FDB.Exec(
        QStringLiteral("ALTER TABLE CMP_ORD_MNF ADD CONSTRAINT CK_TEST_NO_BATCH CHECK (ID_BATCH IS NULL)"));
    QStringList messages;
    FModel.SetShowMessage([&](const QString& AText) { messages << AText; });
    EXPECT_FALSE(FModel.IncludeIntoBatch("O1", batch, QDate(2025, 3, 1)));
    EXPECT_EQ(messages, QStringList{TBatchesModel::TextIncludeFailed});
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH IS NOT NULL OR DTE_BATCH_INCL IS NOT NULL"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_BATCH IS NOT NULL"), 0);
}

// The picker's add takes an order only while it is still free for a batch; the plain
// include still moves an order from another batch.
TEST_F(BatchesModelTest, AFreeOrderIsIncludedOnlyWhileItIsStillFree) {
    const QString batch = AddBatch(5, 1, QDate(2025, 3, 10));
    const QString other = AddBatch(6, 2, QDate(2025, 3, 10));
    const struct {
        const char* Order;
        const char* Change;
        const char* Ready;
        bool Batch;
        bool Added;
    } cases[] = {
        {"F1", "", "IN_COURSE", true, true},
        {"F2", "UPDATE ORDERS_MNF SET ACCOUNT_BLOCKED = 'Y' WHERE ID_ORD_MNF = 'F2'", "IN_COURSE", true,
         false},
        {"F3", "UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED' WHERE ID_ORD_MNF = 'F3'", "IN_COURSE", true,
         false},
        {"F4", "UPDATE ORDERS_MNF SET ID_BATCH = :prmOTHER WHERE ID_ORD_MNF = 'F4'", "IN_COURSE", true,
         false},
        {"F5", "", "IN_COURSE", false, false},
        {"F6", "", "NULL", true, false},
    };
    int number = 10;
    for (const auto& c : cases) {
        const QString order = QLatin1String(c.Order);
        AddOrder(order, number++);
        const QString change = QLatin1String(c.Change);
        if (change.contains(QLatin1String(":prmOTHER")))
            FDB.Exec(change, {{QStringLiteral("prmOTHER"), other}});
        else if (!change.isEmpty())
            FDB.Exec(change);
        const QString target = c.Batch ? batch : QStringLiteral("GONE");
        EXPECT_EQ(FModel.IncludeFreeOrder(order, target, QLatin1String(c.Ready), QDate(2025, 3, 1)), c.Added)
            << c.Order;
        const qint64 tied = c.Added ? 1 : 0;
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_ORD_MNF = '%1' AND ID_BATCH = "
                                 "'%2' AND DTE_BATCH_INCL IS NOT NULL")
                      .arg(order, batch)),
            tied)
            << c.Order;
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_ORD_MNF = '%1' AND ID_BATCH = "
                                 "'%2'")
                      .arg(order, batch)),
            2 * tied)
            << c.Order;
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_ORD_MNF = '%1' AND ID_BATCH = "
                                 "'%2'")
                      .arg(order, batch)),
            5 * tied)
            << c.Order;
    }
    EXPECT_TRUE(FModel.Exists(batch));
    EXPECT_FALSE(FModel.Exists(QStringLiteral("GONE")));
    EXPECT_FALSE(FModel.Exists(QString()));
    EXPECT_TRUE(FModel.IncludeIntoBatch(QStringLiteral("F4"), batch, QDate(2025, 3, 1)));
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_ORD_MNF = 'F4' AND ID_BATCH = '%1'")
                  .arg(batch)),
        1);
}

TEST_F(BatchesModelTest, ASearchFindsTheNumbersThatHoldTheText) {
    const QDate monday(2025, 3, 10);
    AddBatch(7, 1, monday);
    AddBatch(17, 2, monday);
    AddBatch(70, 3, monday);
    AddBatch(8, 4, monday);
    FModel.ExecuteSearch(QStringLiteral("7"));
    QStringList numbers;
    for (; !FModel.Eof(); FModel.Next())
        numbers << FModel.GetCurrent()->Field("NM_BATCH").AsString();
    EXPECT_EQ(numbers, (QStringList{"7", "17", "70"}));
    EXPECT_EQ(FModel.ColorCodes().at(1).Description, QStringLiteral("RED"));
}

} // namespace
