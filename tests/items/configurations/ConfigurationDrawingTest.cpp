// The deployed tree a configuration drawing hands the viewer, the drawing steps, the
// opacity steps and the placement of the second and third drawings.
#include "ConfigurationDrawing.h"
#include "ConfigEditBracket.h"
#include "Corvelan.Setup.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"
#include "ORMParamsMnf.h"
#include "RecordingOpenSCADViewer.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

QString Text(const TCustomOrm& record, const char* field) {
    const TOrmField& value = record.Field(S(field));
    return value.IsNull() ? S("<null>") : value.AsString();
}

class ConfigurationDrawingTest : public ::testing::Test {
protected:
    ConfigurationDrawingTest() {
        FDB.Add(
            S("ITEM_TYPES"),
            {{S("CD_ITEM_TYPE"), S("PRF")}, {S("DS_ITEM_TYPE"), S("Profiles")}, {S("CSG_OBJECT"), S("06")}});
        FDB.AddItem(S("TABLE"), {{S("DIM_X"), 1200}, {S("CD_COLOR"), S("WHT")}});
        FDB.AddItem(S("LEG"), {{S("CD_COLOR"), S("WHT")}});
        FDB.AddPrice(S("DEF"), S("LEG"), S("12.5"));
        FDB.AddItem(S("PRO"), {{S("CD_ITEM_TYPE"), S("PRF")},
                               {S("CD_COLOR"), S("BLK")},
                               {S("SCRIPT_DRAWING"), S("cube([1,2,3]);")}});
        FModel = std::make_unique<TConfigurationsModel>(FDB.DB(), TDisplayFormats(), true);
        FDeploy = std::make_unique<TConfigurationDeploy>(*FModel);
        FItem = TItemsModel(FDB.DB(), TDisplayFormats(), true).GetCurrent(S("TABLE"));
        FParameters = std::make_unique<TParamsMnfOrm>(TDisplayFormats());
        SetParameters("Y", "RED");

        // A: no colour, price or cost formula. B (selected) has all three, with B1 below
        // it; C's item does not exist.
        FMembers.push_back(Member("A", "LEG", {{"CD_COLOR", " "}, {"PRICE", ""}, {"COST", ""}}));
        FMembers.push_back(Member("B", "LEG", {{"CD_COLOR", "CD_COLOR"}, {"PRICE", "7"}, {"COST", "3"}}));
        FMembers.back()->TagFloat = 1;
        FMembers.back()->Configuration().push_back(Member("B1", "PRO", {{"CD_COLOR", ""}}));
        FMembers.push_back(Member("C", "NONE", {{"CD_COLOR", ""}}));
    }

    // Its own computed values: colour BLK, price 99, cost 98, DIM_X 600.5.
    std::unique_ptr<TConfigMemberOrm>
    Member(const char* piece, const char* item,
           std::initializer_list<std::pair<const char*, const char*>> formulas) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        FModel->SetDefaultValues(*member);
        member->Edit();
        member->Field(S("CD_PARENT")).SetAsString(S("TABLE"));
        member->Field(S("DS_PIECE")).SetAsString(S(piece));
        member->Field(S("CD_COMPONENT")).SetAsString(S(item));
        member->Field(S("CD_COLOR")).SetAsString(S("BLK"));
        member->Field(S("PRICE")).SetAsString(S("99"));
        member->Field(S("COST")).SetAsString(S("98"));
        member->Field(S("DIM_X")).SetAsString(S("600.5"));
        for (const auto& [field, formula] : formulas)
            member->Field(S("FORMULA_") + S(field)).SetAsString(S(formula));
        PostAllowingMissingValues(*member);
        return member;
    }
    void SetParameters(const char* showSelected, const char* colour) {
        FParameters->New();
        FParameters->Field(S("SHOW_SELECTED_ONE")).SetAsString(S(showSelected));
        if (colour) FParameters->Field(S("CD_COLOR_SELECTED")).SetAsString(S(colour));
        PostAllowingMissingValues(*FParameters);
    }
    // A default price schema; an empty APPLY_TO is stored as null.
    void AddDefaultSchema(const char* code, const char* applyTo) {
        QVariantMap row{{S("CD_SCHEMA"), S(code)},
                        {S("DS_SCHEMA"), S(code)},
                        {S("IS_DEFAULT"), S("Y")},
                        {S("CD_TAX"), S("G")}};
        if (*applyTo) row.insert(S("APPLY_TO"), S(applyTo));
        FDB.Add(S("PRICE_SCHEMA"), row);
    }
    // The node of one member of the item without price or cost formula.
    std::unique_ptr<TComponentOrm> DeployOne(const char* item) {
        TConfigMemberOrm::TMembers members;
        members.push_back(Member("ONE", item, {{"PRICE", ""}, {"COST", ""}}));
        TComponentOrm::TComposition tree;
        FDeploy->SetDeploy(tree, members);
        return std::move(tree.at(0));
    }
    TDrawRequest Request(int tab = 0, bool stackEmpty = true) const {
        return TDrawRequest{*FItem, FMembers, *FParameters, tab, stackEmpty, false};
    }

    ItemsDatabase FDB;
    std::unique_ptr<TConfigurationsModel> FModel;
    std::unique_ptr<TConfigurationDeploy> FDeploy;
    std::unique_ptr<TItemOrm> FItem;
    std::unique_ptr<TParamsMnfOrm> FParameters;
    TConfigMemberOrm::TMembers FMembers;
};

TEST_F(ConfigurationDrawingTest, NodesCarryTheMembersValuesWithTheItemsColourPriceAndCostWhereNoFormulaSays) {
    TComponentOrm::TComposition tree;
    FDeploy->SetDeploy(tree, FMembers);
    ASSERT_EQ(tree.size(), 3u);
    const TComponentOrm& a = *tree[0];
    const TComponentOrm& b = *tree[1];
    const TComponentOrm& b1 = *b.Composition().at(0);
    const TComponentOrm& c = *tree[2];
    EXPECT_EQ(Text(a, "DIM_X"), S("600.5"));
    EXPECT_EQ(Text(a, "CD_COMPONENT"), S("LEG"));
    // A blank formula takes the item's colour, default price and cost; a formula keeps
    // the member's own value.
    EXPECT_EQ(Text(a, "CD_COLOR"), S("WHT"));
    EXPECT_EQ(a.Field(S("PRICE")).AsFixed(), TFixed::Parse(u"12.5"));
    EXPECT_EQ(a.Field(S("COST")).AsFixed(), TFixed::Parse(u"12.5"));
    EXPECT_EQ(Text(b, "CD_COLOR"), S("BLK"));
    EXPECT_EQ(b.Field(S("PRICE")).AsFixed(), TFixed::Parse(u"99"));
    EXPECT_EQ(b.Field(S("COST")).AsFixed(), TFixed::Parse(u"98"));
    EXPECT_EQ(b.TagFloat, 1.0);
    // Only items that draw their own shape bring their scripts.
    EXPECT_EQ(Text(b1, "SCRIPT_DRAWING"), S("cube([1,2,3]);"));
    EXPECT_EQ(Text(a, "SCRIPT_DRAWING"), S("<null>"));
    // An item that does not exist gives no colour and a zero price.
    EXPECT_EQ(Text(c, "CD_COLOR"), S("<null>"));
    EXPECT_EQ(c.Field(S("PRICE")).AsFixed(), TFixed());
    // LEG serves two members but is read once; NONE is not found.
    EXPECT_EQ(FDeploy->LastItemReads(), 2);
}

TEST_F(ConfigurationDrawingTest, PriceAndCostComeFromTheFirstDefaultSchemaOfTheirSideAsTheModelReadsThem) {
    for (const auto& [schema, applyTo] : {std::pair{"AAP", "P"}, std::pair{"AAS", "S"}, std::pair{"AAX", ""}})
        AddDefaultSchema(schema, applyTo);
    FDB.AddItem(S("DUO"));
    for (const auto& [schema, price] : {std::pair{"AAP", "5"}, std::pair{"AAS", "6"}, std::pair{"AAX", "7"}})
        FDB.AddPrice(S(schema), S("DUO"), S(price));
    const std::unique_ptr<TComponentOrm> node = DeployOne("DUO");
    EXPECT_EQ(node->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"6"));
    EXPECT_EQ(node->Field(S("COST")).AsFixed(), TFixed::Parse(u"5"));
    EXPECT_EQ(FModel->GetDefaultPrice(S("DUO")), TFixed::Parse(u"6"));
    EXPECT_EQ(FModel->GetDefaultCost(S("DUO")), TFixed::Parse(u"5"));
}

// The prices of a later schema stored first do not win over an earlier schema's.
TEST_F(ConfigurationDrawingTest, TheEarliestSchemaWinsWhateverOrderThePricesWereStoredIn) {
    AddDefaultSchema("ZZA", "A");
    AddDefaultSchema("ABA", "A");
    FDB.AddItem(S("LATE"));
    FDB.AddPrice(S("ZZA"), S("LATE"), S("9"));
    FDB.AddPrice(S("ABA"), S("LATE"), S("3"));
    const std::unique_ptr<TComponentOrm> node = DeployOne("LATE");
    EXPECT_EQ(node->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"3"));
    EXPECT_EQ(node->Field(S("COST")).AsFixed(), TFixed::Parse(u"3"));
    EXPECT_EQ(FModel->GetDefaultPrice(S("LATE")), TFixed::Parse(u"3"));
}

TEST_F(ConfigurationDrawingTest, TheSelectedPartAndEverythingBelowArePaintedOnlyWhenTheParametersSaySo) {
    struct TCase {
        const char* ShowSelected;
        const char* Colour;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"Y", "RED", {"A:WHT", "B:RED", "B1:RED", "C:<null>"}},
        {"Y", nullptr, {"A:WHT", S("B:©©©"), S("B1:©©©"), "C:<null>"}},
        {"N", "RED", {"A:WHT", "B:BLK", "B1:BLK", "C:<null>"}},
    };
    for (const TCase& test : cases) {
        SetParameters(test.ShowSelected, test.Colour);
        const auto root = ConfigurationDrawing::BuildRoot(*FDeploy, Request());
        EXPECT_EQ(PieceColours(*root), test.Expected) << test.ShowSelected;
        EXPECT_EQ(Text(*root, "CD_COMPONENT"), S("TABLE"));
        EXPECT_EQ(root->Field(S("DIM_X")).AsFixed(), TFixed::Parse(u"1200"));
    }
}

TEST_F(ConfigurationDrawingTest, TheViewerGetsOneTreeWithTheOptionsOfTheStackAndTheTabsDrawing) {
    TSetup setup;
    TRecordingOpenSCADViewer viewer(setup);
    int opened = 0;
    const auto open = [&]() -> TOpenSCADViewer& {
        ++opened;
        return viewer;
    };
    // The first drawing: no viewer yet, so no drawing number before the options.
    EXPECT_EQ(&ConfigurationDrawing::Draw(*FDeploy, nullptr, open, Request(1)), &viewer);
    EXPECT_EQ(viewer.Calls, (QStringList{"SetForceNewOpenSCAD N", "OptionsConfigTop", "ShowDraw"}));
    ASSERT_TRUE(viewer.Drawn());
    EXPECT_EQ(PieceColours(*viewer.Drawn()), (QStringList{"A:WHT", "B:RED", "B1:RED", "C:<null>"}));

    // The second tab of an open viewer, drawn from inside a component.
    viewer.Calls.clear();
    TDrawRequest request = Request(1, false);
    request.ForceNewOpenSCAD = true;
    ConfigurationDrawing::Draw(*FDeploy, &viewer, open, request);
    EXPECT_EQ(viewer.Calls,
              (QStringList{"SetWhichDrawing 2", "SetForceNewOpenSCAD Y", "OptionsConfigDetail", "ShowDraw"}));
    EXPECT_EQ(viewer.Draws(), 2);
    EXPECT_EQ(opened, 2);

    // A failure while opening the viewer passes to the caller and draws nothing.
    EXPECT_THROW(
        ConfigurationDrawing::Draw(
            *FDeploy, nullptr, []() -> TOpenSCADViewer& { throw Exception(S("no viewer")); }, Request()),
        Exception);
    EXPECT_EQ(viewer.Draws(), 2);
}

TEST_F(ConfigurationDrawingTest, ItemsBeyondOneBatchAreReadToo) {
    TConfigMemberOrm::TMembers members;
    QStringList expected;
    for (int i = 0; i < 70; ++i) {
        const QByteArray code = QStringLiteral("B%1").arg(i).toLatin1();
        const char* colour = i % 2 ? "WHT" : "BLK";
        FDB.AddItem(S(code.constData()), {{S("CD_COLOR"), S(colour)}});
        members.push_back(Member(code.constData(), code.constData(), {{"CD_COLOR", ""}}));
        expected << S(code.constData()) + u':' + S(colour);
    }
    TComponentOrm root{TDisplayFormats()};
    FDeploy->SetDeploy(root.Composition(), members);
    EXPECT_EQ(PieceColours(root), expected);
    EXPECT_EQ(FDeploy->LastItemReads(), 70);
}

TEST_F(ConfigurationDrawingTest, MembersWithDifferentPropertyFieldsCopyOnlyTheirOwn) {
    TConfigMemberOrm::TMembers members;
    for (const char* property : std::initializer_list<const char*>{"CSG_OBJECT", "WIDTH", nullptr}) {
        members.push_back(Member("P", "LEG", {}));
        if (!property) continue;
        TOrmField& field = members.back()->AddField(ftWideString, S(property), 10);
        members.back()->Edit();
        field.SetAsString(S("06"));
        PostAllowingMissingValues(*members.back());
    }
    TComponentOrm::TComposition tree;
    FDeploy->SetDeploy(tree, members);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(Text(*tree[0], "CSG_OBJECT"), S("06"));
    EXPECT_EQ(Text(*tree[1], "CSG_OBJECT"), S("<null>"));
    EXPECT_EQ(Text(*tree[2], "CSG_OBJECT"), S("<null>"));
    EXPECT_EQ(Text(*tree[2], "DIM_X"), S("600.5"));
}

TEST(ConfigurationDrawingSteps, DrawingNumberOfTheTabs) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 1}, {3, 1}};
    for (const auto& [tab, drawing] : cases)
        EXPECT_EQ(ConfigurationDrawing::DrawingOfTab(tab), drawing) << tab;
}

TEST(ConfigurationDrawingSteps, OpacityButtonsStepToTheTensOrByOneWithShift) {
    struct TCase {
        int From;
        bool Raise;
        bool Shift;
        int To;
    };
    const TCase cases[] = {{5, false, false, 0},    {37, false, false, 30}, {40, false, false, 30},
                           {30, false, true, 29},   {0, false, true, 0},    {95, true, false, 100},
                           {100, true, false, 100}, {37, true, false, 40},  {40, true, false, 50},
                           {100, true, true, 100},  {41, true, true, 42}};
    for (const TCase& test : cases) {
        const int to = test.Raise ? ConfigurationDrawing::RaisedOpacity(test.From, test.Shift)
                                  : ConfigurationDrawing::DeclinedOpacity(test.From, test.Shift);
        EXPECT_EQ(to, test.To) << test.From << (test.Raise ? " up" : " down") << (test.Shift ? " shift" : "");
    }
}

class ConfigurationPlacementTest : public ::testing::Test {
protected:
    ConfigurationPlacementTest() {
        FMember.New();
        FMember.Field(S("CD_PARENT")).SetAsString(S("TABLE"));
        FMember.Field(S("NM_COMPONENT")).SetAsInteger(0);
        FMember.Field(S("FORMULA_CD_COMPONENT")).SetAsString(S("\"LEG\""));
        for (const auto& [field, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"FORMULA_POS_X_1", "DIM_X/2"},
                                                                        {"FORMULA_POS_Z_1", "10"},
                                                                        {"OPACITY_1", "40"},
                                                                        {"USE_OPAC_1", "Y"},
                                                                        {"FORMULA_ROT_X_2", "90"},
                                                                        {"FORMULA_ROT_Z_2", "45"},
                                                                        {"FORMULA_POS_Y_2", "5"},
                                                                        {"USE_DRAWING_2", "N"},
                                                                        {"FORMULA_POS_X_3", "1"},
                                                                        {"OPACITY_3", "20"},
                                                                        {"HIDE_3", "Y"},
                                                                        {"USE_DRAWING_3", "Y"}})
            FMember.Field(S(field)).SetAsString(S(value));
        FMember.Post();
    }
    QString Drawing(int n) const {
        QStringList values;
        for (const char* column :
             {"USE_DRAWING_", "USE_OPAC_", "OPACITY_", "HIDE_", "FORMULA_POS_X_", "FORMULA_POS_Y_",
              "FORMULA_POS_Z_", "FORMULA_ROT_X_", "FORMULA_ROT_Y_", "FORMULA_ROT_Z_"})
            if (n > 1 || QLatin1String(column) != QLatin1String("USE_DRAWING_"))
                values << Text(FMember, (S(column) + QString::number(n)).toUtf8().constData());
        return values.join(u' ');
    }

    TConfigMemberOrm FMember{TDisplayFormats()};
};

TEST_F(ConfigurationPlacementTest, CopyingTheMainDrawingKeepsWhatTheMainDrawingLeavesNull) {
    const QString main = Drawing(1);
    ConfigurationDrawing::CloneMainDrawing(FMember, 2);
    // No rotation formulas in the main drawing: the second keeps its own; DIM_X/2 as text.
    EXPECT_EQ(Drawing(2), S("Y Y 40 <null> DIM_X/2 5 10 90 <null> 45"));
    EXPECT_EQ(Drawing(1), main);
    EXPECT_EQ(FMember.State(), dsBrowse);
    EXPECT_THROW(ConfigurationDrawing::CloneMainDrawing(FMember, 1), Exception);
}

TEST_F(ConfigurationPlacementTest, ClearingADrawingEmptiesItsColumnsAndTakesItOutOfTheDrawing) {
    const QString second = Drawing(2);
    FMember.Edit();
    ConfigurationDrawing::CleanDrawing(FMember, 3);
    EXPECT_EQ(FMember.State(), dsEdit);
    FMember.Post();
    EXPECT_EQ(Drawing(3), S("N <null> <null> <null> <null> <null> <null> <null> <null> <null>"));
    EXPECT_EQ(Drawing(2), second);
}

TEST_F(ConfigurationPlacementTest, AnOpacityOfZeroTurnsTheDrawingsOwnOpacityOff) {
    const std::pair<int, const char*> cases[] = {{0, "N"}, {1, "Y"}, {100, "Y"}};
    for (const auto& [opacity, flag] : cases) {
        FMember.Edit();
        FMember.Field(S("OPACITY_2")).SetAsInteger(opacity);
        ConfigurationDrawing::ApplyOpacityFlag(FMember, 2);
        FMember.Post();
        EXPECT_EQ(Text(FMember, "USE_OPAC_2"), S(flag)) << opacity;
    }
}

} // namespace
