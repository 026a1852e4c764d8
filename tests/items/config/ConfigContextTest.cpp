#include "ConfigEvaluationContext.h"
#include "ConfigTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ConfigTest;

const char* const Numbers[] = {"DIM_X/2", "DIM_X + DIM_Z",    "QTY_QUANTITY*3",     "IFTE(DIM_X > 500, 1, 2)",
                               "PACKAGE", "ancho*2",          "PARSE(\"DIM_X+1\")", "",
                               "7",       "ROT_X_1 + POS_Y_2"};
const char* const Texts[] = {"\"PATA\"", "CD_COLOR", "IFTE(ALTO > 700, \"PATA ALTO\", \"PATA\")",
                             "CD_COMPONENT + \"-\""};
const char* const Prices[] = {"SUM_PRICES + PRICE", "COST*2 + SUM_COSTS", "", "PRICE/QTY_QUANTITY"};
const char* const Initials[] = {"",
                                "",
                                "DIM_Y := PARENT_DIM_X + 1;",
                                "raise Exception.Create('x');",
                                "PACKAGE := 3; EXPLANATION := PARENT_CD_COMPONENT + 'e';",
                                "DIM_X := 5 +;"};
const char* const Finals[] = {"", "", "PRICE := 0; if ComponentCount > 0 then PRICE := GetPRICE(0) + 1;",
                              "DIM_X := GetDIM_X(1);", "CD_COLOR := GetCD_COMPONENT(0);"};

template <size_t N> const char* Pick(const char* const (&pool)[N], int i, int salt) {
    return pool[size_t(i * 7 + salt * 13 + i / 3) % N];
}

// Five items whose field maps differ: extra properties of either kind, nulls.
std::vector<std::unique_ptr<TTestItem>> Items() {
    std::vector<std::unique_ptr<TTestItem>> items;
    for (int i = 0; i < 5; ++i) {
        auto item = Item(400 + 100 * i, i + 1);
        if (i == 1 || i == 2) item->AddField(i == 1 ? ftFMTBcd : ftWideString, S("ALTURA"), i == 1 ? 8 : 10);
        if (i == 3) item->AddField(ftWideString, S("ANCHO-1"), 10);
        item->Edit();
        if (i == 1) item->Field(S("ALTURA")).SetAsFloat(720);
        if (i == 2) item->Field(S("ALTURA")).SetAsString(S("alto"));
        if (i == 4) item->Field(S("DIM_X")).Clear();
        item->Post();
        items.push_back(std::move(item));
    }
    return items;
}

std::unique_ptr<TConfigMemberOrm> FixtureMember(int i, const TConfigMemberOrm::TSynonyms& synonyms) {
    auto member = Member({});
    member->Edit();
    int salt = 0;
    for (const TCalcPair& pair : member->CalcPairs()) {
        const QString field = pair.Result->FieldName();
        const char* formula = field == S("PRICE") || field == S("COST") ? Pick(Prices, i, ++salt)
                              : IsTextKind(pair.Result->Kind())         ? Pick(Texts, i, ++salt)
                                                                        : Pick(Numbers, i, ++salt);
        pair.Formula->SetAsString(S(formula));
    }
    // A few failures: a formula no parser takes, a variable only some precursors have.
    if (i % 9 == 4) member->Field(S("FORMULA_CD_COMPONENT")).SetAsString(S("\"X\" +* 1"));
    if (i % 11 == 3) member->Field(S("FORMULA_ROT_Z_3")).SetAsString(S("DIM_X +* 2"));
    if (i % 4 == 1) member->Field(S("FORMULA_DIM_Y")).SetAsString(S("ALTURA + 1"));
    if (i % 13 == 6) member->Field(S("FORMULA_EXPLANATION")).SetAsString(S("ALTURA"));
    member->Field(S("SCRIPT_INITIAL")).SetAsString(S(Pick(Initials, i, 1)));
    member->Field(S("SCRIPT_FINAL")).SetAsString(S(Pick(Finals, i, 2)));
    member->Post();
    if (i % 2 == 0) member->SetSynonyms(synonyms);
    return member;
}

// Drives a member as an expansion does and writes down every outcome.
void Expand(TConfigMemberOrm& member, const TCustomOrm& precursor, TConfigEvaluationContext* context,
            QStringList& log) {
    const auto attempt = [&](const char* step, const auto& body) {
        try {
            body();
            log << S(step) + S(" ok");
        } catch (const Exception& e) {
            log << S(step) + S(" ") + e.Message();
            member.TagString += e.Message();
        }
    };
    attempt("component",
            [&] { member.EvaluateField(&precursor, member.Field(S("FORMULA_CD_COMPONENT")), context); });
    attempt("evaluate",
            [&] { log << (member.Evaluate(&precursor, context) ? S("script ran") : S("script failed")); });
    for (const auto& child : member.Configuration())
        Expand(*child, member, context, log);
    attempt("economic", [&] {
        member.EvaluateEconomic(&precursor, TFixed::Parse(u"5.25"), TFixed::FromInteger(2), context);
    });
    attempt("final",
            [&] { member.EvaluateScriptFinal(&precursor, member.Field(S("SCRIPT_FINAL")), context); });
}

void Dump(const TConfigMemberOrm& member, QStringList& out) {
    QStringList fields;
    for (int i = 0; i < member.DataSet().FieldCount(); ++i) {
        const TOrmField& field = member.DataSet().Field(i);
        fields << field.FieldName() + u'=' + (field.IsNull() ? S("<null>") : field.AsString());
    }
    for (const TCalcPair& pair : member.CalcPairs())
        fields << (pair.NoCalc ? S("1") : S("0"));
    out << fields.join(u'|') << S("tag=") + member.TagString;
    for (const auto& child : member.Configuration())
        Dump(*child, out);
}

// 200 members in trees under five items, expanded with or without one shared context.
QStringList ExpandFixture(TConfigEvaluationContext* context) {
    auto synonyms = std::make_shared<TSynonymDictionary>();
    synonyms->insert(S("DIM_X"), {S("ANCHO"), S("")});
    synonyms->insert(S("DIM_Z"), {S("ALTO"), S("HEIGHT")});
    const auto items = Items();
    std::vector<std::unique_ptr<TConfigMemberOrm>> roots;
    std::vector<TConfigMemberOrm*> all;
    for (int i = 0; i < 200; ++i) {
        auto member = FixtureMember(i, synonyms);
        all.push_back(member.get());
        if (i < 20)
            roots.push_back(std::move(member));
        else
            all[size_t((i - 20) / 2)]->Configuration().push_back(std::move(member));
    }
    QStringList log;
    for (size_t r = 0; r < roots.size(); ++r)
        Expand(*roots[r], *items[r % items.size()], context, log);
    for (const auto& root : roots)
        Dump(*root, log);
    return log;
}

TEST(ConfigContext, GivesTheResultsOfFreshParsersAndEngines) {
    const QStringList fresh = ExpandFixture(nullptr);
    TConfigEvaluationContext context;
    const QStringList cached = ExpandFixture(&context);
    ASSERT_EQ(fresh.size(), cached.size());
    for (qsizetype i = 0; i < fresh.size(); ++i)
        ASSERT_EQ(fresh[i], cached[i]) << "line " << i;
    // Compiled once, reused: far fewer parsers and engines than evaluations.
    EXPECT_GT(context.ParserCount(), 0);
    EXPECT_LT(context.ParserCount(), 150);
    EXPECT_GT(context.ScriptCount(), 0);
    EXPECT_LT(context.ScriptCount(), 40);
    // The fixture reaches the paths that matter.
    const QString all = fresh.join(u'\n');
    for (const char* seen : {"script failed", "Wrong expression at", "List index out of bounds", "PATA ALTO",
                             "Wrong expression at: DIM_Y  => ALTURA + 1"})
        EXPECT_TRUE(all.contains(S(seen))) << seen;
    for (const char* step : {"script ran", "evaluate ok", "economic ok", "final ok"})
        EXPECT_GT(fresh.count(S(step)), 20) << step;
}

TEST(ConfigContext, ASecondRunOfTheSameContextGivesTheSameResults) {
    TConfigEvaluationContext context;
    const QStringList first = ExpandFixture(&context);
    EXPECT_EQ(ExpandFixture(&context), first);
}

} // namespace
