#include "MathParser.h"
#include "ORMItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::unique_ptr<TConfigMemberOrm> Member(const char* price, const char* cost) {
    auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
    member->Edit();
    member->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("TABLE"));
    member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(1);
    member->Field(QStringLiteral("FORMULA_CD_COMPONENT")).SetAsString(QStringLiteral("\"LEG\""));
    member->Field(QStringLiteral("PRICE")).SetAsFixed(TFixed::Parse(QString::fromLatin1(price)));
    member->Field(QStringLiteral("COST")).SetAsFixed(TFixed::Parse(QString::fromLatin1(cost)));
    member->Post();
    return member;
}

// A stored item: code, description, tax, active flag and the given formulas.
std::unique_ptr<TItemOrm> Item(const QString& priceFormula, const QString& costFormula) {
    auto item = std::make_unique<TItemOrm>(TDisplayFormats());
    item->Edit();
    item->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
    item->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Table"));
    item->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
    item->Field(QStringLiteral("ACTIVE")).SetAsString(QStringLiteral("Y"));
    item->Field(QStringLiteral("FORMULA_CALC_PRICE")).SetAsString(priceFormula);
    item->Field(QStringLiteral("FORMULA_CALC_COST")).SetAsString(costFormula);
    item->Post();
    return item;
}

TFixed Money(const TItemOrm& item, const char* name) {
    return item.Field(QString::fromLatin1(name)).AsFixed();
}

} // namespace

TEST(ItemRecord, DeclaresTheColumnsInOrderAndPairsOnlyTheTwoFormulas) {
    TItemOrm item{TDisplayFormats()};
    ASSERT_EQ(item.DataSet().FieldCount(), 68);
    EXPECT_EQ(item.DataSet().Field(0).FieldName(), QStringLiteral("CD_ITEM"));
    EXPECT_EQ(item.DataSet().Field(63).FieldName(), QStringLiteral("SHOW_PACKAGE_TYPE"));
    EXPECT_EQ(item.DataSet().Field(67).FieldName(), QStringLiteral("CALC_COST"));
    EXPECT_EQ(item.Field(QStringLiteral("PRICE")).Scale(), 7);
    EXPECT_EQ(item.Field(QStringLiteral("CALC_PRICE")).Kind(), ftCurrency);
    ASSERT_EQ(item.CalcPairs().size(), 2u);
    EXPECT_EQ(item.CalcPairs()[0].Result->FieldName(), QStringLiteral("CALC_PRICE"));
    EXPECT_EQ(item.CalcPairs()[1].Formula->FieldName(), QStringLiteral("FORMULA_CALC_COST"));
    EXPECT_FALSE(TCustomItemOrm::StoredColumns().contains(QStringLiteral("PRICE")));
    EXPECT_FALSE(TCustomItemOrm::StoredColumns().contains(QStringLiteral("SHOW_TAX")));
    EXPECT_EQ(TCustomItemOrm::StoredColumns().size(), 38);
}

TEST(ItemRecord, EvaluatesThePriceBeforeTheCostOverTheMembersOwnPrices) {
    auto item = Item(QStringLiteral("SUM_PRICES*2"), QStringLiteral("CALC_PRICE/2"));
    item->Configuration().push_back(Member("10.5", "1"));
    item->Configuration().push_back(Member("4.5", "2"));
    // A member's own members do not count.
    item->Configuration().front()->Configuration().push_back(Member("100", "100"));
    item->Evaluate();
    EXPECT_EQ(Money(*item, "SUM_PRICES"), TFixed::Parse(u"15"));
    EXPECT_EQ(Money(*item, "SUM_COSTS"), TFixed::Parse(u"3"));
    EXPECT_EQ(Money(*item, "CALC_PRICE"), TFixed::Parse(u"30"));
    EXPECT_EQ(Money(*item, "CALC_COST"), TFixed::Parse(u"15"));
    EXPECT_EQ(item->State(), dsBrowse);
}

TEST(ItemRecord, BlankPriceFormulaLeavesThePriceNullAndStillCostsTheItem) {
    auto item = Item(QStringLiteral("   "), QStringLiteral("DIM_X*2 + SUM_COSTS + QTY_QUANTITY"));
    item->Edit();
    item->Field(QStringLiteral("CALC_PRICE")).SetAsInteger(99);
    item->Field(QStringLiteral("SUM_COSTS")).SetAsInteger(7); // recomputed: no members
    item->Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("1.5"));
    item->Evaluate();
    // Still being edited: the evaluation neither posts nor leaves the edit.
    EXPECT_EQ(item->State(), dsEdit);
    item->Post();
    EXPECT_TRUE(item->Field(QStringLiteral("CALC_PRICE")).IsNull());
    EXPECT_EQ(Money(*item, "SUM_COSTS"), TFixed());
    EXPECT_EQ(Money(*item, "CALC_COST"), TFixed::Parse(u"3"));
}

TEST(ItemRecord, WrongPriceFormulaNamesItAsStoredAndStopsBeforeTheCost) {
    auto item = Item(QStringLiteral("largo +* 2"), QStringLiteral("5"));
    item->SetSynonyms(std::make_shared<TSynonymDictionary>(
        TSynonymDictionary{{QStringLiteral("DIM_X"), {QStringLiteral("LARGO"), {}}}}));
    try {
        item->Evaluate();
        FAIL() << "no error";
    } catch (const EcvEvaluatingWrongExpression& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Wrong expression at: CALC_PRICE  => largo +* 2"));
    }
    EXPECT_TRUE(item->Field(QStringLiteral("CALC_COST")).IsNull());
    EXPECT_EQ(item->State(), dsBrowse);
}

TEST(ItemRecord, SynonymsReplaceWholeWordsInAnyCaseOnly) {
    auto item = Item(QStringLiteral("largo*2"), QString());
    item->Edit();
    item->Field(QStringLiteral("DIM_X")).SetAsInteger(3);
    item->Post();
    item->SetSynonyms(std::make_shared<TSynonymDictionary>(
        TSynonymDictionary{{QStringLiteral("DIM_X"), {QStringLiteral("LARGO"), QStringLiteral("LONG")}}}));
    item->Evaluate();
    EXPECT_EQ(Money(*item, "CALC_PRICE"), TFixed::Parse(u"6"));
    EXPECT_EQ(item->ApplySynonyms(QStringLiteral("LARGOX + Long + \"largo\"")),
              QStringLiteral("LARGOX + DIM_X + \"largo\""));
    // A name holding pattern characters is taken literally.
    item->SetSynonyms(std::make_shared<TSynonymDictionary>(
        TSynonymDictionary{{QStringLiteral("DIM_Y"), {QStringLiteral("A.B"), {}}}}));
    EXPECT_EQ(item->ApplySynonyms(QStringLiteral("AXB + A.B")), QStringLiteral("AXB + DIM_Y"));
    item->ClearSynonyms();
    EXPECT_EQ(item->Synonyms(), nullptr);
}

TEST(ItemRecord, ChainedSynonymsGiveTheSameResultWhateverTheTableOrder) {
    // LONG stands for LARGO, which stands for DIM_X: taken in field-name order.
    const std::vector<std::pair<QString, TSynonymPair>> entries{
        {QStringLiteral("DIM_X"), {QStringLiteral("LARGO"), {}}},
        {QStringLiteral("LARGO"), {QStringLiteral("LONG"), {}}},
        {QStringLiteral("DIM_Y"), {QStringLiteral("ANCHO"), {}}},
        {QStringLiteral("ANCHO"), {QStringLiteral("WIDE"), {}}}};
    auto item = Item(QStringLiteral("long + wide"), QString());
    std::mt19937 random(7);
    QString first;
    for (int run = 0; run < 20; ++run) {
        auto order = entries;
        std::shuffle(order.begin(), order.end(), random);
        auto table = std::make_shared<TSynonymDictionary>();
        for (const auto& [name, pair] : order)
            table->insert(name, pair);
        item->ClearSynonyms();
        item->SetSynonyms(table);
        const QString text = item->ApplySynonyms(QStringLiteral("long + wide"));
        if (run == 0) first = text;
        EXPECT_EQ(text, first);
    }
    EXPECT_EQ(first, QStringLiteral("LARGO + DIM_Y"));
}

TEST(ItemRecord, PairMarkedNoCalcKeepsItsValue) {
    auto item = Item(QStringLiteral("1"), QStringLiteral("2"));
    item->Edit();
    item->Field(QStringLiteral("CALC_PRICE")).SetAsInteger(8);
    item->Post();
    item->CalcPairs()[0].NoCalc = true;
    item->Evaluate();
    EXPECT_EQ(Money(*item, "CALC_PRICE"), TFixed::Parse(u"8"));
    EXPECT_EQ(Money(*item, "CALC_COST"), TFixed::Parse(u"2"));
}

TEST(ItemRecord, CloneCopiesPropertyFieldsAndMembersIndependently) {
    auto item = Item(QStringLiteral("WIDTH*2"), QString());
    item->DataSet().Close();
    item->AddField(ftCurrency, QStringLiteral("WIDTH"));
    item->DataSet().CreateDataSet();
    item->Edit();
    for (const auto& [name, value] : {std::pair{"CD_ITEM", "T1"},
                                      {"DS_ITEM", "T"},
                                      {"CD_TAX", "G"},
                                      {"ACTIVE", "Y"},
                                      {"FORMULA_CALC_PRICE", "WIDTH*2"},
                                      {"WIDTH", "4.25"}})
        item->Field(QString::fromLatin1(name)).SetAsString(QString::fromLatin1(value));
    item->Post();
    item->Configuration().push_back(Member("1", "1"));
    item->Configuration().front()->Configuration().push_back(Member("2", "2"));

    auto clone = item->Clone();
    ASSERT_NE(clone->FindField(QStringLiteral("WIDTH")), nullptr);
    EXPECT_EQ(Money(*clone, "WIDTH"), TFixed::Parse(u"4.25"));
    ASSERT_EQ(clone->Configuration().size(), 1u);
    EXPECT_EQ(clone->Configuration().front()->Configuration().size(), 1u);
    EXPECT_EQ(clone->CalcPairs().size(), 2u);
    clone->Evaluate();
    EXPECT_EQ(Money(*clone, "CALC_PRICE"), TFixed::Parse(u"8.5"));
    clone->Edit();
    clone->Field(QStringLiteral("WIDTH")).SetAsInteger(1);
    clone->Post();
    clone->Configuration().clear();
    EXPECT_EQ(Money(*item, "WIDTH"), TFixed::Parse(u"4.25"));
    EXPECT_EQ(item->Configuration().size(), 1u);
    EXPECT_TRUE(item->Field(QStringLiteral("CALC_PRICE")).IsNull());
}
