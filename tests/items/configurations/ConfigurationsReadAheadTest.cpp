// The expansion reads rows and item facts level by level; what it builds must be what
// reading each component alone builds.
#include "ItemsDatabase.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

namespace {

const QString Component = QStringLiteral("CD_COMPONENT");

class ConfigurationsReadAheadTest : public ::testing::Test {
protected:
    ConfigurationsReadAheadTest() : FModel(FDB.DB(), TDisplayFormats(), true) {}

    void Row(const QString& parent, int number, const QString& formula, const QVariantMap& more = {}) {
        QVariantMap row{{QStringLiteral("CD_PARENT"), parent},
                        {QStringLiteral("NM_COMPONENT"), number},
                        {QStringLiteral("FORMULA_CD_COMPONENT"), formula},
                        {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY")}};
        row.insert(more);
        FDB.Add(QStringLiteral("CONFIGURATIONS"), row);
    }
    static QString Quoted(const QString& code) { return u'"' + code + u'"'; }
    TConfigurationsModel::TMembers Expand(const QString& code) {
        auto root = TItemsModel(FDB.DB(), TDisplayFormats(), true).GetCurrent(code);
        TConfigurationsModel::TMembers members;
        FModel.LoadConfiguration(*root, members, {}, {}, {});
        return members;
    }
    static QStringList Codes(const TConfigurationsModel::TMembers& members) {
        QStringList codes;
        for (const auto& member : members)
            codes << member->Field(Component).AsString();
        return codes;
    }

    ItemsDatabase FDB;
    TConfigurationsModel FModel;
};

TEST_F(ConfigurationsReadAheadTest, ComputedCodesAndLevelsWiderThanOneReadExpandAsStored) {
    for (const char* code : {"ROOT", "B", "C", "LEAF"})
        FDB.AddItem(QLatin1String(code));
    Row(QStringLiteral("ROOT"), 0, QStringLiteral("IFTE(1 > 0, \"B\", \"C\")"));
    Row(QStringLiteral("ROOT"), 1, Quoted(QStringLiteral("C")));
    Row(QStringLiteral("ROOT"), 2, Quoted(QStringLiteral("MISSING")));
    // More children than one read takes, stored out of list order.
    QStringList expected;
    constexpr int Wide = 140;
    for (int i = 0; i < Wide; ++i) {
        const QString code = QStringLiteral("K%1").arg(i);
        FDB.AddItem(code);
        expected << code;
    }
    for (int i = Wide - 1; i >= 0; --i)
        Row(QStringLiteral("B"), i, Quoted(expected.at(i)));
    Row(QStringLiteral("K77"), 0, Quoted(QStringLiteral("LEAF")));
    Row(QStringLiteral("C"), 0, QStringLiteral("IFTE(1 > 0, \"LEAF\", \"C\")"));

    const auto members = Expand(QStringLiteral("ROOT"));
    ASSERT_EQ(Codes(members), (QStringList{"B", "C", "MISSING"}));
    EXPECT_EQ(Codes(members[0]->Configuration()), expected);
    EXPECT_EQ(Codes(members[0]->Configuration().at(77)->Configuration()), QStringList{"LEAF"});
    EXPECT_EQ(members[0]->Configuration().at(139)->Field(QStringLiteral("DS_COMPONENT")).AsString(),
              QStringLiteral("Item K139"));
    EXPECT_EQ(Codes(members[1]->Configuration()), QStringList{"LEAF"});
    EXPECT_EQ(members[2]->TagString, QStringLiteral("Component does not exists : MISSING"));
    // Read by level, not by component.
    EXPECT_LT(FModel.LastExpansionStats().Queries, Wide / 3);
}

TEST_F(ConfigurationsReadAheadTest, MembersTakeThePriceAndCostOfTheFirstDefaultSchemas) {
    const struct {
        const char* schema;
        const char* isDefault;
        const char* applyTo;
    } schemas[] = {{"A-BUY", "Y", "P"}, {"B-SELL", "Y", "S"}, {"C-ALL", "Y", "A"}, {"0-OLD", "N", "A"}};
    for (const auto& s : schemas)
        FDB.Add(QStringLiteral("PRICE_SCHEMA"), {{QStringLiteral("CD_SCHEMA"), QLatin1String(s.schema)},
                                                 {QStringLiteral("DS_SCHEMA"), QLatin1String(s.schema)},
                                                 {QStringLiteral("IS_DEFAULT"), QLatin1String(s.isDefault)},
                                                 {QStringLiteral("APPLY_TO"), QLatin1String(s.applyTo)},
                                                 {QStringLiteral("CD_TAX"), QStringLiteral("G")}});
    // Item: its prices by schema (a null QVariant is a stored null price).
    const std::pair<const char*, QVariantMap> items[] = {
        {"BOTH", {{"A-BUY", "3.25"}, {"B-SELL", "7.5"}, {"C-ALL", "9"}, {"0-OLD", "99"}}},
        {"ALLONLY", {{"C-ALL", "4.1234567"}, {"DEF", "1"}}},
        {"NULLFIRST", {{"B-SELL", QVariant()}, {"C-ALL", "5"}}},
        {"OLDONLY", {{"0-OLD", "8"}}},
        {"NONE", {}},
    };
    FDB.AddItem(QStringLiteral("SET"));
    int number = 0;
    for (const auto& [code, prices] : items) {
        FDB.AddItem(QLatin1String(code));
        for (auto price = prices.begin(); price != prices.end(); ++price)
            FDB.AddPrice(price.key(), QLatin1String(code), price.value());
        Row(QStringLiteral("SET"), number++, Quoted(QLatin1String(code)),
            {{QStringLiteral("FORMULA_PRICE"), QStringLiteral("PRICE")},
             {QStringLiteral("FORMULA_COST"), QStringLiteral("COST")}});
    }
    const auto members = Expand(QStringLiteral("SET"));
    ASSERT_EQ(members.size(), std::size(items));
    for (const auto& member : members) {
        const QString code = member->Field(Component).AsString();
        // The single lookups of the storage are the reference.
        EXPECT_EQ(member->Field(QStringLiteral("PRICE")).AsFixed(), FModel.GetDefaultPrice(code))
            << qPrintable(code);
        EXPECT_EQ(member->Field(QStringLiteral("COST")).AsFixed(), FModel.GetDefaultCost(code))
            << qPrintable(code);
        TFixed price;
        TFixed cost;
        FModel.GetPricesOfComponent(code, {}, {}, price, cost);
        EXPECT_EQ(price, FModel.GetDefaultPrice(code)) << qPrintable(code);
        EXPECT_EQ(cost, FModel.GetDefaultCost(code)) << qPrintable(code);
    }
    EXPECT_EQ(members[0]->Field(QStringLiteral("PRICE")).AsFixed(), TFixed::Parse(u"7.5"));
    EXPECT_EQ(members[0]->Field(QStringLiteral("COST")).AsFixed(), TFixed::Parse(u"3.25"));
    EXPECT_EQ(members[2]->Field(QStringLiteral("PRICE")).AsFixed(), TFixed());
}

TEST(ComponentClone, TheCopyIsPostedAndIndependentOfItsSource) {
    TComponentOrm source{TDisplayFormats()};
    source.New();
    source.Field(Component).SetAsString(QStringLiteral("SIDE"));
    source.Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("600.25"));
    source.Field(QStringLiteral("PRICE")).SetAsFixed(TFixed::Parse(u"12.5"));
    source.Post();
    source.Composition().push_back(std::make_unique<TComponentOrm>(TDisplayFormats()));
    auto clone = source.Clone();
    EXPECT_EQ(clone->State(), dsBrowse);
    EXPECT_EQ(clone->Field(QStringLiteral("DIM_X")).AsString(), QStringLiteral("600.25"));
    EXPECT_EQ(clone->Field(QStringLiteral("PRICE")).AsFixed(), TFixed::Parse(u"12.5"));
    EXPECT_EQ(clone->Fields().size(), source.Fields().size());
    EXPECT_EQ(clone->FindField(QStringLiteral("DIM_X"))->DataSet(), &clone->DataSet());
    EXPECT_EQ(clone->DataSet().FindField(QStringLiteral("dim_x")), clone->FindField(QStringLiteral("DIM_X")));
    clone->Edit();
    clone->Field(Component).SetAsString(QStringLiteral("TOP"));
    clone->Post();
    clone->Composition().clear();
    EXPECT_EQ(source.Field(Component).AsString(), QStringLiteral("SIDE"));
    EXPECT_EQ(source.Composition().size(), 1u);
    // Cancelling an edit of the copy goes back to the copied values.
    clone->Edit();
    clone->Field(QStringLiteral("DIM_X")).Clear();
    clone->Cancel();
    EXPECT_EQ(clone->Field(QStringLiteral("DIM_X")).AsString(), QStringLiteral("600.25"));
}

} // namespace
