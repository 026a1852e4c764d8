#include "ConfigMemberScript.h"
#include "ConfigTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ConfigTest;

std::unique_ptr<TConfigMemberOrm> Scripted(const char* initial, const char* final = "") {
    auto member = Member({{"DIM_X", "DIM_X/2"}, {"PRICE", "999"}, {"CD_COLOR", "\"RBL\""}});
    member->Edit();
    member->Field(S("SCRIPT_INITIAL")).SetAsString(S(initial));
    member->Field(S("SCRIPT_FINAL")).SetAsString(S(final));
    member->Post();
    return member;
}

QString FinalScriptFailure(TConfigMemberOrm& member, const TCustomOrm* precursor) {
    try {
        member.EvaluateScriptFinal(precursor, member.Field(S("SCRIPT_FINAL")));
    } catch (const EcvEvaluatingCompilerError& e) {
        return e.Message();
    }
    return S("<none>");
}

struct TInitialCase {
    const char* Script;
    const char* Field;
    const char* Expected;
    bool NoCalc;
};

TEST(ConfigScript, InitialScriptReadsTheItemAndOverridesFormulas) {
    const TInitialCase cases[] = {
        {"if PARENT_CD_COMPONENT = '' then DIM_X := PARENT_QTY_QUANTITY;", "DIM_X", "2", true},
        {"PROGRAM_ID := PARENT_CD_ITEM + PARENT_IS_ACTIVE;", "PROGRAM_ID", "MESAY", true},
        {"if PARENT_BIG = 5000000000 then EXPLANATION := IntToStr(PARENT_BIG);", "EXPLANATION", "5000000000",
         true},
        {"DIM_Z := PARENT_PRICE;", "DIM_Z", "12.3456", true},
        {"EXPLANATION := IntToStr(PARENT_PACKAGE) + ' ' + PARENT_EXPLANATION;", "EXPLANATION", "-1 ", true},
        {"DIM_X := -1;", "DIM_X", "300", false},
        {"CD_COLOR := '   ';", "CD_COLOR", "RBL", false},
        {"PACKAGE := 0;", "PACKAGE", "0", false},
        {"PACKAGE := -1;", "PACKAGE", "<null>", false},
        {"MNF_PATH := ' 1.2 ';", "MNF_PATH", " 1.2 ", false},
        {"  \n\r\n ", "DIM_X", "300", false},
    };
    for (const TInitialCase& c : cases) {
        SCOPED_TRACE(c.Script);
        const auto item = Item(600, 2);
        auto member = Scripted(c.Script);
        EXPECT_TRUE(member->Evaluate(item.get()));
        EXPECT_EQ(Text(*member, c.Field), S(c.Expected));
        EXPECT_EQ(member->NoCalc(S(c.Field)), c.NoCalc);
    }
}

TEST(ConfigScript, AFailedInitialScriptAppliesNothingAndTheFormulasRun) {
    const char* failing[] = {
        "DIM_X := 5; raise Exception.Create('stop');",
        "DIM_X := ComponentCount;", // the child functions exist only for final scripts
        "DIM_X := 5 +;",
    };
    for (const char* script : failing) {
        SCOPED_TRACE(script);
        const auto item = Item(600, 2);
        auto member = Scripted(script);
        EXPECT_FALSE(member->Evaluate(item.get()));
        EXPECT_EQ(Text(*member, "DIM_X"), S("300"));
        EXPECT_FALSE(member->NoCalc(S("DIM_X")));
        EXPECT_EQ(member->State(), dsBrowse);
    }
}

TEST(ConfigScript, ASetValueStaysThroughLaterEvaluations) {
    const auto item = Item(600, 2);
    auto member = Scripted("DIM_X := 600;");
    EXPECT_TRUE(member->Evaluate(item.get()));
    member->Edit();
    member->Field(S("SCRIPT_INITIAL")).Clear();
    member->Post();
    EXPECT_TRUE(member->Evaluate(item.get()));
    EXPECT_EQ(Text(*member, "DIM_X"), S("600"));
}

TEST(ConfigScript, FinalScriptReadsTheChildren) {
    const auto item = Item(600, 2);
    auto member =
        Scripted("", "PRICE := GetPRICE(0) + GetPRICE(1); EXPLANATION := IntToStr(ComponentCount) + "
                     "GetCD_COMPONENT(1) + GetDS_DESTINATION(0);");
    for (const char* price : {"10", "2.5"}) {
        auto child = Member({});
        child->Edit();
        child->Field(S("PRICE")).SetAsFixed(TFixed::Parse(QString::fromLatin1(price)));
        child->Field(S("CD_COMPONENT")).SetAsString(S("TAPA"));
        child->Post();
        member->Configuration().push_back(std::move(child));
    }
    member->Evaluate(item.get());
    member->EvaluateEconomic(item.get(), TFixed(), TFixed());
    EXPECT_EQ(Text(*member, "PRICE"), S("999"));
    EXPECT_TRUE(member->EvaluateScriptFinal(item.get(), member->Field(S("SCRIPT_FINAL"))));
    EXPECT_EQ(member->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"12.5"));
    EXPECT_EQ(Text(*member, "EXPLANATION"), S("2TAPA"));
    member->EvaluateEconomic(item.get(), TFixed(), TFixed());
    EXPECT_EQ(member->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"12.5"));
    EXPECT_EQ(member->State(), dsBrowse);
}

TEST(ConfigScript, FinalScriptFailuresReachTheCaller) {
    const auto item = Item(600, 2);
    const std::pair<const char*, const char*> cases[] = {
        {"while True do ;", "Script execution limit exceeded"},
        {"DIM_X := GetDIM_X(0);", "List index out of bounds (0)"},
        {"DIM_X := 7;\n  DIM_Y := UNKNOWN;", "(2:"},
    };
    for (const auto& [script, message] : cases) {
        SCOPED_TRACE(script);
        auto member = Scripted("", script);
        member->Evaluate(item.get());
        EXPECT_TRUE(FinalScriptFailure(*member, item.get()).contains(S(message)))
            << FinalScriptFailure(*member, item.get()).toStdString();
        EXPECT_EQ(Text(*member, "DIM_X"), S("300"));
    }
}

TEST(ConfigScript, PreconditionsOfThePrecursor) {
    // A precursor that is no precursor fails as a compile error.
    const TOtherRecord other;
    auto member = Scripted("", "DIM_X := 1;");
    EXPECT_EQ(FinalScriptFailure(*member, &other)
                  .contains(S("ConfigTest::TOtherRecord: Wrong internal type in OnScriptCompile method")),
              true);
    // A property whose name the language cannot spell is simply out of reach.
    const auto item = Item(600, 2);
    item->AddField(ftWideString, S("ANCHO-1"), 10);
    item->AddField(ftDateTime, S("WHEN"));
    auto scripted = Scripted("DIM_Y := PARENT_DIM_X + 1;");
    EXPECT_TRUE(scripted->Evaluate(item.get()));
    EXPECT_EQ(Text(*scripted, "DIM_Y"), S("601"));
    // Under a member, the parent's computed fields are the inputs.
    auto child = Scripted("EXPLANATION := PARENT_CD_COLOR + PARENT_CD_COMPONENT;");
    EXPECT_TRUE(child->Evaluate(scripted.get()));
    EXPECT_EQ(Text(*child, "EXPLANATION"), S("RBLPATA"));
}

TEST(ConfigScript, OutputsAreTheThirtyFourInTheirOrder) {
    QStringList names;
    for (const TScriptOutput& output : ConfigScriptOutputs())
        names << output.Name;
    EXPECT_EQ(names.size(), 34);
    EXPECT_EQ(names.first(), S("QTY_QUANTITY"));
    EXPECT_EQ(names.mid(23, 3), QStringList({S("CD_COLOR"), S("PACKAGE"), S("PROGRAM_ID")}));
    EXPECT_EQ(names.last(), S("EXPLANATION"));
}

} // namespace
