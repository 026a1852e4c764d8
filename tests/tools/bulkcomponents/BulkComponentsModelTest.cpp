// The configuration-components bulk tool's records, search, save and direct changes on
// an embedded enterprise database.
#include "BulkComponentsDatabase.h"
#include "Corvelan.BulkCriteria.h"
#include "ModelBulkComponents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records the steps; asks to stop once ACancelAfter steps were made (never when negative).
class TStepProgress : public TCancellableProgress {
public:
    explicit TStepProgress(int ACancelAfter = -1) : FCancelAfter(ACancelAfter) {}
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString& AStep) override { Steps << AStep; }
    bool CancelRequested() const override { return FCancelAfter >= 0 && Steps.size() >= FCancelAfter; }

    int Max = -1;
    QStringList Steps;

private:
    int FCancelAfter;
};

class BulkComponentsModelTest : public ::testing::Test {
protected:
    BulkComponentsModelTest() : FModel(FDB.DB(), TDisplayFormats(), true) {}

    // A criteria record as the screen fills it: every flag "N" unless given.
    std::unique_ptr<TBulkConfigCompSearchOrm> Criteria(const QVariantMap& AValues) {
        auto criteria = std::make_unique<TBulkConfigCompSearchOrm>(TDisplayFormats());
        criteria->New();
        for (const TOrmColumn& column : BulkConfigCompSearchColumns())
            if (column.Name.startsWith(QLatin1String("NOT_")) ||
                column.Name.startsWith(QLatin1String("WITHOUT_")))
                criteria->Field(column.Name).SetAsString(QStringLiteral("N"));
        for (auto value = AValues.begin(); value != AValues.end(); ++value)
            criteria->Field(value.key()).SetAsString(value.value().toString());
        criteria->Post();
        return criteria;
    }

    bool Search(const QVariantMap& AValues, const QString& AOrder = {}, int ACancelAfter = -1) {
        FModel.ClearResults();
        TStepProgress progress(ACancelAfter);
        const bool done = FModel.ExecuteSearch(*Criteria(AValues), FMemo, AOrder, FCount, progress,
                                               TLanguageLocation::en_GB);
        FSteps = progress.Steps;
        FMax = progress.Max;
        return done;
    }

    QString Text(int ARow, const char* AField) const {
        return FModel.Results().Text(ARow, FModel.Column(QLatin1String(AField)));
    }

    // The listed rows in list order.
    QStringList Keys() const {
        QStringList keys;
        for (int row = 0; row < FModel.Results().RowCount(); ++row)
            keys << RowKey(Text(row, "CD_PARENT"), Text(row, "NM_COMPONENT").toLongLong());
        return keys;
    }
    QStringList SortedKeys() const {
        QStringList keys = Keys();
        keys.sort();
        return keys;
    }

    int RowOf(const QString& AKey) const { return int(Keys().indexOf(AKey)); }

    void Edit(const QString& AKey, const char* AField, const QString& AValue) {
        FModel.Results().SetValue(RowOf(AKey), FModel.Column(QLatin1String(AField)), AValue);
    }

    TBulkComponentsModel::TSaveResult Save(int ACancelAfter = -1) {
        TStepProgress progress(ACancelAfter);
        return FModel.SaveChanges(
            progress, [this] { ++FSkippedCalls; }, TLanguageLocation::en_GB);
    }

    BulkComponentsDatabase FDB;
    TBulkComponentsModel FModel;
    QString FMemo;
    int FCount = -1;
    int FMax = -1;
    QStringList FSteps;
    int FSkippedCalls = 0;
};

TEST(BulkConfigCompRecordsTest, DeclareTheirFieldsFromTheConfigurationRowsFormulas) {
    TBulkConfigCompSearchOrm criteria{TDisplayFormats()};
    const QStringList names = OrmColumnNames(BulkConfigCompSearchColumns());
    ASSERT_EQ(names.size(), 100);
    for (const QString& name : names)
        EXPECT_TRUE(criteria.Field(name).IsNull()) << name.toStdString();
    // Within an axis: the measure's twins and formula, the positions' NOT_, WITHOUT_ and
    // formulas, then the rotations'.
    const qsizetype x = names.indexOf(QStringLiteral("NOT_FORMULA_DIM_X"));
    EXPECT_EQ(names.mid(x, 6),
              (QStringList{"NOT_FORMULA_DIM_X", "WITHOUT_FORMULA_DIM_X", "FORMULA_DIM_X",
                           "NOT_FORMULA_POS_X_1", "NOT_FORMULA_POS_X_2", "NOT_FORMULA_POS_X_3"}));
    EXPECT_EQ(names.mid(x + 9, 3), (QStringList{"FORMULA_POS_X_1", "FORMULA_POS_X_2", "FORMULA_POS_X_3"}));
    EXPECT_EQ(names.last(), QStringLiteral("FORMULA_EXPLANATION"));

    const QStringList row = OrmColumnNames(BulkConfigCompColumns());
    EXPECT_EQ(BulkPlacementFormulas().size(), 18);
    EXPECT_EQ(BulkPlacementFormulasOf(2),
              (QStringList{"FORMULA_POS_X_2", "FORMULA_POS_Y_2", "FORMULA_POS_Z_2", "FORMULA_ROT_X_2",
                           "FORMULA_ROT_Y_2", "FORMULA_ROT_Z_2"}));
    EXPECT_EQ(row.mid(13, 3), (QStringList{"FORMULA_POS_X_1", "FORMULA_POS_X_2", "FORMULA_POS_X_3"}));
    EXPECT_EQ(row.mid(31, 3), (QStringList{"FORMULA_CD_COLOR", "FORMULA_PROGRAM_ID", "FORMULA_PRICE"}));

    TBulkConfigCompOrm original{TDisplayFormats()};
    original.Edit();
    original.Field(QStringLiteral("FORMULA_ROT_Z_3")).SetAsString(QStringLiteral("90"));
    original.Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(7);
    original.Post();
    const auto copy = original.Clone();
    EXPECT_EQ(copy->Field(QStringLiteral("FORMULA_ROT_Z_3")).AsString(), QStringLiteral("90"));
    EXPECT_EQ(copy->Field(QStringLiteral("NM_COMPONENT")).AsInteger(), 7);
}

struct TSearchCase {
    const char* Name;
    QVariantMap Criteria;
    QStringList Expected;
};

TEST_F(BulkComponentsModelTest, EachCriterionFiltersTheRowsAndAllAreJoinedWithAnd) {
    const QString y = QStringLiteral("Y");
    const TSearchCase cases[] = {
        {"a drawing-2 X position", {{"FORMULA_POS_X_2", "L/2*"}}, {"GONE/1", "P1/1"}},
        {"its WITHOUT twin: only the empty ones",
         {{"FORMULA_POS_X_2", "L/2*"}, {"WITHOUT_FORMULA_POS_X_2", y}},
         {"P1/2"}},
        {"its NOT twin", {{"FORMULA_POS_X_2", "L/2*"}, {"NOT_FORMULA_POS_X_2", y}}, {"P2/1"}},
        {"a parent code", {{"CD_PARENT", "P*"}}, {"P1/1", "P1/2", "P2/1"}},
        {"a negated parent code", {{"CD_PARENT", "P*"}, {"NOT_CD_PARENT", y}}, {"GONE/1"}},
        {"a negated component",
         {{"FORMULA_CD_COMPONENT", "\"A\""}, {"NOT_CD_COMPONENT", y}},
         {"GONE/1", "P1/2"}},
        {"WITHOUT wins over a typed cost",
         {{"FORMULA_COST", "*"}, {"WITHOUT_FORMULA_COST", y}},
         {"GONE/1", "P1/1"}},
        {"the package's digits", {{"PACKAGE", "3"}}, {"P1/2"}},
        {"a path filters the row's and its parent's item type's station", {{"MNF_PATH", "ST1*"}}, {"P1/1"}},
        {"NOT negates only the row's path", {{"MNF_PATH", "ST1*"}, {"NOT_MNF_PATH", y}}, {"P1/2"}},
        {"a family leaves out the rows without parent",
         {{"CD_PARENT", "*"}, {"CD_FAMILY", "F01"}},
         {"P1/1", "P1/2"}},
        {"the package type of the parent's item type",
         {{"FORMULA_CD_COMPONENT", "*"}, {"CD_PACKAGE_TYPE", "BOX"}},
         {"P1/1", "P1/2"}},
        {"the warning of the parent's item type",
         {{"CD_PARENT", "*"}, {"CD_WARNING", "W1"}},
         {"P1/1", "P1/2"}},
        {"a comparison on the parent's length", {{"CD_PARENT", "*"}, {"DIM_X", ">100"}}, {"P1/1", "P1/2"}},
        {"a parent and a component together",
         {{"CD_PARENT", "P*"}, {"FORMULA_CD_COMPONENT", "\"A\""}},
         {"P1/1", "P2/1"}},
        {"a quote in a pattern is only a character", {{"CD_PARENT", "P1' OR 'X'='X"}}, {}},
    };
    for (const TSearchCase& test : cases) {
        ASSERT_TRUE(Search(test.Criteria)) << test.Name;
        EXPECT_EQ(SortedKeys(), test.Expected) << test.Name;
        EXPECT_EQ(FCount, test.Expected.size()) << test.Name;
    }
}

TEST_F(BulkComponentsModelTest,
       RowsAreFilledUnmodifiedWithTheirParentAndScriptsAndTheQueryIsShownWithItsValues) {
    ASSERT_TRUE(Search({{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("*")}}));
    // The default order is the parent's code.
    EXPECT_EQ(Keys().mid(0, 1), QStringList{"GONE/1"});
    EXPECT_EQ(FMax, 4);
    EXPECT_EQ(FSteps.size(), 4);
    EXPECT_TRUE(FSteps.contains(QStringLiteral("P1 => Table")));
    EXPECT_TRUE(FSteps.contains(QStringLiteral("GONE => ")));
    const int gone = RowOf(QStringLiteral("GONE/1"));
    EXPECT_EQ(Text(gone, "DS_PARENT"), QString());
    const int first = RowOf(QStringLiteral("P1/1"));
    EXPECT_EQ(Text(first, "DS_PARENT"), QStringLiteral("Table"));
    EXPECT_EQ(Text(first, "PACKAGE"), QStringLiteral("2"));
    EXPECT_EQ(Text(first, "MNF_PATH"), QStringLiteral("ST1-A"));
    EXPECT_EQ(Text(first, "FORMULA_POS_X_2"), QStringLiteral("L/2+10"));
    EXPECT_EQ(Text(first, "HAS_SCRIPT_INITIAL"), QStringLiteral("Y"));
    EXPECT_EQ(Text(first, "SCRIPT_INITIAL"), QStringLiteral("X := 1;"));
    EXPECT_EQ(Text(first, "HAS_SCRIPT_FINAL"), QStringLiteral("N"));
    for (int row = 0; row < FModel.Results().RowCount(); ++row) {
        EXPECT_EQ(Text(row, "CHECK_MARK"), QStringLiteral("N"));
        EXPECT_EQ(Text(row, "WAS_MODIFIED"), QStringLiteral("N"));
    }
    EXPECT_FALSE(FModel.HasBeenChangedAnything());

    ASSERT_TRUE(
        Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P1")}}, QStringLiteral("COM.FORMULA_COST")));
    EXPECT_TRUE(FMemo.contains(QStringLiteral("'P1'"))) << FMemo.toStdString();
    EXPECT_FALSE(FMemo.contains(QStringLiteral(":prm")));
    EXPECT_TRUE(FMemo.endsWith(QStringLiteral("ORDER BY COM.FORMULA_COST")));
    EXPECT_TRUE(FMemo.contains(QStringLiteral("LEFT JOIN ITEMS ITM ON ITM.CD_ITEM = COM.CD_PARENT")));
}

TEST_F(BulkComponentsModelTest, TheOrderIsOneOfTheScreensColumnsAndABadCriterionListsNothing) {
    ASSERT_TRUE(
        Search({{QStringLiteral("CD_PARENT"), QStringLiteral("*")}}, QStringLiteral("COM.FORMULA_COST")));
    // Null costs first, then "10" before "PRICE*0.5".
    EXPECT_EQ(Keys().mid(2), (QStringList{"P2/1", "P1/2"}));
    EXPECT_THROW(
        Search({{QStringLiteral("CD_PARENT"), QStringLiteral("*")}}, QStringLiteral("1; DROP TABLE X")),
        Exception);
    EXPECT_THROW(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("*")},
                         {QStringLiteral("DIM_X"), QStringLiteral("big")}}),
                 EInvalidCriterion);
    EXPECT_TRUE(FModel.TableIsEmpty());
}

TEST_F(BulkComponentsModelTest, ACancelledSearchAnswersFalseAndListsNothing) {
    EXPECT_FALSE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("*")}}, {}, 2));
    EXPECT_EQ(FSteps.size(), 2);
    EXPECT_TRUE(FModel.TableIsEmpty());
}

TEST_F(BulkComponentsModelTest, OnlyTheEditableColumnsFlagTheRow) {
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P1")}}));
    Edit(QStringLiteral("P1/1"), "FORMULA_EXPLANATION", QStringLiteral("why"));
    Edit(QStringLiteral("P1/1"), "CHECK_MARK", QStringLiteral("Y"));
    EXPECT_EQ(Text(RowOf(QStringLiteral("P1/1")), "WAS_MODIFIED"), QStringLiteral("N"));
    EXPECT_EQ(TBulkComponentsModel::EditableFields().size(), 29);
    for (const char* field : {"FORMULA_ROT_Z_3", "PACKAGE", "MNF_PATH", "FORMULA_CD_COMPONENT"}) {
        ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P1")}}));
        Edit(QStringLiteral("P1/2"), field, QStringLiteral("1"));
        EXPECT_EQ(Text(RowOf(QStringLiteral("P1/2")), "WAS_MODIFIED"), QStringLiteral("Y")) << field;
        EXPECT_EQ(Text(RowOf(QStringLiteral("P1/1")), "WAS_MODIFIED"), QStringLiteral("N")) << field;
        EXPECT_TRUE(FModel.HasBeenChangedAnything()) << field;
    }
}

TEST_F(BulkComponentsModelTest, TheSaveWritesTheModifiedRowsFormulasAndExplanationAllOrNothing) {
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
    for (const QString& key : {QStringLiteral("P1/1"), QStringLiteral("P1/2"), QStringLiteral("P2/1")}) {
        Edit(key, "FORMULA_QTY_QUANTITY", QStringLiteral("QTY_QUANTITY * 4"));
        Edit(key, "FORMULA_EXPLANATION", QStringLiteral("Four of ") + key);
    }
    // A failure on the third row writes none of them and keeps the list as it was.
    FDB.RefuseUpdatesOf(QStringLiteral("P2"));
    EXPECT_THROW(Save(), Exception);
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_QTY_QUANTITY")),
              QStringLiteral("QTY_QUANTITY * 2"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_EXPLANATION")),
              QStringLiteral("<null>"));
    EXPECT_EQ(Text(RowOf(QStringLiteral("P2/1")), "WAS_MODIFIED"), QStringLiteral("Y"));
    EXPECT_TRUE(FModel.HasBeenChangedAnything());

    FDB.Exec(QStringLiteral("DROP TRIGGER T_REFUSE_ROW"));
    const TBulkComponentsModel::TSaveResult result = Save();
    EXPECT_EQ(result.Written, 3);
    for (const auto& [parent, number] : {std::pair{"P1", 1}, std::pair{"P1", 2}, std::pair{"P2", 1}}) {
        const QString key = RowKey(QLatin1String(parent), number);
        EXPECT_EQ(FDB.Stored(QLatin1String(parent), number, QStringLiteral("FORMULA_QTY_QUANTITY")),
                  QStringLiteral("QTY_QUANTITY * 4"));
        EXPECT_EQ(FDB.Stored(QLatin1String(parent), number, QStringLiteral("FORMULA_EXPLANATION")),
                  QStringLiteral("Four of ") + key);
    }
    // What the list does not hold stays as stored; the path and package too.
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("DS_PIECE")), QStringLiteral("Piece 1"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("PACKAGE")), QStringLiteral("2"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_POS_X_2")),
              QStringLiteral("L/2+10"));
    EXPECT_FALSE(FModel.HasBeenChangedAnything());
}

TEST_F(BulkComponentsModelTest, ABadPackageOrPathIsNamedBeforeAnyWrite) {
    const std::pair<const char*, QString> bad[] = {{"PACKAGE", QStringLiteral("2.5")},
                                                   {"PACKAGE", QStringLiteral("two")},
                                                   {"MNF_PATH", QString(41, u'P')}};
    for (const auto& [field, value] : bad) {
        ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
        Edit(QStringLiteral("P1/1"), "FORMULA_COST", QStringLiteral("99"));
        Edit(QStringLiteral("P2/1"), field, value);
        try {
            Save();
            ADD_FAILURE() << field;
        } catch (const EBulkComponentRefused& refusal) {
            EXPECT_TRUE(refusal.Message().startsWith(QStringLiteral("Parent P2, component 1:"))) << field;
        }
        EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_COST")),
                  QStringLiteral("<null>"));
    }
    // A whole package and a path of 40 characters are stored.
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P2")}}));
    Edit(QStringLiteral("P2/1"), "PACKAGE", QStringLiteral(" 7 "));
    Edit(QStringLiteral("P2/1"), "MNF_PATH", QString(40, u'P'));
    EXPECT_EQ(Save().Written, 1);
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("PACKAGE")), QStringLiteral("7"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("MNF_PATH")), QString(40, u'P'));
}

TEST_F(BulkComponentsModelTest, ARowGoneMeanwhileIsSkippedAndACancelWritesNothing) {
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
    for (const QString& key : {QStringLiteral("P1/1"), QStringLiteral("P1/2"), QStringLiteral("P2/1")})
        Edit(key, "FORMULA_PRICE", QStringLiteral("100"));
    EXPECT_TRUE(Save(1).Cancelled);
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_PRICE")), QStringLiteral("<null>"));

    FDB.Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'P1' AND NM_COMPONENT = 2"));
    const TBulkComponentsModel::TSaveResult result = Save();
    EXPECT_EQ(result.Written, 2);
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_EQ(FSkippedCalls, 1);
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_PRICE")), QStringLiteral("100"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'P1'")), 1);
}

TEST_F(BulkComponentsModelTest, ARowAnotherUserChangedMeanwhileKeepsHisFormulaAndIsNamed) {
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
    for (const QString& key : {QStringLiteral("P1/1"), QStringLiteral("P1/2"), QStringLiteral("P2/1")})
        Edit(key, "FORMULA_PRICE", QStringLiteral("100"));
    // Another user changes another written column of P1/2; his change of an unlisted column
    // of P2/1 is no conflict.
    FDB.Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_COST = 'COST * 2' "
                            "WHERE CD_PARENT = 'P1' AND NM_COMPONENT = 2"));
    FDB.Exec(QStringLiteral("UPDATE CONFIGURATIONS SET DS_PIECE = 'Renamed' "
                            "WHERE CD_PARENT = 'P2' AND NM_COMPONENT = 1"));
    const TBulkComponentsModel::TSaveResult result = Save();
    EXPECT_EQ(result.Written, 2);
    EXPECT_EQ(result.Skipped, 0);
    EXPECT_EQ(result.ChangedMeanwhile, QStringList{QStringLiteral("P1 / 2")});
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_PRICE")), QStringLiteral("<null>"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_COST")),
              QStringLiteral("COST * 2"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_PRICE")), QStringLiteral("100"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("DS_PIECE")), QStringLiteral("Renamed"));
    // The list still holds the user's entry for the row left out; the rows written save again.
    EXPECT_EQ(Text(RowOf(QStringLiteral("P1/2")), "FORMULA_PRICE"), QStringLiteral("100"));
    EXPECT_EQ(Save().ChangedMeanwhile, QStringList{QStringLiteral("P1 / 2")});
}

TEST_F(BulkComponentsModelTest, TheCommandsStatementsChangeOnlyTheListedParents) {
    FDB.AddRow(QStringLiteral("P1"), 7,
               {{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("IF(L>1;\"A\";\"B\")")}});
    EXPECT_EQ(FModel.GetNextNM_COMPONENT(QStringLiteral("P1")), 8);
    EXPECT_EQ(FModel.GetNextNM_COMPONENT(QStringLiteral("NONE")), 1);
    EXPECT_TRUE(FModel.ExistsOnItemsTable(QStringLiteral("P1")));
    EXPECT_FALSE(FModel.ExistsOnItemsTable(QStringLiteral("GONE")));
    EXPECT_TRUE(FModel.ExistsOnConfigurations(QStringLiteral("P1"), 7));

    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P1")}}));
    FModel.ChangeElementFromConfigurations(QStringLiteral("A"), QStringLiteral("Z"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
              QStringLiteral("\"Z\""));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 7, QStringLiteral("FORMULA_CD_COMPONENT")),
              QStringLiteral("IF(L>1;\"A\";\"B\")"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
              QStringLiteral("\"A\""));

    // P1 is listed three times: it gets the component once, numbered on, trimmed.
    FModel.InsertNewElementToConfiguration(QStringLiteral(" NEW "));
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = 'P1' AND "
                                        "FORMULA_CD_COMPONENT = '\"NEW\"' ORDER BY NM_COMPONENT")),
              (QStringList{"8"}));
    EXPECT_EQ(FDB.Stored(QStringLiteral("P1"), 8, QStringLiteral("FORMULA_QTY_QUANTITY")),
              QStringLiteral("QTY_QUANTITY * 1"));

    FModel.DeleteElementFromConfiguration(QStringLiteral("P1"), 8);
    EXPECT_FALSE(FModel.ExistsOnConfigurations(QStringLiteral("P1"), 8));
}

using TValueChanged = TBulkComponentsModel::TValueChanged;

TEST(BulkComponentsValueChangedTest, MembersKeepTheirNumbersAndColumns) {
    const std::pair<TValueChanged, int> numbers[] = {
        {TValueChanged::vcCOMPONENT_REPLACE, 3}, {TValueChanged::vcQTY_QUANTITY_REPLACE, 5},
        {TValueChanged::vcDIM_Z_NEW, 16},        {TValueChanged::vcCD_COLOR_REPLACE, 71},
        {TValueChanged::vcPACKAGE_REPLACE, 74},  {TValueChanged::vcPROGRAM_ID_REPLACE, 77},
        {TValueChanged::vcMNF_PATH_REPLACE, 80}, {TValueChanged::vcPRICE_REPLACE, 83},
        {TValueChanged::vcCOST_REPLACE, 86},     {TValueChanged::vcEXPLANATION_REPLACE, 89},
        {TValueChanged::vcEXPLANATION_NEW, 91}};
    for (const auto& [member, number] : numbers)
        EXPECT_EQ(int(member), number);
    EXPECT_EQ(TBulkComponentsModel::FieldOf(TValueChanged::vcCOMPONENT_ADD),
              QStringLiteral("FORMULA_CD_COMPONENT"));
    EXPECT_EQ(TBulkComponentsModel::FieldOf(TValueChanged::vcPRICE_NEW), QStringLiteral("FORMULA_PRICE"));
    for (TValueChanged none :
         {TValueChanged::vcNone, TValueChanged::vcCD_PARENT, TValueChanged::vcPOS_X_1_NEW,
          TValueChanged::vcROT_Z_3_REPLACE, TValueChanged::vcCOST_NEW})
        EXPECT_TRUE(TBulkComponentsModel::FieldOf(none).isEmpty()) << int(none);
}

TEST_F(BulkComponentsModelTest, AColumnChangeReachesEveryListedRowByItsRule) {
    struct TCase {
        TValueChanged Member;
        const char* Field;
        const char* Before;
        const char* First;
        const char* Second;
        const char* After;
        bool Flagged;
    };
    const TCase cases[] = {
        // Found ignoring case, replaced in exact case.
        {TValueChanged::vcQTY_QUANTITY_REPLACE, "FORMULA_QTY_QUANTITY", "B * b", "b", "c", "C * b", true},
        {TValueChanged::vcQTY_QUANTITY_REPLACE, "FORMULA_QTY_QUANTITY", "b * b", "b", "c", "b * b", true},
        {TValueChanged::vcQTY_QUANTITY_REPLACE, "FORMULA_QTY_QUANTITY", "B * b", "x", "c", "B * b", false},
        {TValueChanged::vcDIM_X_REPLACE, "FORMULA_DIM_X", "L+A", "a", "", "L+", true},
        // Both the added text and the whole text upper-cased.
        {TValueChanged::vcQTY_QUANTITY_ADD, "FORMULA_QTY_QUANTITY", "qty", "*2", "principio", "*2QTY", true},
        {TValueChanged::vcQTY_QUANTITY_ADD, "FORMULA_QTY_QUANTITY", "qty_quantity", "+1", "final",
         "QTY_QUANTITY+1", true},
        {TValueChanged::vcCOMPONENT_ADD, "FORMULA_CD_COMPONENT", "\"a\"", "if", "PRINCIPIO", "IF\"A\"", true},
        {TValueChanged::vcEXPLANATION_ADD, "FORMULA_EXPLANATION", "note", " x", "FINAL", "NOTE X", true},
        // New values: upper-cased for the quantity and the X and Y measures only.
        {TValueChanged::vcDIM_Y_NEW, "FORMULA_DIM_Y", "L", "dim_y - 4", "", "DIM_Y - 4", true},
        {TValueChanged::vcDIM_X_NEW, "FORMULA_DIM_X", "L", "dim_x / 2", "", "DIM_X / 2", true},
        {TValueChanged::vcDIM_Z_NEW, "FORMULA_DIM_Z", "L", "dim_x / 2", "", "dim_x / 2", true},
        {TValueChanged::vcCD_COLOR_NEW, "FORMULA_CD_COLOR", "", "rojo", "", "rojo", true},
        {TValueChanged::vcPROGRAM_ID_NEW, "FORMULA_PROGRAM_ID", "", "prg", "", "prg", true},
        {TValueChanged::vcPRICE_NEW, "FORMULA_PRICE", "1", "price*2", "", "price*2", true},
        {TValueChanged::vcQTY_QUANTITY_NEW, "FORMULA_QTY_QUANTITY", "2", "", "", "", true},
        // The package and the path change too.
        {TValueChanged::vcPACKAGE_NEW, "PACKAGE", "2", " 3 ", "", "3", true},
        {TValueChanged::vcPACKAGE_ADD, "PACKAGE", "2", "1", "FINAL", "21", true},
        {TValueChanged::vcMNF_PATH_REPLACE, "MNF_PATH", "st1-a", "ST1", "ST2", "st1-a", true},
        {TValueChanged::vcMNF_PATH_NEW, "MNF_PATH", "ST1", "st9", "", "st9", true},
        // A member without an action leaves the rows alone.
        {TValueChanged::vcCOST_NEW, "FORMULA_COST", "1", "9", "", "1", false},
    };
    for (const TCase& change : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(int(change.Member)).arg(QLatin1String(change.Field)).toStdString());
        ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
        const int rows = FModel.Results().RowCount();
        ASSERT_EQ(rows, 3);
        const int column = FModel.Column(QLatin1String(change.Field));
        for (int row = 0; row < rows; ++row) {
            FModel.Results().SetValue(row, column, QString::fromUtf8(change.Before));
            FModel.Results().SetValue(row, FModel.Column(QStringLiteral("WAS_MODIFIED")),
                                      QStringLiteral("N"));
        }
        // Marks do not narrow the change.
        FModel.Results().SetValue(1, FModel.Column(QStringLiteral("CHECK_MARK")), QStringLiteral("Y"));
        EXPECT_EQ(FModel.ChangeValue(change.Member, QString::fromUtf8(change.First),
                                     QString::fromUtf8(change.Second)),
                  TBulkComponentsModel::TChangeRefusal::None);
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(Text(row, change.Field), QString::fromUtf8(change.After)) << row;
            EXPECT_EQ(Text(row, "WAS_MODIFIED"), change.Flagged ? QStringLiteral("Y") : QStringLiteral("N"))
                << row;
        }
    }
}

TEST_F(BulkComponentsModelTest, APackageOrPathThatCouldNotBeStoredChangesNoRow) {
    struct TCase {
        TValueChanged Member;
        const char* Field;
        QString First;
        QString Second;
        TBulkComponentsModel::TChangeRefusal Refusal;
    };
    using TRefusal = TBulkComponentsModel::TChangeRefusal;
    const TCase cases[] = {
        {TValueChanged::vcPACKAGE_NEW, "PACKAGE", QStringLiteral("3.5"), QString(), TRefusal::NotWhole},
        {TValueChanged::vcPACKAGE_ADD, "PACKAGE", QStringLiteral("x"), QStringLiteral("FINAL"),
         TRefusal::NotWhole},
        // Only the row with package 2 holds "2": the others are not changed, yet it refuses all.
        {TValueChanged::vcPACKAGE_REPLACE, "PACKAGE", QStringLiteral("2"), QStringLiteral("a"),
         TRefusal::NotWhole},
        {TValueChanged::vcMNF_PATH_NEW, "MNF_PATH", QString(41, u'P'), QString(), TRefusal::TooLong},
        {TValueChanged::vcMNF_PATH_ADD, "MNF_PATH", QString(36, u'P'), QStringLiteral("FINAL"),
         TRefusal::TooLong},
    };
    for (const TCase& change : cases) {
        SCOPED_TRACE(int(change.Member));
        ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
        const QStringList before{Text(0, change.Field), Text(1, change.Field), Text(2, change.Field)};
        EXPECT_EQ(FModel.ChangeValue(change.Member, change.First, change.Second), change.Refusal);
        EXPECT_EQ((QStringList{Text(0, change.Field), Text(1, change.Field), Text(2, change.Field)}), before);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Text(row, "WAS_MODIFIED"), QStringLiteral("N"));
    }
    // At the column's width the path is taken.
    EXPECT_EQ(FModel.ChangeValue(TValueChanged::vcMNF_PATH_NEW, QString(40, u'P'), QString()),
              TRefusal::None);
    EXPECT_EQ(Text(2, "MNF_PATH"), QString(40, u'P'));
}

TEST_F(BulkComponentsModelTest, TheListedRowsDeleteTogether) {
    ASSERT_TRUE(Search({{QStringLiteral("CD_PARENT"), QStringLiteral("P*")}}));
    // Stopped after the first row: nothing is written and the list stays.
    const QStringList stored = FDB.Column(QStringLiteral("SELECT CD_PARENT FROM CONFIGURATIONS ORDER BY 1"));
    TStepProgress cancelDelete(1);
    EXPECT_FALSE(FModel.DeleteListedFromConfigurations(&cancelDelete));
    TStepProgress cancelAdd(2);
    EXPECT_FALSE(FModel.InsertNewElementToConfiguration(QStringLiteral("NEW"), &cancelAdd));
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_PARENT FROM CONFIGURATIONS ORDER BY 1")), stored);
    EXPECT_EQ(FModel.Results().RowCount(), 3);
    // A row without its parent code belongs to the parent above it.
    FModel.Results().SetValue(1, FModel.Column(QStringLiteral("CD_PARENT")), QStringLiteral(" "));
    FModel.DeleteListedFromConfigurations();
    EXPECT_TRUE(FModel.TableIsEmpty());
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_PARENT FROM CONFIGURATIONS ORDER BY CD_PARENT")),
              (QStringList{"GONE"}));
}

} // namespace
