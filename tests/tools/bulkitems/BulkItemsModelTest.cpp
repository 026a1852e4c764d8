#include "BulkItemsDatabase.h"
#include "Corvelan.BulkCriteria.h"
#include "Corvelan.ProgressMonitor.h"
#include "DMBulkItems.h"
#include "DMBulkPrices.h"
#include "ModelBulkItems.h"
#include "ModelBulkPrices.h"
#include "ModelItems.h"
#include "ORMBulkPrices.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

namespace {

// Asks for a stop once it has stepped over AStops rows.
class TStoppingProgress : public TCancellableProgress {
public:
    explicit TStoppingProgress(int AStops) : FStops(AStops) {}
    void SetMax(int) override {}
    void StepUp(const QString& ACurrent) override { Steps << ACurrent; }
    bool CancelRequested() const override { return Steps.size() >= FStops; }
    QStringList Steps;

private:
    int FStops;
};

using TCriteria = std::map<QString, QString>; // column -> typed value; NOT_ flags included

std::unique_ptr<TBulkItemSearchOrm> Criteria(const TCriteria& ACriteria) {
    auto record = std::make_unique<TBulkItemSearchOrm>(TDisplayFormats());
    record->New();
    for (const auto& [name, value] : ACriteria)
        record->Field(name).SetAsString(value);
    record->Post();
    return record;
}

class BulkItemsModelTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A new search on the model.
    void Search(const TCriteria& ACriteria, const QString& AOrderBy = QStringLiteral("CD_ITEM")) {
        FModel.ClearResults();
        QStringList memo;
        int count = -1;
        ASSERT_TRUE(FModel.ExecuteSearch(*Criteria(ACriteria), memo, AOrderBy, count));
        EXPECT_EQ(count, FModel.RowCount());
    }

    QStringList Column(int AColumn) const {
        QStringList values;
        for (int row = 0; row < FModel.RowCount(); ++row)
            values << FModel.Text(row, AColumn);
        return values;
    }

    QString Stored(const QString& AColumn, const QString& ACode) {
        return FDB.Value(
            QStringLiteral("SELECT CAST(%1 AS VARCHAR(100)) FROM ITEMS WHERE CD_ITEM = :c").arg(AColumn),
            {{QStringLiteral("c"), ACode}});
    }

    BulkItemsDatabase FDB;
    TBulkItemsModel FModel{FDB.DB(), TDisplayFormats(), true};
};

TEST_F(BulkItemsModelTest, CriteriaSelectTheActiveItemsAndTheTypesColumns) {
    FDB.AddItem(QStringLiteral("OLD"), {{QStringLiteral("ACTIVE"), QStringLiteral("N")},
                                        {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("FRG")}});
    const struct {
        TCriteria Criteria;
        QString Expected;
    } cases[] = {
        {{{QStringLiteral("DIM_X"), QStringLiteral("<= 7.5")}}, QStringLiteral("I01 I02 I03")},
        {{{QStringLiteral("DIM_X"), QStringLiteral("7.5")}}, QStringLiteral("I03")},
        {{{QStringLiteral("DIM_X"), QStringLiteral("> 97.5")}}, QStringLiteral("I40")},
        {{{QStringLiteral("CD_WARNING"), QStringLiteral("FRAG*")}}, QStringLiteral("I01 I02 I03 I04 I05")},
        {{{QStringLiteral("MNF_PATH"), QStringLiteral("SAW")}}, QStringLiteral("I01 I02 I03 I04 I05")},
        {{{QStringLiteral("CD_ITEM"), QStringLiteral("I0*")},
          {QStringLiteral("CD_COLOR"), QStringLiteral("W??")}},
         QStringLiteral("I01 I03 I05 I07 I09")},
        {{{QStringLiteral("CD_ITEM"), QStringLiteral("I*")},
          {QStringLiteral("NOT_CD_ITEM"), QStringLiteral("Y")}},
         QStringLiteral("TA01 TB02 TBX2")},
        {{{QStringLiteral("CD_ITEM"), QStringLiteral("T*")},
          {QStringLiteral("WITHOUT_CONFIGURATION"), QStringLiteral("Y")}},
         QStringLiteral("TBX2")},
    };
    for (const auto& c : cases) {
        Search(c.Criteria);
        EXPECT_EQ(Column(biCdItem).join(QLatin1Char(' ')), c.Expected)
            << c.Criteria.begin()->second.toStdString();
    }
    // The type's columns come with the row; the flags start clear and the list unchanged.
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I01")}});
    EXPECT_EQ(FModel.Text(0, biMnfPath), QStringLiteral("SAW"));
    EXPECT_EQ(FModel.Text(0, biWarning), QStringLiteral("FRAGILE"));
    EXPECT_EQ(FModel.Text(0, biHasConfiguration), QStringLiteral("N"));
    EXPECT_EQ(FModel.Text(0, biWasModified), QStringLiteral("N"));
    EXPECT_EQ(FModel.Text(0, biExistsPreviously), QStringLiteral("Y"));
    EXPECT_FALSE(FModel.HasBeenChangedAnything());
    // A blank order text adds no ORDER BY; the configuration flag per item.
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("T*")}}, QStringLiteral("   "));
    std::map<QString, QString> configured;
    for (int row = 0; row < FModel.RowCount(); ++row)
        configured[FModel.Text(row, biCdItem)] = FModel.Text(row, biHasConfiguration);
    EXPECT_EQ(configured, (std::map<QString, QString>{{QStringLiteral("TA01"), QStringLiteral("Y")},
                                                      {QStringLiteral("TB02"), QStringLiteral("Y")},
                                                      {QStringLiteral("TBX2"), QStringLiteral("N")}}));
}

TEST_F(BulkItemsModelTest, TheSearchBindsEveryTypedValue) {
    const auto statements =
        DMBulkItems::SearchStatements(*Criteria({{QStringLiteral("CD_ITEM"), QStringLiteral("A' OR 1=1 --")},
                                                 {QStringLiteral("DIM_X"), QStringLiteral("<= 60.5")}}),
                                      QStringLiteral("DS_ITEM"), TDBType::dbtFirebird);
    const QString rows = statements.Rows.join(QLatin1Char('\n'));
    EXPECT_FALSE(rows.contains(QStringLiteral("OR 1=1")));
    EXPECT_TRUE(
        rows.contains(QStringLiteral("LEFT JOIN ITEM_TYPES ITP ON ITP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE")));
    EXPECT_TRUE(rows.endsWith(QStringLiteral("ORDER BY ITM.DS_ITEM, ITM.CD_ITEM")));
    EXPECT_EQ(statements.Params.value(QStringLiteral("prmCD_ITEM")).toString(),
              QStringLiteral("A' OR 1=1 --"));
    EXPECT_THROW(DMBulkItems::SearchStatements(*Criteria({{QStringLiteral("DIM_X"), QStringLiteral("abc")}}),
                                               QString(), TDBType::dbtFirebird),
                 EInvalidCriterion);
    EXPECT_THROW(DMBulkItems::SearchStatements(*Criteria({}), QStringLiteral("PRICE"), TDBType::dbtFirebird),
                 Exception);
}

TEST_F(BulkItemsModelTest, ValueChangesFlagEveryListedRow) {
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I0?")}});
    const int rows = FModel.RowCount();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    ASSERT_TRUE(FModel.ChangeValue(TValueChanged::vcDIM_Y, QStringLiteral("7,25")));
    EXPECT_EQ(Column(biDimY), QStringList(rows, QStringLiteral("7.25")));
    EXPECT_EQ(Column(biWasModified), QStringList(rows, QStringLiteral("Y")));
    EXPECT_TRUE(FModel.HasBeenChangedAnything());
    EXPECT_FALSE(FModel.ChangeValue(TValueChanged::vcDIM_X, QStringLiteral("abc")));
    // The item type's columns stay as they are.
    EXPECT_FALSE(FModel.ChangeValue(TValueChanged::vcCD_WARNING, QStringLiteral("FRAGILE")));
    FModel.DeleteValue(TValueChanged::vcMNF_PATH_REPLACE);
    EXPECT_EQ(FModel.Text(0, biMnfPath), QStringLiteral("SAW"));

    const struct {
        TValueChanged Member;
        QString First, Second, Before, After;
        bool Flagged;
    } texts[] = {
        {TValueChanged::vcDS_ITEM_REPLACE, "roble", "pino", "MESA ROBLE", "MESA PINO", true},
        {TValueChanged::vcDS_ITEM_REPLACE, "roble", "pino", "Mesa roble", "Mesa roble", true},
        {TValueChanged::vcDS_ITEM_REPLACE, "roble", "pino", "DESK", "DESK", false},
        {TValueChanged::vcDS_ITEM_DELETE, "X", "", "AXBXC", "ABC", true},
        {TValueChanged::vcDS_ITEM_ADD, "NEW ", "beginning", "DESK", "NEW DESK", true},
        {TValueChanged::vcDS_ITEM_ADD, "NEW ", "FINAL", "DESK", "DESKNEW ", true},
    };
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I01")}});
    for (const auto& c : texts) {
        FDB.Exec(QStringLiteral("UPDATE ITEMS SET DS_ITEM = :d WHERE CD_ITEM = 'I01'"),
                 {{QStringLiteral("d"), c.Before}});
        Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I01")}});
        EXPECT_TRUE(FModel.ChangeValue(c.Member, c.First, c.Second));
        EXPECT_EQ(FModel.Text(0, biDsItem), c.After) << c.Before.toStdString();
        EXPECT_EQ(FModel.Text(0, biWasModified), c.Flagged ? "Y" : "N") << c.Before.toStdString();
    }
}

TEST_F(BulkItemsModelTest, CopiesSaveOnlyTheFreeCodesWithTheirOriginsConfiguration) {
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("T?0*")}});
    ASSERT_EQ(Column(biCdItem), (QStringList{QStringLiteral("TA01"), QStringLiteral("TB02")}));
    FModel.CopyToNewCodes(QStringLiteral("??X"));
    EXPECT_EQ(Column(biCdItem), (QStringList{QStringLiteral("TAX1"), QStringLiteral("TBX2")}));
    EXPECT_EQ(Column(biExistsPreviously), (QStringList{QStringLiteral("N"), QStringLiteral("Y")}));
    EXPECT_EQ(Column(biWasModified), (QStringList{QStringLiteral("Y"), QStringLiteral("N")}));
    EXPECT_EQ(FModel.Text(1, biOriginalCode), TBulkItemsModel::TakenCodeMarker.left(18));
    // Even changed, a taken code is never written.
    FModel.ChangeValue(TValueChanged::vcCD_FAMILY, QStringLiteral("F01"));
    const TBulkSavePlan plan = FModel.SavePlan();
    EXPECT_EQ(plan.Updated, 0);
    EXPECT_EQ(plan.Created, 1);
    EXPECT_EQ(plan.Skipped, 1);
    const TBulkSavePlan saved = FModel.SaveChanges();
    EXPECT_EQ(saved.Created, 1);
    EXPECT_EQ(saved.Skipped, 1);
    EXPECT_EQ(Stored(QStringLiteral("CD_FAMILY"), QStringLiteral("TBX2")), QStringLiteral("F02"));
    EXPECT_EQ(Stored(QStringLiteral("CD_FAMILY"), QStringLiteral("TAX1")), QStringLiteral("F01"));
    EXPECT_EQ(Stored(QStringLiteral("CD_TAX"), QStringLiteral("TAX1")), QStringLiteral("G"));
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("TAX1")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // A second save updates the item the first one created.
    FModel.ChangeValue(TValueChanged::vcDS_ITEM_ADD, QStringLiteral("!"), QStringLiteral("END"));
    EXPECT_EQ(FModel.SaveChanges().Updated, 1);
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("TAX1")).size(), 3);
}

TEST_F(BulkItemsModelTest, AnUpdateWritesTheListedColumnsOnly) {
    FDB.AddItem(QStringLiteral("KEEP"), {{QStringLiteral("DIM_X"), QStringLiteral("12.345")},
                                         {QStringLiteral("DS_TECHNICAL"), QStringLiteral("Technical text")},
                                         {QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("cube(1);")}});
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("KEEP"), QStringLiteral("80.5"));
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("KEEP")}});
    FModel.ChangeValue(TValueChanged::vcDS_ITEM_ADD, QStringLiteral(" NEW"), QStringLiteral("END"));
    EXPECT_EQ(FModel.SaveChanges().Updated, 1);
    EXPECT_EQ(Stored(QStringLiteral("DS_ITEM"), QStringLiteral("KEEP")), QStringLiteral("Item KEEP NEW"));
    EXPECT_EQ(Stored(QStringLiteral("DIM_X"), QStringLiteral("KEEP")), QStringLiteral("12.345"));
    EXPECT_EQ(Stored(QStringLiteral("DS_TECHNICAL"), QStringLiteral("KEEP")),
              QStringLiteral("Technical text"));
    EXPECT_EQ(Stored(QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("KEEP")), QStringLiteral("cube(1);"));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM PRICE_LIST WHERE CD_ITEM = 'KEEP'")),
              QStringLiteral("1"));
    // New dimensions are kept at the column's three decimals, half to even.
    const std::pair<const char*, const char*> dimensions[] = {
        {"12.5", "12.500"}, {"13.5", "13.500"}, {"1.0005", "1.000"}, {"1.0015", "1.002"}};
    for (const auto& [typed, stored] : dimensions) {
        FModel.ChangeValue(TValueChanged::vcDIM_Z, QString::fromLatin1(typed));
        FModel.SaveChanges();
        EXPECT_EQ(Stored(QStringLiteral("DIM_Z"), QStringLiteral("KEEP")), QString::fromLatin1(stored))
            << typed;
    }
}

TEST_F(BulkItemsModelTest, AnItemAnotherUserChangedMeanwhileIsLeftOutAndNamed) {
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I0?")}});
    const int listed = FModel.RowCount();
    FModel.ChangeValue(TValueChanged::vcCD_COLOR, QStringLiteral("BLK"));
    // Another user renames I02 on the item screen; another deletes I04.
    const std::unique_ptr<TDBController> other = FDB.OpenController();
    TItemsModel items(*other, TDisplayFormats(), false);
    items.SetOpenListOnInitialize(false);
    items.DoInitialize();
    auto read = items.GetCurrent(QStringLiteral("I02"));
    auto renamed = read->Clone();
    renamed->Edit();
    renamed->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Renamed by another user"));
    renamed->Post();
    items.Update(*renamed, *read);
    FDB.Exec(QStringLiteral("DELETE FROM ITEMS WHERE CD_ITEM = 'I04'"));

    const TBulkSavePlan saved = FModel.SaveChanges();
    EXPECT_EQ(saved.ChangedMeanwhile, (QStringList{QStringLiteral("I02"), QStringLiteral("I04")}));
    EXPECT_EQ(saved.Updated, listed - 2);
    EXPECT_EQ(saved.Created, 0);
    EXPECT_EQ(Stored(QStringLiteral("DS_ITEM"), QStringLiteral("I02")),
              QStringLiteral("Renamed by another user"));
    EXPECT_NE(Stored(QStringLiteral("CD_COLOR"), QStringLiteral("I02")), QStringLiteral("BLK"));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'I04'")),
              QStringLiteral("0"));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_COLOR = 'BLK'")),
              QString::number(listed - 2));
    // The written rows compare with what they wrote.
    EXPECT_EQ(FModel.SaveChanges().ChangedMeanwhile,
              (QStringList{QStringLiteral("I02"), QStringLiteral("I04")}));
}

TEST_F(BulkItemsModelTest, AFailingRowSavesNothingAndKeepsTheFlags) {
    FDB.RefuseWritesOf(QStringLiteral("I03"));
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I0?")},
            {QStringLiteral("DIM_X"), QStringLiteral("<= 12.5")}});
    ASSERT_EQ(FModel.RowCount(), 5);
    FModel.ChangeValue(TValueChanged::vcCD_COLOR, QStringLiteral("BLK"));
    try {
        FModel.SaveChanges();
        FAIL() << "the save went through";
    } catch (const EBulkItemNotSaved& failure) {
        EXPECT_EQ(failure.Code(), QStringLiteral("I03"));
        EXPECT_TRUE(failure.Message().contains(QStringLiteral("item refused"))) << failure.what();
    }
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_COLOR = 'BLK'")),
              QStringLiteral("0"));
    EXPECT_EQ(Column(biWasModified), QStringList(5, QStringLiteral("Y")));
    EXPECT_EQ(Column(biColor), QStringList(5, QStringLiteral("BLK")));
    EXPECT_TRUE(FModel.HasBeenChangedAnything());
}

TEST_F(BulkItemsModelTest, AStoppedSaveWritesNothing) {
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I0?")}});
    FModel.ChangeValue(TValueChanged::vcCD_COLOR, QStringLiteral("BLK"));
    TStoppingProgress progress(3);
    EXPECT_THROW(FModel.SaveChanges(&progress), EBulkCancelled);
    EXPECT_EQ(progress.Steps,
              (QStringList{QStringLiteral("I01"), QStringLiteral("I02"), QStringLiteral("I03")}));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_COLOR = 'BLK'")),
              QStringLiteral("0"));
    EXPECT_EQ(Column(biWasModified), QStringList(FModel.RowCount(), QStringLiteral("Y")));
    // Then saved in full.
    EXPECT_EQ(FModel.SaveChanges().Updated, FModel.RowCount());
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_COLOR = 'BLK'")),
              QString::number(FModel.RowCount()));
}

TEST_F(BulkItemsModelTest, DeletesGoItemByItem) {
    FDB.RefuseWritesOf(QStringLiteral("I02"));
    FDB.AddConfigurationRow(QStringLiteral("I03"), 0);
    Search({{QStringLiteral("DIM_X"), QStringLiteral("<= 10")}});
    ASSERT_EQ(FModel.RowCount(), 4);
    const QStringList refusals = FModel.DeleteListed(TBulkItemsModel::TDeleteKind::Items);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().startsWith(QStringLiteral("I02: "))) << refusals.first().toStdString();
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_ITEM FROM ITEMS WHERE DIM_X <= 10")),
              QStringList{QStringLiteral("I02")});
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("I03")), QStringList());
    // Only the configurations.
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("TA01")}});
    EXPECT_TRUE(FModel.DeleteListed(TBulkItemsModel::TDeleteKind::Configurations).isEmpty());
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("TA01")), QStringList());
    EXPECT_FALSE(Stored(QStringLiteral("CD_ITEM"), QStringLiteral("TA01")).isEmpty());
}

TEST_F(BulkItemsModelTest, ACopiedConfigurationFollowsEachTargetsHighestRow) {
    for (int number : {1, 2, 5})
        FDB.AddConfigurationRow(QStringLiteral("I01"), number);
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I01")}});
    FModel.CopyConfigurationToListed(QStringLiteral("TA01"));
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("I01")).join(QLatin1Char(' ')),
              QStringLiteral("1 2 5 6 7 8"));
    // Onto itself: its own three rows once more.
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("TA01")}});
    FModel.CopyConfigurationToListed(QStringLiteral("TA01"));
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("TA01")).join(QLatin1Char(' ')),
              QStringLiteral("0 1 2 3 4 5"));
    // All or nothing: a target that refuses the rows leaves the other one as it was.
    FDB.Exec(QStringLiteral("CREATE EXCEPTION E_ROW_REFUSED 'row refused'"));
    FDB.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER T_REFUSE_ROW FOR CONFIGURATIONS BEFORE INSERT AS "
                       "BEGIN IF (NEW.CD_PARENT = 'I05') THEN EXCEPTION E_ROW_REFUSED; END"));
    Search({{QStringLiteral("CD_ITEM"), QStringLiteral("I0*")},
            {QStringLiteral("DIM_X"), QStringLiteral("10,12.5")}});
    ASSERT_EQ(FModel.RowCount(), 2);
    EXPECT_THROW(FModel.CopyConfigurationToListed(QStringLiteral("TB02")), std::exception);
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("I04")), QStringList());
    // The item screen's copy keeps the origin's numbers.
    TItemsModel items(FDB.DB(), TDisplayFormats(), false);
    items.CopyConfigurationFrom(QStringLiteral("TB02"), QStringLiteral("I06"));
    EXPECT_EQ(FDB.ComponentNumbers(QStringLiteral("I06")).join(QLatin1Char(' ')), QStringLiteral("0 1 2"));
}

// One criterion means one thing in both bulk tools: the path is the item type's station.
TEST_F(BulkItemsModelTest, TheBulkPriceSearchReadsThePathOfTheItemType) {
    TBulkPricesModel prices(FDB.DB(), TDisplayFormats(), true);
    auto criteria = std::make_unique<TBulkPriceSearchOrm>(TDisplayFormats());
    criteria->New();
    criteria->Field(QStringLiteral("CD_SCHEMA")).SetAsString(QStringLiteral("DEF"));
    criteria->Field(QStringLiteral("MNF_PATH")).SetAsString(QStringLiteral("S*"));
    criteria->Post();
    int count = 0;
    prices.ExecuteSearch(*criteria, QStringLiteral("CD_ITEM"), count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(prices.List().Value(0, bpMnfPath).toString(), QStringLiteral("SAW"));
}

} // namespace
