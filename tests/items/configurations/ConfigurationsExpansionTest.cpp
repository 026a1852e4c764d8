#include "ItemsDatabase.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Station = QStringLiteral("CD_MNF_STATION");

class ConfigurationsExpansionTest : public ::testing::Test {
protected:
    ConfigurationsExpansionTest() {
        for (const char* station : {"A1", "B2", "C3"}) {
            FDB.Add(
                QStringLiteral("MNF_STATIONS"),
                {{QStringLiteral("CD_MNF_STATION"), QLatin1String(station)},
                 {QStringLiteral("DS_MNF_STATION"), QStringLiteral("Station ") + QLatin1String(station)}});
            FDB.Add(QStringLiteral("ITEM_TYPES"),
                    {{QStringLiteral("CD_ITEM_TYPE"), QLatin1String(station)},
                     {QStringLiteral("DS_ITEM_TYPE"), QLatin1String(station)},
                     {QStringLiteral("CD_MNF_STATION"), QLatin1String(station)}});
        }
        FModel = std::make_unique<TConfigurationsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FMessages << text; });
    }

    void Item(const QString& code, const QString& type = QStringLiteral("STD")) {
        FDB.AddItem(code, {{QStringLiteral("CD_ITEM_TYPE"), type}});
    }
    // A row naming the component by code; `formulas` adds or replaces columns.
    void Row(const QString& parent, int number, const QString& component, const QVariantMap& formulas = {}) {
        QVariantMap row{{QStringLiteral("CD_PARENT"), parent},
                        {QStringLiteral("NM_COMPONENT"), number},
                        {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + component + u'"'},
                        {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY")},
                        {QStringLiteral("DS_PIECE"), component}};
        row.insert(formulas);
        FDB.Add(QStringLiteral("CONFIGURATIONS"), row);
    }
    std::unique_ptr<TItemOrm> Root(const QString& code) {
        return TItemsModel(FDB.DB(), TDisplayFormats(), true).GetCurrent(code);
    }
    TConfigurationsModel::TMembers Expand(const QString& code, const QString& station = QStringLiteral("A1"),
                                          const QString& path = QStringLiteral("A1")) {
        auto root = Root(code);
        TConfigurationsModel::TMembers members;
        FModel->LoadConfiguration(*root, members, station, QStringLiteral("Station ") + station, path);
        return members;
    }
    // "code(children...)" of every member, in order.
    static QString Shape(const TConfigurationsModel::TMembers& members) {
        QStringList parts;
        for (const auto& member : members) {
            QString part = member->Field(QStringLiteral("CD_COMPONENT")).AsString();
            if (!member->Configuration().empty()) part += u'(' + Shape(member->Configuration()) + u')';
            parts << part;
        }
        return parts.join(u' ');
    }

    ItemsDatabase FDB;
    std::unique_ptr<TConfigurationsModel> FModel;
    QStringList FMessages;
};

TEST_F(ConfigurationsExpansionTest, RowsExpandLevelByLevelUnderTheirParents) {
    for (const char* code : {"T", "A", "B", "C", "B1", "B2", "EMPTY"})
        Item(QLatin1String(code));
    Row(QStringLiteral("T"), 0, QStringLiteral("A"));
    Row(QStringLiteral("T"), 1, QStringLiteral("B"));
    Row(QStringLiteral("T"), 2, QStringLiteral("C"));
    Row(QStringLiteral("B"), 0, QStringLiteral("B1"));
    Row(QStringLiteral("B"), 1, QStringLiteral("B2"));
    const auto members = Expand(QStringLiteral("T"));
    EXPECT_EQ(Shape(members), QStringLiteral("A B(B1 B2) C"));
    EXPECT_EQ(members[1]->Field(QStringLiteral("DS_COMPONENT")).AsString(), QStringLiteral("Item B"));
    EXPECT_EQ(members[1]->Configuration()[0]->Precursor(), members[1].get());
    EXPECT_TRUE(members[0]->TagString.isEmpty());
    EXPECT_TRUE(Expand(QStringLiteral("EMPTY")).empty());
    EXPECT_TRUE(FModel->Inheritance().isEmpty());
}

TEST_F(ConfigurationsExpansionTest, ARepeatedCodeInTheChainIsARecursionButSiblingsAreNot) {
    for (const char* code : {"A", "B", "S", "X", "SELF"})
        Item(QLatin1String(code));
    Row(QStringLiteral("A"), 0, QStringLiteral("B"));
    Row(QStringLiteral("B"), 0, QStringLiteral("A"));
    Row(QStringLiteral("SELF"), 0, QStringLiteral("SELF"));
    Row(QStringLiteral("S"), 0, QStringLiteral("X"));
    Row(QStringLiteral("S"), 1, QStringLiteral("X"));
    for (const char* looping : {"A", "SELF"}) {
        try {
            Expand(QLatin1String(looping));
            ADD_FAILURE() << looping << " expanded without a recursion error";
        } catch (const EcvRecursiveCompositionNotAllowed& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Recursive Composition Not Allowed"));
        }
        EXPECT_TRUE(FModel->Inheritance().isEmpty());
    }
    EXPECT_EQ(Shape(Expand(QStringLiteral("S"))), QStringLiteral("X X"));
    // Read once per call: the synonyms, the rows of S and of X, X's facts and properties.
    EXPECT_EQ(FModel->LastExpansionStats().Queries, 5);

    // A loop back to the expanded item itself is caught one level further down.
    Row(QStringLiteral("X"), 0, QStringLiteral("S"));
    EXPECT_THROW(Expand(QStringLiteral("S")), EcvRecursiveCompositionNotAllowed);
}

TEST_F(ConfigurationsExpansionTest, AChainOfDistinctItemsStopsAtTheDepthLimit) {
    for (int level = 0; level <= 60; ++level) {
        Item(QStringLiteral("L%1").arg(level));
        if (level > 0) Row(QStringLiteral("L%1").arg(level - 1), 0, QStringLiteral("L%1").arg(level));
    }
    EXPECT_THROW(Expand(QStringLiteral("L0")), EcvRecursiveCompositionNotAllowed);
    EXPECT_TRUE(FModel->Inheritance().isEmpty());
    // A chain well inside the limit expands whole.
    EXPECT_EQ(Expand(QStringLiteral("L55")).size(), 1u);
}

TEST_F(ConfigurationsExpansionTest, StationsRouteThePiecesToTheNearestStationAbove) {
    Item(QStringLiteral("ROOT"), QStringLiteral("A1"));
    Item(QStringLiteral("M"), QStringLiteral("B2"));
    Item(QStringLiteral("N"));
    Item(QStringLiteral("K"), QStringLiteral("C3"));
    Row(QStringLiteral("ROOT"), 0, QStringLiteral("M"));
    Row(QStringLiteral("M"), 0, QStringLiteral("N"));
    Row(QStringLiteral("N"), 0, QStringLiteral("K"));
    const auto route = [](const TConfigMemberOrm& member) {
        return member.Field(Station).AsString() + u'|' +
               member.Field(QStringLiteral("CD_DESTINATION")).AsString() + u'|' +
               member.Field(QStringLiteral("MNF_PATH")).AsString();
    };
    const struct {
        const char* station;
        const char* path;
        const char* m;
        const char* n;
        const char* k;
    } cases[] = {
        {"A1", "", "B2|A1|A1-", "||", "C3|B2|B2-A1-"},
        {"A1", "A1", "B2|A1|A1-A1", "||", "C3|B2|B2-A1-A1"},
        {"", "", "B2||", "||", "C3|B2|B2-"},
    };
    for (const auto& c : cases) {
        const auto members = Expand(QStringLiteral("ROOT"), QLatin1String(c.station), QLatin1String(c.path));
        const TConfigMemberOrm& m = *members.at(0);
        const TConfigMemberOrm& n = *m.Configuration().at(0);
        const TConfigMemberOrm& k = *n.Configuration().at(0);
        EXPECT_EQ(route(m), QLatin1String(c.m)) << c.station << "/" << c.path;
        EXPECT_EQ(route(n), QLatin1String(c.n)) << c.station << "/" << c.path;
        EXPECT_EQ(route(k), QLatin1String(c.k)) << c.station << "/" << c.path;
    }
}

TEST_F(ConfigurationsExpansionTest, PropertiesOfTheParentOverrideThoseOfTheComponentsItem) {
    FDB.AddProperty(QStringLiteral("WOOD"), QStringLiteral("V"), 20);
    FDB.AddProperty(QStringLiteral("EDGE"), QStringLiteral("I"));
    for (const char* code : {"CAB", "SIDE", "SCREW"})
        Item(QLatin1String(code));
    FDB.AddPropertyValue(QStringLiteral("CAB"), QStringLiteral("WOOD"), QStringLiteral("Oak"));
    FDB.AddPropertyValue(QStringLiteral("CAB"), QStringLiteral("EDGE"), QVariant());
    FDB.AddPropertyValue(QStringLiteral("SIDE"), QStringLiteral("WOOD"), QStringLiteral("Pine"));
    FDB.AddPropertyValue(QStringLiteral("SIDE"), QStringLiteral("EDGE"), QStringLiteral("2"));
    Row(QStringLiteral("CAB"), 0, QStringLiteral("SIDE"));
    Row(QStringLiteral("SIDE"), 0, QStringLiteral("SCREW"),
        {{QStringLiteral("FORMULA_EXPLANATION"), QStringLiteral("WOOD")}});
    const auto members = Expand(QStringLiteral("CAB"));
    const TConfigMemberOrm& side = *members.at(0);
    EXPECT_EQ(side.Field(QStringLiteral("WOOD")).AsString(), QStringLiteral("Oak"));
    EXPECT_TRUE(side.Field(QStringLiteral("EDGE")).IsNull());
    // Property fields travel down and are variables of the children's formulas.
    const TConfigMemberOrm& screw = *side.Configuration().at(0);
    EXPECT_EQ(screw.Field(QStringLiteral("WOOD")).AsString(), QStringLiteral("Oak"));
    EXPECT_EQ(screw.Field(QStringLiteral("EXPLANATION")).AsString(), QStringLiteral("Oak"));
}

TEST_F(ConfigurationsExpansionTest, PricesAreWorkedOutFromTheLeavesUpward) {
    for (const char* code : {"TABLE", "TOP", "LEG", "FOOT"})
        Item(QLatin1String(code));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("LEG"), QStringLiteral("10"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("FOOT"), QStringLiteral("2.5"));
    Row(QStringLiteral("TABLE"), 0, QStringLiteral("TOP"));
    Row(QStringLiteral("TABLE"), 1, QStringLiteral("LEG"),
        {{QStringLiteral("FORMULA_PRICE"), QStringLiteral("PRICE * 4 + SUM_PRICES")}});
    Row(QStringLiteral("LEG"), 0, QStringLiteral("FOOT"),
        {{QStringLiteral("FORMULA_PRICE"), QStringLiteral("PRICE")}});
    Row(QStringLiteral("LEG"), 1, QStringLiteral("TOP"),
        {{QStringLiteral("FORMULA_PRICE"), QStringLiteral("  ")}});
    const auto members = Expand(QStringLiteral("TABLE"));
    EXPECT_TRUE(members.at(0)->Field(QStringLiteral("PRICE")).IsNull());
    const TConfigMemberOrm& leg = *members.at(1);
    EXPECT_TRUE(leg.Configuration().at(1)->Field(QStringLiteral("PRICE")).IsNull());
    EXPECT_EQ(leg.Field(QStringLiteral("SUM_PRICES")).AsFixed(), TFixed::Parse(u"2.5"));
    EXPECT_EQ(leg.Field(QStringLiteral("PRICE")).AsFixed(), TFixed::Parse(u"42.5"));
}

TEST_F(ConfigurationsExpansionTest, AFailingFormulaIsTaggedAndItsSiblingsAndChildrenStillExpand) {
    for (const char* code : {"BOX", "LID", "WALL", "PIN"})
        Item(QLatin1String(code));
    Row(QStringLiteral("BOX"), 0, QStringLiteral("LID"),
        {{QStringLiteral("FORMULA_DIM_X"), QStringLiteral("1 +")}});
    Row(QStringLiteral("BOX"), 1, QStringLiteral("WALL"),
        {{QStringLiteral("FORMULA_PRICE"), QStringLiteral("2 *")}});
    Row(QStringLiteral("BOX"), 2, QStringLiteral("GHOST"));
    Row(QStringLiteral("LID"), 0, QStringLiteral("PIN"));
    Row(QStringLiteral("WALL"), 0, QStringLiteral("PIN"));
    const auto members = Expand(QStringLiteral("BOX"));
    EXPECT_EQ(Shape(members), QStringLiteral("LID(PIN) WALL(PIN) GHOST"));
    EXPECT_TRUE(members[0]->TagString.startsWith(QStringLiteral("Formula Error => ")))
        << members[0]->TagString.toStdString();
    ASSERT_FALSE(FMessages.isEmpty());
    EXPECT_TRUE(FMessages.first().startsWith(QStringLiteral("Formula Error = LID => ")));
    EXPECT_TRUE(std::any_of(FMessages.begin(), FMessages.end(), [](const QString& m) {
        return m.startsWith(QStringLiteral("Price Calc Error = WALL => "));
    })) << FMessages.join(u'\n').toStdString();
    // A failed price is marked too, and shows no value.
    EXPECT_TRUE(members[1]->TagString.startsWith(QStringLiteral("Formula Error => ")))
        << members[1]->TagString.toStdString();
    EXPECT_TRUE(members[1]->Field(QStringLiteral("PRICE")).IsNull());
    EXPECT_EQ(members[2]->TagString, QStringLiteral("Component does not exists : GHOST"));
}

TEST_F(ConfigurationsExpansionTest, AFailingFinalScriptReachesTheCallerAndKeepsWhatWasBuilt) {
    for (const char* code : {"DESK", "DRAWER", "KNOB"})
        Item(QLatin1String(code));
    Row(QStringLiteral("DESK"), 0, QStringLiteral("DRAWER"),
        {{QStringLiteral("SCRIPT_FINAL"), QStringLiteral("this is ( not a script")}});
    Row(QStringLiteral("DRAWER"), 0, QStringLiteral("KNOB"));
    auto root = Root(QStringLiteral("DESK"));
    TConfigurationsModel::TMembers members;
    EXPECT_ANY_THROW(FModel->LoadConfiguration(*root, members, {}, {}, {}));
    EXPECT_EQ(Shape(members), QStringLiteral("DRAWER(KNOB)"));
    EXPECT_TRUE(FModel->Inheritance().isEmpty());
    EXPECT_FALSE(members[0]->DataSet().CanModify());
}

TEST_F(ConfigurationsExpansionTest, EachExpansionReadsTheDatabaseAfresh) {
    for (const char* code : {"SHELF", "BOARD", "BRACKET"})
        Item(QLatin1String(code));
    Row(QStringLiteral("SHELF"), 0, QStringLiteral("BOARD"));
    EXPECT_EQ(Shape(Expand(QStringLiteral("SHELF"))), QStringLiteral("BOARD"));
    auto other = FDB.OpenController();
    auto change =
        other->GetQuery({QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_CD_COMPONENT = '\"BRACKET\"'")});
    change->ExecSQL();
    EXPECT_EQ(Shape(Expand(QStringLiteral("SHELF"))), QStringLiteral("BRACKET"));
}

} // namespace
