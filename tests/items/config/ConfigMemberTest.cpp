#include "ConfigTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace ConfigTest;

TEST(ConfigMember, DeclaresTheTwentyEightPairsInEvaluationOrder) {
    const TConfigMemberOrm member{TDisplayFormats()};
    QStringList results;
    for (const TCalcPair& pair : member.CalcPairs()) {
        EXPECT_EQ(pair.Formula->FieldName(), S("FORMULA_") + pair.Result->FieldName());
        EXPECT_FALSE(pair.NoCalc);
        results << pair.Result->FieldName();
    }
    QStringList expected = ConfigMemberFormulaColumns();
    expected.replaceInStrings(QRegularExpression(S("^FORMULA_")), QString());
    EXPECT_EQ(results, expected);
    EXPECT_EQ(results.size(), 28);
}

struct TFormulaCase {
    const char* Field;
    const char* Formula;
    bool WithItem;
    const char* Expected;
};

TEST(ConfigMember, EvaluatesFormulasAgainstThePrecursor) {
    const TFormulaCase cases[] = {
        {"DIM_X", "DIM_X/2", true, "300"},
        {"QTY_QUANTITY", "QTY_QUANTITY*3", true, "6"},
        {"DIM_Y", "", true, "<null>"},
        {"DIM_Y", "   ", true, "<null>"},
        {"PRICE", "", true, "<null>"},
        {"QTY_QUANTITY", "QTY_QUANTITY", false, "1"},
        {"EXPLANATION", "\"[\" + LAYOUT + CD_COMPONENT + PROGRAM_ID + EXPLANATION + \"]\"", false, "[]"},
        {"DIM_Z", "PACKAGE", false, "-1"},
        {"DIM_Z", "PACKAGE", true, "-1"},
        {"EXPLANATION", "IS_ACTIVE", true, "Y"},
        {"EXPLANATION", "CD_ITEM + \"-\" + LAYOUT", true, "MESA-"},
        {"DIM_Y", "PRICE*10000", true, "123456"},
        {"PROGRAM_ID", "BIG", true, "5000000000"},
        {"CD_COLOR", "\"ROJO\"", true, "ROJ"},
    };
    for (const TFormulaCase& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " = " + c.Formula);
        const auto item = Item(600, 2);
        auto member = Member({{c.Field, c.Formula}});
        if (S(c.Field) == S("PRICE")) {
            member->Edit();
            member->Field(S("PRICE")).SetAsFloat(9);
            member->Post();
            member->EvaluateEconomic(item.get(), TFixed::FromInteger(9), TFixed());
        } else
            EXPECT_TRUE(member->Evaluate(c.WithItem ? item.get() : nullptr));
        EXPECT_EQ(Text(*member, c.Field), S(c.Expected));
        EXPECT_EQ(member->State(), dsBrowse);
        EXPECT_EQ(member->Precursor(), c.WithItem ? item.get() : nullptr);
    }
}

TEST(ConfigMember, UnderAMemberReadsTheParentsFieldsNeverItsOwn) {
    const auto item = Item(600, 2);
    auto parent = Member({{"DIM_X", "DIM_X/2"}, {"QTY_QUANTITY", "QTY_QUANTITY"}});
    parent->Evaluate(item.get());
    auto child = Member({{"DIM_X", "DIM_X + 1"}, {"QTY_QUANTITY", "QTY_QUANTITY"}, {"DIM_Y", "DIM_X"}});
    child->Edit();
    child->Field(S("DIM_X")).SetAsFloat(5);
    child->Post();
    child->Evaluate(parent.get());
    EXPECT_EQ(Text(*child, "DIM_X"), S("301"));
    // The pair order changes nothing: DIM_Y still reads the parent's DIM_X.
    EXPECT_EQ(Text(*child, "DIM_Y"), S("300"));
    EXPECT_EQ(Text(*child, "QTY_QUANTITY"), S("2"));
    // Under a member there are no defaults: a null parent field reads 0.
    auto grandChild = Member({{"DIM_X", "PACKAGE"}});
    grandChild->Evaluate(child.get());
    EXPECT_EQ(Text(*grandChild, "DIM_X"), S("0"));
}

TEST(ConfigMember, FailuresCarryTheirMessagesAndLeaveTheMemberPosted) {
    const auto item = Item(600, 2);
    auto member = Member({{"DIM_X", "DIM_X/2"}, {"DIM_Y", "DIM_X +* 2"}, {"DIM_Z", "7"}});
    try {
        member->Evaluate(item.get());
        FAIL() << "no failure";
    } catch (const EcvEvaluatingWrongExpression& e) {
        EXPECT_EQ(e.Message(), S("Wrong expression at: DIM_Y  => DIM_X +* 2"));
    }
    EXPECT_EQ(member->State(), dsBrowse);
    EXPECT_EQ(Text(*member, "DIM_X"), S("300"));
    EXPECT_EQ(Text(*member, "DIM_Z"), S("<null>"));

    const TOtherRecord other;
    try {
        member->Evaluate(&other);
        FAIL() << "no failure";
    } catch (const EcvEvaluatingWrongInternalType& e) {
        EXPECT_EQ(e.Message(), S("ConfigTest::TOtherRecord: Wrong internal type in EvaluatePair method"));
    }
    EXPECT_EQ(member->State(), dsBrowse);
}

TEST(ConfigMember, AFailedFormulaLeavesNoValueStandingAsIfItHadGivenOne) {
    const auto item = Item(1500, 1);
    auto member = Member({{"DIM_X", "DIM_X - 36"}, {"DIM_Y", "DIM_X"}, {"DIM_Z", "18"}});
    member->Evaluate(item.get());
    EXPECT_EQ(Text(*member, "DIM_X"), S("1464"));
    // Broken afterwards: the value once computed goes, and so do those not reached.
    member->Edit();
    member->Field(S("FORMULA_DIM_Y")).SetAsString(S("DIM_X / 0"));
    member->Post();
    EXPECT_EQ(member->EvaluateKeepingError(item.get()), S("Wrong expression at: DIM_Y  => DIM_X / 0"));
    EXPECT_EQ(Text(*member, "DIM_X"), S("1464"));
    EXPECT_EQ(Text(*member, "DIM_Y"), S("<null>"));
    EXPECT_EQ(Text(*member, "DIM_Z"), S("<null>"));
}

TEST(ConfigMember, TheFirstFaultyFormulaIsToldWithItsReasonAndWhere) {
    const auto item = Item(1500, 1);
    const struct {
        const char* Formula;
        const char* Reason;
        const char* At;
    } cases[] = {
        {"DIM_X - * 2)", "-06 Operando esperado", "* 2)"},
        {"DIM_X / 0", "-14 División por cero", ""},
        {"(DIM_X * 2", "-09 El nivel de prioridad no acabó en cero", ""},
        {"NO_SUCH_NAME + 1", "-05 Elemento desconocido en la Formula", "NO_SUCH_NAME + 1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Formula);
        auto member = Member({{"DIM_X", "DIM_X"}, {"DIM_Y", row.Formula}});
        member->Edit();
        const std::optional<TFormulaFault> fault = member->FirstFormulaFault(item.get());
        member->Post();
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Column, S("DIM_Y"));
        EXPECT_EQ(fault->Formula, S(row.Formula));
        EXPECT_EQ(fault->Reason, S(row.Reason));
        EXPECT_EQ(fault->At, S(row.At));
        EXPECT_EQ(Text(*member, "DIM_Y"), S("<null>")); // nothing stored
    }
    auto sound = Member({{"DIM_X", "DIM_X / 2"}, {"PRICE", "PRICE * QTY_QUANTITY"}});
    sound->Edit();
    EXPECT_FALSE(sound->FirstFormulaFault(item.get()).has_value());
    sound->Post();
}

TEST(ConfigMember, EvaluateFieldEvaluatesOnlyAFormulaPair) {
    const auto item = Item(600, 2);
    auto member = Member({{"DIM_X", "DIM_X/2"}, {"DIM_Y", "1"}});
    EXPECT_EQ(member->EvaluateField(item.get(), member->Field(S("DS_PIECE"))), nullptr);
    EXPECT_EQ(member->EvaluateField(item.get(), member->Field(S("DIM_X"))), nullptr);
    EXPECT_EQ(member->EvaluateField(item.get(), member->Field(S("FORMULA_DIM_Z"))), nullptr);
    EXPECT_EQ(Text(*member, "DIM_X"), S("<null>"));
    TOrmField* result = member->EvaluateField(item.get(), member->Field(S("FORMULA_CD_COMPONENT")));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->FieldName(), S("CD_COMPONENT"));
    EXPECT_EQ(result->AsString(), S("PATA"));
    EXPECT_EQ(Text(*member, "DIM_X"), S("<null>"));
    EXPECT_EQ(Text(*member, "DIM_Y"), S("<null>"));
    EXPECT_EQ(member->State(), dsBrowse);
}

TEST(ConfigMember, NoCalcKeepsAValueThroughLaterEvaluations) {
    const auto item = Item(600, 2);
    auto member = Member({{"DIM_X", "DIM_X/2"}, {"PRICE", "PRICE*2"}, {"COST", ""}});
    member->SetNoCalc(S("NOT_A_FIELD"));
    member->SetNoCalc(S("FORMULA_DIM_X"));
    EXPECT_FALSE(member->NoCalc(S("DIM_X")));
    member->Edit();
    member->Field(S("DIM_X")).SetAsFloat(5);
    member->Field(S("COST")).SetAsFloat(3);
    member->SetNoCalc(S("DIM_X"));
    member->SetNoCalc(S("COST"));
    member->Evaluate(item.get());
    member->EvaluateEconomic(item.get(), TFixed::FromInteger(4), TFixed::FromInteger(1));
    EXPECT_EQ(member->State(), dsEdit); // a member in edit stays in edit
    member->Post();
    EXPECT_EQ(Text(*member, "DIM_X"), S("5"));
    EXPECT_EQ(Text(*member, "PRICE"), S("8"));
    EXPECT_EQ(Text(*member, "COST"), S("3"));
}

TEST(ConfigMember, EconomicPassSeesPriceCostAndTheChildrensSums) {
    const auto item = Item(600, 2);
    auto member = Member({{"PRICE", "SUM_PRICES + PRICE"}, {"COST", "SUM_COSTS * QTY_QUANTITY"}});
    for (const char* price : {"10", "2.5", ""}) {
        auto child = Member({});
        child->Edit();
        if (*price) child->Field(S("PRICE")).SetAsFixed(TFixed::Parse(QString::fromLatin1(price)));
        child->Field(S("COST")).SetAsFloat(1.25);
        child->Post();
        member->Configuration().push_back(std::move(child));
    }
    member->EvaluateEconomic(item.get(), TFixed::Parse(u"0.5"), TFixed());
    EXPECT_EQ(member->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"13"));
    EXPECT_EQ(member->Field(S("COST")).AsFixed(), TFixed::Parse(u"7.5"));
    EXPECT_EQ(member->Field(S("SUM_PRICES")).AsFixed(), TFixed::Parse(u"12.5"));

    auto leaf = Member({});
    leaf->Edit();
    EXPECT_EQ(leaf->GetSUM_PRICES().AsFixed(), TFixed());
    leaf->SetSUM_COSTS(member->Field(S("PRICE")));
    EXPECT_EQ(leaf->Field(S("SUM_COSTS")).AsFixed(), TFixed::Parse(u"13"));
}

TEST(ConfigMember, SynonymsAreWholeWordsOutsideQuotedTexts) {
    auto dictionary = std::make_shared<TSynonymDictionary>();
    dictionary->insert(S("DIM_Z"), {S(" ALTO "), S("")});
    dictionary->insert(S("DIM_X"), {S("ANCHO"), S("WIDE.1")});
    auto member = Member({});
    member->SetSynonyms(dictionary);
    const std::pair<const char*, const char*> cases[] = {
        {"IFTE(ALTO > 700, \"PATA ALTO\", \"PATA\")", "IFTE(DIM_Z > 700, \"PATA ALTO\", \"PATA\")"},
        {"ancho*2 + ANCHOR", "DIM_X*2 + ANCHOR"},
        {"WIDE.1 + WIDEX1", "DIM_X + WIDEX1"},
        {"\"unclosed ALTO", "\"unclosed ALTO"},
        {"Alto+\"\"+alto", "DIM_Z+\"\"+DIM_Z"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(member->ApplySynonyms(S(formula)), S(expected));
    // A name already met under another dictionary takes this dictionary's field.
    auto other = std::make_shared<TSynonymDictionary>();
    other->insert(S("DIM_Y"), {S("ancho"), S("")});
    auto deep = Member({});
    deep->SetSynonyms(other);
    EXPECT_EQ(deep->ApplySynonyms(S("ANCHO+\"ancho\"+Ancho")), S("DIM_Y+\"ancho\"+DIM_Y"));
    EXPECT_EQ(member->ApplySynonyms(S("ANCHO")), S("DIM_X"));

    const auto item = Item(600, 2);
    auto legs = Member({{"CD_COMPONENT", "IFTE(ALTO > 700, \"PATA ALTO\", \"PATA\")"}, {"DIM_X", "ancho*2"}});
    legs->SetSynonyms(dictionary);
    legs->Evaluate(item.get());
    EXPECT_EQ(Text(*legs, "CD_COMPONENT"), S("PATA ALTO"));
    EXPECT_EQ(Text(*legs, "DIM_X"), S("1200"));
}

TEST(ConfigMember, CloneEvaluatesOnItsOwnAndOutlivesItsOrigin) {
    std::unique_ptr<TConfigMemberOrm> clone;
    {
        auto dictionary = std::make_shared<TSynonymDictionary>();
        dictionary->insert(S("DIM_X"), {S("ANCHO"), QString()});
        const auto item = Item(600, 2);
        auto member = Member({{"DIM_X", "ANCHO/2"}});
        member->SetSynonyms(dictionary);
        member->Configuration().push_back(Member({{"DIM_X", "DIM_X"}}));
        member->Evaluate(item.get());
        member->SetNoCalc(S("DIM_X"));
        member->AddField(ftWideString, S("COLOR_PATA"), 10);
        member->Edit();
        member->Field(S("COLOR_PATA")).SetAsString(S("NOGAL"));
        member->Post();
        clone = member->Clone();
        EXPECT_EQ(clone->Synonyms(), member->Synonyms());
        EXPECT_EQ(clone->Precursor(), nullptr);
        member->Edit();
        member->Field(S("FORMULA_DIM_X")).SetAsString(S("1"));
        member->Post();
    }
    EXPECT_FALSE(clone->NoCalc(S("DIM_X")));
    EXPECT_EQ(Text(*clone, "COLOR_PATA"), S("NOGAL"));
    EXPECT_EQ(Text(*clone, "DIM_X"), S("300"));
    ASSERT_EQ(clone->Configuration().size(), 1U);
    const auto other = Item(800, 1);
    clone->Evaluate(other.get());
    EXPECT_EQ(Text(*clone, "DIM_X"), S("400"));
    clone->Configuration().front()->Evaluate(clone.get());
    EXPECT_EQ(Text(*clone->Configuration().front(), "DIM_X"), S("400"));
}

} // namespace
