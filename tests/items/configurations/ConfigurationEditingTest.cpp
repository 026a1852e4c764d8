// The configuration editor's parts without widgets on an embedded database: the configured
// item with its stored rows, the shown and edited member, and the new rows.
#include "ConfigurationMemberEdit.h"
#include "ConfigurationNewRows.h"
#include "ConfigurationsTreeModel.h"
#include "ConfiguredItem.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// TOP: BOARD, SUB; SUB: LEG. BOARD is a board (02), A1 a mark (53), RAIL a profile (06).
class ConfigurationEditingTest : public ::testing::Test {
protected:
    ConfigurationEditingTest() {
        Type("BRD", "02");
        Type("MRK", "53");
        Type("PRF", "06");
        for (const char* code : {"TOP", "SUB", "LEG", "ONE"})
            FDB.AddItem(QLatin1String(code), {{S("CD_ITEM_TYPE"), S("STD")}});
        FDB.AddItem(S("BOARD"), {{S("CD_ITEM_TYPE"), S("BRD")}});
        FDB.AddItem(S("A1"),
                    {{S("CD_ITEM_TYPE"), S("MRK")}, {S("DIM_X"), 35}, {S("DIM_Y"), 12}, {S("DIM_Z"), 2}});
        FDB.AddItem(S("RAIL"),
                    {{S("CD_ITEM_TYPE"), S("PRF")}, {S("DIM_X"), 900}, {S("DIM_Y"), 30}, {S("DIM_Z"), 20}});
        Row("TOP", 0, "BOARD");
        Row("TOP", 1, "SUB");
        Row("SUB", 0, "LEG");
    }

    void Type(const char* ACode, const char* AKind) {
        FDB.Add(S("ITEM_TYPES"),
                {{S("CD_ITEM_TYPE"), S(ACode)}, {S("DS_ITEM_TYPE"), S(ACode)}, {S("CSG_OBJECT"), S(AKind)}});
    }
    void Row(const char* AParent, int ANumber, const char* AComponent, const QVariantMap& AValues = {}) {
        QVariantMap row{{S("CD_PARENT"), S(AParent)},
                        {S("NM_COMPONENT"), ANumber},
                        {S("FORMULA_CD_COMPONENT"), u'"' + S(AComponent) + u'"'},
                        {S("FORMULA_QTY_QUANTITY"), S("1")},
                        {S("DS_PIECE"), S(AComponent)}};
        row.insert(AValues);
        FDB.Add(S("CONFIGURATIONS"), row);
    }
    void Synonym(const char* AField, const char* AName, const char* ATwo) {
        FDB.Add(S("SYNONYMS"),
                {{S("FIELD_NAME"), S(AField)}, {S("SYNONYM_NAME"), S(AName)}, {S("SYNONYM_TWO"), S(ATwo)}});
    }
    std::unique_ptr<TItemOrm> Stored(const QString& ACode) {
        return TItemsModel(FDB.DB(), FFormats, false).GetCurrent(ACode);
    }
    // The item taken as the editor takes it, its rows on the tree.
    void Take(const char* ACode) {
        FItem.Adopt(Stored(S(ACode)));
        ASSERT_FALSE(FItem.ExpandAndEvaluate());
        FTree.Reset(&FItem.Item()->Configuration());
    }
    QStringList StoredOrder(const char* AParent) {
        return FDB.Column(S("SELECT FORMULA_CD_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = :p ORDER BY "
                            "NM_COMPONENT"),
                          {{S("p"), S(AParent)}});
    }
    static QString Code(const TConfigMemberOrm& AMember) {
        return AMember.Field(QStringLiteral("CD_COMPONENT")).AsString();
    }

    ItemsDatabase FDB;
    TDisplayFormats FFormats;
    TConfiguredItem FItem{FDB.DB(), FFormats};
    TConfigurationsTreeModel FTree;
    TConfigurationMemberEdit FEdit{FItem, FTree, FFormats};
    TConfigurationNewRows FNewRows{FItem, FDB.DB(), FFormats};
};

TEST_F(ConfigurationEditingTest, TheItemComesExpandedAndEvaluatedAndHeldMembersStay) {
    int evaluated = 0;
    FItem.SetOnEvaluated([&evaluated] { ++evaluated; });
    Take("TOP");
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(FItem.Item()->Configuration().size(), size_t(2));
    EXPECT_EQ(Code(*FItem.Item()->Configuration()[1]->Configuration()[0]), S("LEG"));
    EXPECT_EQ(FTree.TotalRows(), 3);

    // Members the item holds are not read again; a failing formula is said, the item kept.
    std::unique_ptr<TItemOrm> held = FItem.Item()->Clone();
    held->Configuration().pop_back();
    held->Edit();
    held->Field(S("FORMULA_CALC_PRICE")).SetAsString(S("SUM_PRICES +"));
    held->Post();
    FItem.Adopt(std::move(held));
    const std::optional<QString> failure = FItem.ExpandAndEvaluate();
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_EQ(FItem.Item()->Configuration().size(), size_t(1));
    EXPECT_EQ(FItem.Code(), S("TOP"));
}

// The rows are written only over the rows this editor read; once the user chose to keep
// theirs, the next store overwrites what the other window stored.
TEST_F(ConfigurationEditingTest, AStoreWritesOnlyOverTheRowsItRead) {
    Take("TOP");
    auto& members = FItem.Item()->Configuration();
    std::reverse(members.begin(), members.end());
    EXPECT_EQ(FItem.Store(), TConfiguredItem::TStoreResult::Stored);
    EXPECT_EQ(StoredOrder("TOP"), (QStringList{"\"SUB\"", "\"BOARD\""}));

    FDB.Exec(
        S("UPDATE CONFIGURATIONS SET DS_PIECE = 'ELSEWHERE' WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 0"));
    std::reverse(members.begin(), members.end());
    EXPECT_EQ(FItem.Store(), TConfiguredItem::TStoreResult::ChangedMeanwhile);
    EXPECT_EQ(StoredOrder("TOP"), (QStringList{"\"SUB\"", "\"BOARD\""}));
    EXPECT_EQ(FItem.Store(), TConfiguredItem::TStoreResult::ChangedMeanwhile);
    FItem.TakeRowsStoredMeanwhile();
    EXPECT_EQ(FItem.Store(), TConfiguredItem::TStoreResult::Stored);
    EXPECT_EQ(StoredOrder("TOP"), (QStringList{"\"BOARD\"", "\"SUB\""}));
    EXPECT_EQ(FDB.Count(S("SELECT COUNT(*) FROM CONFIGURATIONS WHERE DS_PIECE = 'ELSEWHERE'")), 0);

    // A row the database refuses: the failure is thrown, the stored rows stay.
    FDB.Exec(S(
        "ALTER TABLE CONFIGURATIONS ADD CONSTRAINT CHK_EDITING_TEST CHECK (DS_PIECE IS DISTINCT FROM 'NO')"));
    members[1]->Edit();
    members[1]->Field(S("DS_PIECE")).SetAsString(S("NO"));
    members[1]->Post();
    std::reverse(members.begin(), members.end());
    EXPECT_THROW(FItem.Store(), Exception);
    EXPECT_EQ(StoredOrder("TOP"), (QStringList{"\"BOARD\"", "\"SUB\""}));

    // A reload copy has no members and is counted.
    const int reloads = FItem.Reloads();
    EXPECT_TRUE(FItem.CopyToReload()->Configuration().empty());
    EXPECT_EQ(FItem.Reloads(), reloads + 1);
}

TEST_F(ConfigurationEditingTest, AnItemFormulaIsStoredOnlyWhenItEvaluatesOverTheOneRead) {
    Take("TOP");
    const QString stored =
        S("SELECT COALESCE(FORMULA_CALC_PRICE, '<null>') FROM ITEMS WHERE CD_ITEM = 'TOP'");
    const std::optional<QString> refused = FItem.StoreFormula(S("FORMULA_CALC_PRICE"), S("NO_SUCH_NAME * 2"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->isEmpty());
    EXPECT_EQ(FDB.Value(stored), S("<null>"));
    EXPECT_EQ(FItem.Item()->Field(S("FORMULA_CALC_PRICE")).AsString(), QString());

    EXPECT_FALSE(FItem.StoreFormula(S("FORMULA_CALC_PRICE"), S("2 * 3")));
    EXPECT_EQ(FDB.Value(stored), S("2 * 3"));
    FItem.TakeFormula(S("FORMULA_CALC_PRICE"), S("2 * 3"));
    EXPECT_EQ(FItem.Item()->CALC_PRICE().AsFloat(), 6.0);
    FItem.ApplyCalculated(true);
    EXPECT_EQ(FDB.Value(S("SELECT PRICE FROM PRICE_LIST WHERE CD_ITEM = 'TOP'")).toDouble(), 6.0);
    EXPECT_EQ(FItem.Item()->Field(S("PRICE")).AsFloat(), 6.0);

    // Another user's formula stays.
    FDB.Exec(S("UPDATE ITEMS SET FORMULA_CALC_PRICE = '9' WHERE CD_ITEM = 'TOP'"));
    EXPECT_TRUE(FItem.StoreFormula(S("FORMULA_CALC_PRICE"), S("4")));
    EXPECT_EQ(FDB.Value(stored), S("9"));
}

TEST_F(ConfigurationEditingTest, TheItemsLookupsAndTheRecursionCheck) {
    Take("SUB");
    EXPECT_EQ(FItem.ComponentKind(S("BOARD")), TCSGObject::csgBoardOneSide);
    EXPECT_EQ(FItem.ComponentKind(S("LEG")), TCSGObject::csgNone);
    EXPECT_FALSE(FItem.Read(S("GONE")));
    ASSERT_TRUE(FItem.Read(S("LEG")));

    // TOP holds SUB: inside SUB's configuration it would expand without end.
    std::unique_ptr<TConfigMemberOrm> top = FNewRows.For(*Stored(S("TOP")));
    EXPECT_TRUE(FItem.Composes(*top));
    EXPECT_TRUE(FItem.Composes(*FNewRows.For(*Stored(S("SUB")))));
    EXPECT_FALSE(FItem.Composes(*FNewRows.For(*Stored(S("ONE")))));
}

TEST_F(ConfigurationEditingTest, AnEditWorksOnACopyThatTakesTheMembersPlace) {
    Take("TOP");
    const QModelIndex row = FTree.index(1, 0);
    FEdit.Show(row);
    TConfigMemberOrm* shown = FEdit.Shown();
    EXPECT_EQ(Code(*shown), S("SUB"));
    EXPECT_EQ(shown->TagFloat, 1.0);
    EXPECT_EQ(shown->BindDataSet(), &FEdit.DataSet());
    EXPECT_EQ(FEdit.Current(), shown);

    // Dropped: the member is as it was and bound again once shown.
    ASSERT_TRUE(FEdit.Begin());
    EXPECT_NE(FEdit.Edited(), shown);
    EXPECT_EQ(FEdit.Current(), FEdit.Edited());
    FEdit.Edited()->Field(S("FORMULA_QTY_QUANTITY")).SetAsString(S("7"));
    FEdit.Drop();
    EXPECT_FALSE(FEdit.Edited());
    EXPECT_EQ(shown->Field(S("FORMULA_QTY_QUANTITY")).AsString(), S("1"));
    FEdit.BindShown();
    EXPECT_EQ(shown->BindDataSet(), &FEdit.DataSet());

    // Evaluated, the copy stands in the list, on the row and as the shown member.
    ASSERT_TRUE(FEdit.Begin());
    FEdit.Edited()->Field(S("FORMULA_QTY_QUANTITY")).SetAsString(S("2 * 3"));
    TConfigurationMemberEdit::TReplaced replaced = FEdit.ReplaceShown(row, FEdit.EvaluatedCopy());
    ASSERT_EQ(replaced.Old.get(), shown);
    EXPECT_FALSE(replaced.WasBound);
    TConfigMemberOrm* copy = FEdit.Shown();
    EXPECT_EQ(FItem.Item()->Configuration()[1].get(), copy);
    EXPECT_EQ(FTree.Member(row), copy);
    EXPECT_EQ(copy->Field(S("QTY_QUANTITY")).AsFloat(), 6.0);
    EXPECT_EQ(copy->TagFloat, 1.0);
    EXPECT_EQ(FTree.rowCount(row), 1);

    // A formula that fails keeps its error on the copy.
    FEdit.Edited()->Field(S("FORMULA_QTY_QUANTITY")).SetAsString(S("2 *"));
    std::unique_ptr<TConfigMemberOrm> failing = FEdit.EvaluatedCopy();
    EXPECT_TRUE(failing->TagString.startsWith(S("Formula Error => "))) << failing->TagString.toStdString();

    // Taken for storing, the edit ends and the copy is let go of by the form.
    std::unique_ptr<TConfigMemberOrm> taken = FEdit.TakeEdited();
    EXPECT_FALSE(FEdit.Edited());
    EXPECT_FALSE(taken->BindDataSet());
    EXPECT_FALSE(taken->DataSet().CanModify());

    // No row shown: nothing to edit.
    FEdit.ShowNone();
    EXPECT_FALSE(FEdit.Begin());
    EXPECT_FALSE(copy->BindDataSet());
}

TEST_F(ConfigurationEditingTest, TheLayoutChoicesAndTheWizard) {
    Synonym("DIM_Y", "depth", "");
    Take("TOP");
    FEdit.Show(FTree.index(0, 0));
    ASSERT_TRUE(FEdit.Begin());
    EXPECT_TRUE(FEdit.TakesChoices());
    EXPECT_EQ(FEdit.Layout(), u'#');
    EXPECT_FALSE(FEdit.WriteWizardDimensions());

    FEdit.SetLayout(S("L"));
    FEdit.SetOrientation(u'H');
    EXPECT_EQ(FEdit.Layout(), u'L');
    EXPECT_EQ(FEdit.Orientation(), u'H');
    ASSERT_TRUE(FEdit.WriteWizardDimensions());
    const TConfigMemberOrm& edited = *FEdit.Edited();
    EXPECT_EQ(edited.Field(S("FORMULA_DIM_X")).AsString(), S("DEPTH"));
    EXPECT_EQ(edited.Field(S("FORMULA_DIM_Y")).AsString(), S("DIM_Z"));
    EXPECT_EQ(edited.Field(S("FORMULA_DIM_Z")).AsString(), S("19"));

    // None empties the layout and the grain together.
    FEdit.SetLayout(QString());
    EXPECT_TRUE(edited.Field(S("LAYOUT")).IsNull());
    EXPECT_TRUE(edited.Field(S("ORIENTATION")).IsNull());
}

// What Save checks before anything is stored: the scripts compile, the formulas evaluate,
// the branch does not contain the configured item; unused opacities are zero.
TEST_F(ConfigurationEditingTest, WhatSaveChecksBeforeStoring) {
    Row("TOP", 2, "A1",
        {{S("USE_OPAC_1"), S("N")}, {S("OPACITY_1"), 70}, {S("USE_OPAC_2"), S("Y")}, {S("OPACITY_2"), 40}});
    Take("TOP");
    FEdit.Show(FTree.index(2, 0));
    ASSERT_TRUE(FEdit.Begin());
    FEdit.ZeroUnusedOpacities();
    EXPECT_EQ(FEdit.Edited()->Field(S("OPACITY_1")).AsInteger(), 0);
    EXPECT_EQ(FEdit.Edited()->Field(S("OPACITY_2")).AsInteger(), 40);

    FEdit.TakeScripts(S("   "), S("begin\n  DIM_X := ;\nend;"));
    EXPECT_TRUE(FEdit.Edited()->Field(S("SCRIPT_INITIAL")).IsNull());
    EXPECT_FALSE(FEdit.ScriptFault(false));
    const std::optional<TConfigurationMemberEdit::TScriptFault> script = FEdit.ScriptFault(true);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Line, 2);
    EXPECT_FALSE(script->Text.isEmpty());

    FEdit.TakeScripts(QString(), QString());
    EXPECT_FALSE(FEdit.ScriptFault(true));
    EXPECT_FALSE(FEdit.FormulaFault());
    FEdit.Edited()->Field(S("FORMULA_DIM_X")).SetAsString(S("1 +"));
    const std::optional<TFormulaFault> formula = FEdit.FormulaFault();
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->Column, S("DIM_X"));
    EXPECT_TRUE(FEdit.Edited()->DataSet().CanModify());

    // The branch is read again from the stored rows; one naming the item is refused.
    FEdit.Edited()->Field(S("FORMULA_DIM_X")).SetAsString(S("35"));
    FEdit.Edited()->Field(S("FORMULA_CD_COMPONENT")).SetAsString(S("\"SUB\""));
    FEdit.EvaluateWithBranch();
    EXPECT_EQ(FEdit.Edited()->Configuration().size(), size_t(1));
    Row("LEG", 0, "TOP");
    EXPECT_THROW(FEdit.EvaluateWithBranch(), EcvRecursiveCompositionNotAllowed);
    EXPECT_TRUE(FEdit.Edited()->Configuration().empty());
}

// A new row takes its formulas from the component's kind, with the synonyms that have a
// second name.
TEST_F(ConfigurationEditingTest, ANewRowTakesItsFormulasByKind) {
    Synonym("QTY_QUANTITY", "units", "u");
    Synonym("DIM_Y", "depth", "");
    Take("ONE");
    const struct {
        const char* Item;
        const char* Layout;
        QStringList Dimensions;
    } cases[] = {
        {"BOARD", "D", {"DIM_X", "DIM_Y", "DIM_Z"}},
        {"A1", "", {"35", "12", "2"}},
        {"RAIL", "", {"", "", "20"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Item);
        std::unique_ptr<TConfigMemberOrm> member = FNewRows.For(*Stored(S(row.Item)));
        EXPECT_EQ(member->Field(S("FORMULA_QTY_QUANTITY")).AsString(), S("UNITS * 1"));
        EXPECT_EQ(member->Field(S("FORMULA_CD_COMPONENT")).AsString(), u'"' + S(row.Item) + u'"');
        EXPECT_EQ(member->Field(S("CD_PARENT")).AsString(), S("ONE"));
        EXPECT_EQ(member->Field(S("ORIENTATION")).AsString(), S("H"));
        EXPECT_EQ(member->Field(S("LAYOUT")).AsString(), S(row.Layout));
        EXPECT_EQ((QStringList{member->Field(S("FORMULA_DIM_X")).AsString(),
                               member->Field(S("FORMULA_DIM_Y")).AsString(),
                               member->Field(S("FORMULA_DIM_Z")).AsString()}),
                  row.Dimensions);
        EXPECT_EQ(Code(*member), S(row.Item));
        EXPECT_FALSE(member->DataSet().CanModify());
    }
    // A component with rows of its own comes with its branch.
    EXPECT_EQ(FNewRows.For(*Stored(S("SUB")))->Configuration().size(), size_t(1));
}

TEST_F(ConfigurationEditingTest, ClonesAndPastesAreMembersOfTheirOwn) {
    Take("TOP");
    const TConfigMemberOrm& board = *FItem.Item()->Configuration()[0];
    std::unique_ptr<TConfigMemberOrm> clone = FNewRows.CloneOf(board);
    EXPECT_EQ(clone->Field(S("NM_COMPONENT")).AsInteger(), -1);
    EXPECT_EQ(clone->Field(S("CD_PARENT")).AsString(), S("TOP"));
    EXPECT_EQ(clone->TagFloat, 0.0);
    EXPECT_EQ(Code(*clone), S("BOARD"));

    EXPECT_FALSE(FNewRows.Kept());
    FNewRows.Keep(board);
    TConfigMemberOrm* kept = FNewRows.Kept();
    ASSERT_TRUE(kept);
    // Pasted into another item: the paste belongs to it, the kept copy stays as it was.
    Take("ONE");
    std::unique_ptr<TConfigMemberOrm> first = FNewRows.Paste();
    std::unique_ptr<TConfigMemberOrm> second = FNewRows.Paste();
    EXPECT_EQ(first->Field(S("CD_PARENT")).AsString(), S("ONE"));
    EXPECT_EQ(first->Field(S("NM_COMPONENT")).AsInteger(), -1);
    first->Edit();
    first->Field(S("DS_PIECE")).SetAsString(S("CHANGED"));
    first->Post();
    EXPECT_EQ(second->Field(S("DS_PIECE")).AsString(), S("BOARD"));
    EXPECT_EQ(FNewRows.Kept(), kept);
    EXPECT_EQ(kept->Field(S("CD_PARENT")).AsString(), S("TOP"));
    EXPECT_EQ(kept->Field(S("NM_COMPONENT")).AsInteger(), 0);
}

} // namespace
