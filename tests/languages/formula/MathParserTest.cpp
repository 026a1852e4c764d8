#include "FormulaTestSupport.h"
#include "MPConvert.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

using K = TccErrorKind;

QString S(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

TEST(MathParser, BlankFormulaLeavesTheParserInErrorUntilReset) {
    TMathParser parser;
    parser.SetFormula(S(" \t "));
    EXPECT_EQ(parser.ErrorKind(), K::Error_Bad_Formula);
    EXPECT_FALSE(parser.Evaluate());
    EXPECT_FALSE(parser.IsError());
    EXPECT_EQ(parser.AsError(), S("No Result"));
    parser.SetFormula(S("1"));
    EXPECT_EQ(parser.Formula(), QString());
    parser.Reset();
    parser.SetFormula(S("  1 + 1 "));
    EXPECT_EQ(parser.Formula(), S("1 + 1"));
    EXPECT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 2);
}

TEST(MathParser, FreshParserHasNothingToEvaluate) {
    TMathParser parser;
    EXPECT_FALSE(parser.Evaluate());
    EXPECT_EQ(parser.AsError(), S("-46 No existe lista para evaluar"));
}

TEST(MathParser, VariablesAreFoundRegardlessOfCase) {
    TMathParser parser;
    parser.SetVar(S("width"), 2);
    EXPECT_EQ(Outcome(parser, S("WIDTH * Width")), S("int:4"));
    ASSERT_NE(parser.FindVariable(S("wIdTh")), nullptr);
    EXPECT_EQ(parser.FindVariable(S("width"))->ID, S("WIDTH"));
    EXPECT_EQ(parser.FindVariable(S("height")), nullptr);
}

TEST(MathParser, EachOverloadMakesItsOwnKind) {
    TMathParser parser;
    parser.SetVar(S("I"), 7);
    parser.SetVar(S("F"), 1.5);
    parser.SetVar(S("B"), true);
    parser.SetVar(S("T"), "abc");
    parser.SetVar(S("Q"), S("def"));
    EXPECT_EQ(Outcome(parser, S("NELEM(I, F, B, T, Q)")), S("int:5"));
    parser.Reset();
    EXPECT_EQ(Outcome(parser, S("ISINTEGER(I) AND ISFLOAT(F) AND ISBOOLEAN(B) AND ISSTR(T) AND ISSTR(Q)")),
              S("bool:TRUE"));
}

TEST(MathParser, RedefiningAVariableWithAnotherKindRaises) {
    TMathParser parser;
    parser.SetVar(S("X"), 1);
    parser.SetVar(S("F"), 1.0);
    parser.SetVar(S("B"), false);
    parser.SetVar(S("T"), "t");
    ExpectThrows<EmpExceptVarIsNotFloat>([&] { parser.SetVar(S("x"), 1.0); },
                                         S("X variable is not of Float type."));
    ExpectThrows<EmpExceptVarIsNotInteger>([&] { parser.SetVar(S("F"), 1); },
                                           S("F variable is not of Integer type."));
    ExpectThrows<EmpExceptVarIsNotBoolean>([&] { parser.SetVar(S("t"), false); },
                                           S("T variable is not of Boolean type."));
    ExpectThrows<EmpExceptVarIsNotString>([&] { parser.SetVar(S("B"), "x"); },
                                          S("B variable is not of String type."));
}

TEST(MathParser, BlankVariableNamesPutTheParserInError) {
    TMathParser parser;
    parser.SetFormula(S("1+1"));
    ASSERT_TRUE(parser.Evaluate());
    parser.SetVar(S("  "), 1);
    EXPECT_EQ(parser.ErrorKind(), K::Error_Not_Correct_Variable_ID);
    EXPECT_FALSE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 2); // the last result stays
    parser.Reset();
    parser.RemoveVar(S(""));
    EXPECT_EQ(parser.ErrorKind(), K::Error_Not_Correct_Variable_ID);
}

TEST(MathParser, RemovingVariables) {
    TMathParser parser;
    parser.SetVar(S("A"), 1);
    parser.SetVar(S("B"), 2);
    ExpectThrows<EmpExceptVarDoesNotExists>([&] { parser.RemoveVar(S("c")); },
                                            S("C variable does not exists."));
    parser.SetFormula(S("B"));
    ASSERT_TRUE(parser.Evaluate());
    parser.RemoveVar(S("a"));
    EXPECT_TRUE(parser.ReBuildList());
    EXPECT_TRUE(parser.Evaluate()); // recompiled: B moved to position 0
    EXPECT_EQ(parser.AsInteger(), 2);
    parser.RemoveAllVars();
    EXPECT_EQ(parser.FindVariable(S("B")), nullptr);
    EXPECT_FALSE(parser.Evaluate());
    EXPECT_EQ(parser.AsError(), S("-05 Elemento desconocido en la Formula"));
}

TEST(MathParser, SetVarReRunsWithoutRecompiling) {
    TMathParser parser;
    parser.SetVar(S("A"), 1);
    parser.SetFormula(S("A+1"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 2);
    EXPECT_FALSE(parser.ReEvaluate());
    EXPECT_FALSE(parser.ReBuildList());
    const QString compiled = DescribeRPN(parser);
    const TccElement* firstElement = parser.RPNList().data();

    EXPECT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 2);

    parser.SetVar(S("a"), 41);
    EXPECT_TRUE(parser.ReEvaluate());
    EXPECT_FALSE(parser.ReBuildList());
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 42);
    EXPECT_EQ(parser.RPNList().data(), firstElement);
    EXPECT_EQ(DescribeRPN(parser), compiled);

    parser.SetVar(S("NEW"), 0);
    EXPECT_TRUE(parser.ReBuildList());
}

// Re-runs reuse the program, the last variable name and the result element; each run must
// still see the variables as they are now and give a result of the kind it computed.
TEST(MathParser, ReRunsFollowEveryChange) {
    TMathParser parser;
    parser.SetVar(S("A"), 1);
    parser.SetVar(S("B"), 2);
    parser.SetVar(S("F"), true);
    EXPECT_EQ(Outcome(parser, S("IFTE(F, B, B * 1.5)")), S("int:2"));
    parser.SetVar(S("b"), 5);
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(DescribeResult(parser), S("int:5"));
    parser.SetVar(S("F"), false);
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(DescribeResult(parser), S("float:7.5"));
    parser.RemoveVar(S("A")); // B moves to the first position
    parser.SetVar(S("b"), 7);
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(DescribeResult(parser), S("float:10.5"));
    EXPECT_EQ(parser.Variables().At(0).Value.Get<TccEInteger>()->Value, 7);
    parser.RemoveAllVars();
    parser.SetVar(S("b"), S("x"));
    EXPECT_EQ(Outcome(parser, S("B + \"y\"")), S("text:xy"));
}

// Operations on literals only are worked out once, before the first run; the results, the
// failures and the compiled list stay what running them gives.
TEST(MathParser, LiteralPartsGiveTheSameResultsAtEveryRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"X + 2 * 18", "float:37.5"},
        {"X * SIN(0) + COS(0)", "float:1"},
        {"IFTE(1 > 0, X, 0)", "float:1.5"},
        {"N + SUM(1, 2, 3) + NELEM(\"a\", TRUE)", "int:12"},
        {"T + STR(1.5) + UPPERCASE(\"b\")", "text:t1.5B"},
        {"X + 2^64", "float:1.84467440737096E19"},
        {"X + 1 / 0", "fail:-14 División por cero"},
        {"X + \"a\" * 2", "fail:-22 Operando de multiplicación erróneo"},
        {"X + -(-(3))", "float:4.5"},
    };
    for (const auto& [formula, expected] : cases) {
        TMathParser parser;
        parser.SetVar(S("X"), 0.5);
        parser.SetVar(S("N"), 2);
        parser.SetVar(S("T"), S("t"));
        parser.SetFormula(S(formula));
        const bool evaluated = parser.Evaluate();
        const QString rpn = DescribeRPN(parser);
        if (!evaluated) parser.Reset();
        parser.SetVar(S("X"), 1.5);
        parser.SetVar(S("N"), 4);
        const QString outcome = parser.Evaluate() ? DescribeResult(parser) : S("fail:") + parser.AsError();
        EXPECT_EQ(outcome, S(expected)) << formula;
        EXPECT_EQ(DescribeRPN(parser), rpn) << formula;
    }
    TMathParser parser;
    parser.SetFormula(S("RND * 0 + 1"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_TRUE(parser.ReEvaluate());
}

struct TAccessors {
    const char* Formula;
    bool Evaluated;
    double Float;
    qint64 Integer;
    bool Boolean;
    const char* String;
    const char* Error;
    bool IsError;
};

TEST(MathParser, TypedAccessorsReadEveryKindOfResult) {
    const TAccessors cases[] = {
        {"1/0", false, 13, 13, false, "-14 División por cero", "-14 División por cero", true},
        {"ERROR", true, 47, 47, false, "-48 Error generado por el usuario",
         "-48 Error generado por el usuario", true},
        {"0", true, 0, 0, false, "", "Ok", false},
        {"7", true, 7, 7, true, "7", "Ok", false},
        {"-2.5", true, -2.5, -2, false, "-3", "Ok", false},
        {"2.5", true, 2.5, 2, false, "3", "Ok", false},
        {"3.5", true, 3.5, 4, false, "4", "Ok", false},
        {"2.4", true, 2.4, 2, false, "2", "Ok", false},
        {"1 > 0", true, 1, 1, true, "True", "Ok", false},
        {"1 < 0", true, 0, 0, false, "False", "Ok", false},
        {"\"12\"", true, 12, 12, false, "12", "Ok", false},
        {"DEFFLOAT(\"Z\")", true, 0, 0, false, "", "No Result", false},
    };
    for (const TAccessors& c : cases) {
        SCOPED_TRACE(c.Formula);
        TMathParser parser;
        parser.SetFormula(S(c.Formula));
        EXPECT_EQ(parser.Evaluate(), c.Evaluated);
        EXPECT_DOUBLE_EQ(parser.AsFloat(), c.Float);
        EXPECT_EQ(parser.AsInteger(), c.Integer);
        EXPECT_EQ(parser.AsBoolean(), c.Boolean);
        EXPECT_EQ(parser.AsString(), S(c.String));
        EXPECT_EQ(parser.AsError(), S(c.Error));
        EXPECT_EQ(parser.IsError(), c.IsError);
    }
}

// Integers are written with all their digits; floats with the shortest digits that read back
// to the same double, rounded to a whole number by the default pattern.
TEST(MathParser, AsStringWritesLargeNumbersExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775806", "9223372036854775806"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"-9223372036854775807 - 1", "-9223372036854775808"},
        {"MAX + 1", "-9223372036854775808"},
        {"4611686018427387903 + 4611686018427387904", "9223372036854775807"},
        {"2^62", "4611686018427387904"},
        {"1000000000000000001", "1000000000000000001"},
        {"F53", "9007199254740992"},
        {"F53 - 1", "9007199254740991"},
        {"-F53", "-9007199254740992"},
        {"3^33", "5559060566555523"},
        {"F53 * 2 + 4", "18014398509481988"},
        {"2^64", "18446744073709552000"},
        {"10^20", "100000000000000000000"},
        {"-(0 * 1.5)", ""},
        {"STR(3^33)", "5.55906056655552E15"},
        {"STR(2^64)", "1.84467440737096E19"},
        {"STR(MAX)", "9223372036854775807"},
    };
    for (const auto& [formula, expected] : cases) {
        TMathParser parser;
        parser.SetVar(S("MAX"), std::numeric_limits<qint64>::max());
        parser.SetVar(S("F53"), 9007199254740992.0);
        parser.SetFormula(S(formula));
        ASSERT_TRUE(parser.Evaluate()) << formula;
        EXPECT_EQ(parser.AsString(), S(expected)) << formula;
    }
}

TEST(MathParser, TextsThatAreNoNumbersRaiseOnConversion) {
    TMathParser parser;
    parser.SetFormula(S("\"abc\""));
    ASSERT_TRUE(parser.Evaluate());
    ExpectThrows<Exception>([&] { parser.AsInteger(); }, S("Conversión de String a Integer Imposible"));
    ExpectThrows<EmpExceptFloatConversionError>([&] { parser.AsFloat(); }, S("Conversión a Float Imposible"));
    for (const char* text : {"\"1.5\"", "\"inf\"", "\"nan\"", "\"1e999\"", "\"+-1\""}) {
        parser.Reset();
        parser.SetFormula(S(text));
        ASSERT_TRUE(parser.Evaluate());
        EXPECT_THROW(parser.AsInteger(), Exception) << text;
    }
    parser.Reset();
    parser.SetFormula(S("\" -1.5e2 \""));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_DOUBLE_EQ(parser.AsFloat(), -150);
    parser.Reset();
    parser.SetFormula(S("\" +7 \""));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 7);
    parser.Reset();
    parser.SetFormula(S("1E300"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_THROW(parser.AsInteger(), Exception);
}

TEST(MathParser, AssignmentWritesThroughToTheVariable) {
    TMathParser parser;
    parser.SetVar(S("X"), 0.0);
    parser.SetVar(S("N"), 1);
    parser.SetVar(S("T"), "a");
    EXPECT_EQ(Outcome(parser, S("X := 2")), S("none"));
    EXPECT_DOUBLE_EQ(parser.FindVariable(S("X"))->Value.Get<TccEFloat>()->Value, 2.0);
    EXPECT_TRUE(parser.ReEvaluate());
    EXPECT_EQ(Outcome(parser, S("T := T + \"b\"")), S("none"));
    EXPECT_EQ(parser.FindVariable(S("T"))->Value.Get<TccEString>()->Value, S("ab"));
    EXPECT_EQ(Outcome(parser, S("N := 2.5")), Failure(K::Error_Assingment_Not_Valid));
    parser.Reset();
    EXPECT_EQ(Outcome(parser, S("X := 2; X")), Failure(K::Error_List_Error_During_Evaluation));
    parser.Reset();
    EXPECT_EQ(Outcome(parser, S("PARSE(\"X := 5\")")), S("none"));
    EXPECT_DOUBLE_EQ(parser.FindVariable(S("X"))->Value.Get<TccEFloat>()->Value, 5.0);
}

TEST(MathParser, DeclaredVariablesServeLaterFormulas) {
    TMathParser parser;
    EXPECT_EQ(Outcome(parser, S("DEFINTEGER(\"count\")")), S("none"));
    ASSERT_NE(parser.FindVariable(S("COUNT")), nullptr);
    EXPECT_EQ(Outcome(parser, S("COUNT + 1")), S("int:1"));
    EXPECT_EQ(Outcome(parser, S("DEFFLOAT(\"Count\")")), Failure(K::Error_Redeclared_Variable));
    parser.Reset();
    EXPECT_EQ(Outcome(parser, S("DEFSTRING(\"  \")")), S("none"));
    EXPECT_EQ(Outcome(parser, S("DEFBOOLEAN(\"FLAG\")")), S("none"));
    EXPECT_EQ(Outcome(parser, S("FLAG")), S("bool:FALSE"));
    EXPECT_EQ(Outcome(parser, S("DEFFLOAT(\"R\"); R")), Failure(K::Error_Not_Known_Element_In_Formula));
}

TEST(MathParser, NestedParseStopsAtItsLimits) {
    TMathParser parser;
    parser.SetVar(S("SELF"), "PARSE(SELF)");
    EXPECT_EQ(Outcome(parser, S("PARSE(SELF)")), S("none"));
    parser.SetVar(S("TWICE"), "PARSE(TWICE) + PARSE(TWICE)");
    EXPECT_EQ(Outcome(parser, S("PARSE(TWICE)")), S("none"));
    EXPECT_EQ(Outcome(parser, S("PARSE(\"PARSE(\"\"PARSE(\"\"\"\"2*3\"\"\"\")\"\")\")")), S("int:6"));
}

TEST(MathParser, NumbersUseTheCNotationWhateverTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Outcome(S("STR(1.5)")), S("text:1.5"));
    TMathParser parser;
    parser.SetFormula(S("\"2.5\""));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_DOUBLE_EQ(parser.AsFloat(), 2.5);
    parser.SetDisplayFormat(S("#,##0.00"));
    parser.Reset();
    parser.SetFormula(S("1234567.891"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsString(), S("1,234,567.89"));
    QLocale::setDefault(saved);
}

TEST(MathParser, DisplayFormatPatterns) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {"#", 0, ""},
        {"#", 2.5, "3"},
        {"#", -2.5, "-3"},
        {"#", -0.4, ""},
        {"#", 1e20, "100000000000000000000"},
        {"0", -0.0, "0"},
        {"0.0", -0.0, "0.0"},
        {"#", 0.49999999999999994, ""},
        {"0", 0, "0"},
        {"0.00", 1.005, "1.01"},
        {"#.##", 0.25, ".25"},
        {"0.0#", 3, "3.0"},
        {"0.0#", 3.14159, "3.14"},
        {"#,##0", 1234567, "1,234,567"},
        {"000", 7, "007"},
        {"0.00 EUR", 2, "2.00 EUR"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(FormatFloat(S(pattern), value), S(expected)) << pattern << " " << value;
    const std::tuple<const char*, qint64, const char*> integers[] = {
        {"#", 0, ""},
        {"#,##0", std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
        {"0.00", std::numeric_limits<qint64>::min(), "-9223372036854775808.00"},
        {"000", 7, "007"},
    };
    for (const auto& [pattern, value, expected] : integers)
        EXPECT_EQ(FormatInteger(S(pattern), value), S(expected)) << pattern << " " << value;
}
