// Compile and run-time failures come back as values with their message and place.
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TErrorCase {
    QString Script;
    const char* Message;
    int Line;
    int Column;
};

void PrintTo(const TErrorCase& c, std::ostream* out) {
    PrintTo(c.Script.left(80), out);
}

// Column 0 in a case: any column.
void ExpectError(const TScriptError& error, TScriptError::TKind kind, const TErrorCase& expected) {
    EXPECT_EQ(error.Kind, kind);
    EXPECT_EQ(error.Message, QString::fromUtf8(expected.Message));
    EXPECT_EQ(error.Line, expected.Line);
    if (expected.Column > 0) {
        EXPECT_EQ(error.Column, expected.Column);
    }
}

class ScriptCompileErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(ScriptCompileErrors, ReportTheFirstMessageWithItsPlace) {
    const TScriptOutcome outcome = RunWithResult(GetParam().Script);
    ASSERT_FALSE(outcome.Compiled);
    ExpectError(outcome.Error, TScriptError::TKind::Compile, GetParam());
}

const TErrorCase CompileErrors[] = {
    {"x := 1;", "Unknown identifier 'x'", 1, 1},
    {"var i: Integer;\nbegin\n  i := 'a';\nend.", "Incompatible types: 'Integer' and 'Char'", 3, 8},
    {"R := 5;", "Incompatible types: 'String' and 'Integer'", 1, 6},
    {"if 1 then ;", "Incompatible types: 'Boolean' and 'Integer'", 1, 4},
    {"R := '1'\nR := '2';", "';' expected but identifier 'R' found", 2, 1},
    {"begin R := 'a';", "'end' expected but end of script found", 1, 16},
    {"R := 'abc;", "Unterminated string", 1, 6},
    {"{ never closed\nR := '1';", "Unterminated comment", 1, 1},
    {"R := 'a' \xC3\xB1 'b';", "Illegal character '\xC3\xB1'", 1, 10},
    {"Break;", "BREAK or CONTINUE outside of loop", 1, 1},
    {"try finally Exit; end;", "Cannot BREAK, CONTINUE or EXIT out of a FINALLY clause", 1, 13},
    {"raise;", "Re-raising an exception only allowed in exception handlers", 1, 1},
    {"var a: Integer; a: String;", "Duplicate identifier 'a'", 1, 17},
    {"var r: Integer;", "Duplicate identifier 'r'", 1, 5},
    {"procedure A; procedure B; begin end; begin end;", "Nested routines are not supported", 1, 14},
    {"R := Copy('a');", "There is no overloaded version of 'Copy' that can be called with these arguments", 1,
     6},
    {"procedure P(var x: Integer); begin end; begin P(1); end.", "Variable required", 1, 49},
    {"procedure P(var x: Integer); begin end; var b: Byte; begin P(b); end.",
     "Types of actual and formal var parameters must be identical", 1, 62},
    {"procedure P(x: Integer); begin end; begin P; end.", "Not enough actual parameters", 1, 43},
    {"const C = 1; begin C := 2; end.", "Left side cannot be assigned to", 1, 20},
    {"R := 'a' + 1;", "Operator not applicable to this operand type", 1, 10},
    {"R := IntToStr(1 div 0);", "Division by zero", 1, 17},
    {"function F: Integer; forward;", "Unsatisfied forward declaration: 'F'", 1, 10},
    {"var a: array[1..0] of Integer;", "Low bound exceeds high bound", 1, 8},
    {"var a: array[0..2000000] of Integer;", "Array type too large", 1, 8},
    {"var i: Integer; begin i := ComponentCount; end.", "Unknown identifier 'ComponentCount'", 1, 28},
    {"R := " + QString(300, QLatin1Char('(')) + "'x'" + QString(300, QLatin1Char(')')) + ";",
     "Nesting too deep", 1, 105},
    {"var i: Integer; begin i := i" + QString(" + i").repeated(1200) + "; end.", "Expression too complex", 1,
     4026},
};
INSTANTIATE_TEST_SUITE_P(Table, ScriptCompileErrors, testing::ValuesIn(CompileErrors));

class ScriptRuntimeErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(ScriptRuntimeErrors, EndTheRunWithTheirText) {
    TScriptLimits limits;
    limits.MaxStringLength = 1000;
    const TScriptOutcome outcome =
        RunWithResult(GetParam().Script, QStringLiteral("String"), TScriptValue(), limits);
    ASSERT_TRUE(outcome.Compiled) << outcome.Error.Text().toStdString();
    ASSERT_FALSE(outcome.Ran);
    ExpectError(outcome.Error, TScriptError::TKind::Runtime, GetParam());
}

const TErrorCase RuntimeErrors[] = {
    {"var z: Integer;\nR := IntToStr(10 div z);", "Division by zero", 2, 1},
    {"var a: array[1..3] of Integer; i: Integer;\ni := 4;\n  a[i] := 1;", "Index out of range (4)", 3, 3},
    {"var a: array of Integer; R := IntToStr(a[0]);", "Index out of range (0)", 1, 26},
    {"var s: String; R := s[1];", "Index out of range (1)", 1, 16},
    {"R := IntToStr(StrToInt(R));", "'' is not a valid integer value", 1, 1},
    {"R := 'a';\nR := IntToStr(StrToInt('x'));", "'x' is not a valid integer value", 2, 1},
    {"R := FloatToStr(StrToFloat(R + '1e400'));", "'1e400' is not a valid floating point value", 1, 1},
    {"procedure Fail; begin\n  raise Exception.Create('custom ' + 'text');\nend;\nbegin Fail; end.",
     "custom text", 2, 3},
    {"var c: Currency; c := 900000000000000; c := c * 100;", "Arithmetic overflow", 1, 40},
    {"var x: Double; x := -1; R := FloatToStr(Sqrt(x));", "Invalid floating point operation", 1, 25},
    {"var x: Double; x := 1e300; x := x * x;", "Floating point overflow", 1, 28},
    {"var a: array of Integer; n: Integer; n := -1; SetLength(a, n);", "Invalid array length (-1)", 1, 47},
    {"var n: Integer; n := 1001; R := StringOfChar('x', n);", "String too long", 1, 28},
    {"while True do R := R + 'ab';", "String too long", 1, 15},
    {"var i: Integer; R := Format('%d', [R]);", "Format '%d' invalid or incompatible with argument", 1, 17},
    {"while True do ;", "Script execution limit exceeded", 1, 1},
    {"repeat until False;", "Script execution limit exceeded", 1, 0},
    {"procedure P; begin P; end; begin P; end.", "Script execution limit exceeded", 1, 0},
    {"while True do try while True do ; except R := 'swallowed'; end;", "Script execution limit exceeded", 1,
     0},
};
INSTANTIATE_TEST_SUITE_P(Table, ScriptRuntimeErrors, testing::ValuesIn(RuntimeErrors));

// A run that goes deeper than the C++ stack allows ends as a limit, not a crash.
TEST(ScriptLimits, StackGuardStopsDeepRecursionBeforeTheCallLimit) {
    TScriptLimits limits;
    limits.MaxCallDepth = 10'000'000;
    limits.MaxSteps = 1'000'000'000;
    const TScriptOutcome outcome =
        RunWithResult(QStringLiteral("function F(n: Integer): Integer; var s: String; begin s := "
                                     "IntToStr(n); Result := F(n + 1) + Length(s); end;"
                                     "begin R := IntToStr(F(0)); end."),
                      QStringLiteral("String"), TScriptValue(), limits);
    EXPECT_EQ(outcome.Error.Message, QStringLiteral("Script execution limit exceeded"));
}

TEST(ScriptLimits, LimitErrorsSkipFinallyBlocksAndLeaveNoHalfRun) {
    const TScriptOutcome outcome = RunWithResult(
        QStringLiteral("var i: Integer; try while True do Inc(i); finally R := 'cleaned'; end;"));
    EXPECT_FALSE(outcome.Ran);
    EXPECT_EQ(outcome.R.ToString(), QString());
}

} // namespace
