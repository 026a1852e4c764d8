// What the language accepts and computes: each case runs a script and reads R.
#include "ScriptTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* Script;
    const char* Expected;
};

void PrintTo(const TCase& c, std::ostream* out) {
    PrintTo(QString::fromUtf8(c.Script), out);
}

class ScriptLanguage : public testing::TestWithParam<TCase> {};

TEST_P(ScriptLanguage, ComputesTheExpectedResult) {
    const TScriptOutcome outcome = RunWithResult(QString::fromUtf8(GetParam().Script));
    ASSERT_TRUE(outcome.Compiled && outcome.Ran) << outcome.Error.Text().toStdString();
    EXPECT_EQ(outcome.R.ToString(), QString::fromUtf8(GetParam().Expected));
}

const TCase LexisAndShape[] = {
    {"R := 'It''s' + #65#$42 + 'c';", "It'sABc"},
    {"{ a } (* b *) // c\nR := 'ok'; { R := 'bad'; }\n// R := 'worse';", "ok"},
    {"r := 'x'; BEGIN eNd", "x"},
    {"R := IntToStr($FF + Trunc(1.5e2) + Round(25E-1));", "407"},
    {"program P; var i: Integer; begin i := 2; R := IntToStr(i); end.", "2"},
    {"begin R := 'a'; end. anything after the final end is ignored", "a"},
    {"var s: String; s := 'a'; R := s + s;", "aa"},
    {"const N = 3; K: Currency = 1.5; type TArr = array[1..N] of Integer;\n"
     "var a: TArr; i: Integer;\n"
     "begin for i := Low(a) to High(a) do a[i] := i * i; R := IntToStr(a[1] + a[2] + a[3]) + CurrToStr(K); "
     "end.",
     "141.5"},
};
INSTANTIATE_TEST_SUITE_P(LexisAndShape, ScriptLanguage, testing::ValuesIn(LexisAndShape));

const TCase Statements[] = {
    {"if 1 > 2 then R := 'a' else if 2 > 1 then R := 'b' else R := 'c';", "b"},
    {"case 7 of 1, 2: R := 'low'; 3..9: R := 'mid'; else R := 'high'; end;", "mid"},
    {"case 12 of 1, 2: R := 'low'; 3..9: R := 'mid' else R := 'high' end;", "high"},
    {"var s: String; s := 'YES'; case s of 'NO': R := 'n'; 'YES': R := 'y'; else R := '?'; end;", "y"},
    {"var c: Char; c := 'q'; case c of 'a'..'m': R := 'first'; 'n'..'z': R := 'second'; end;", "second"},
    {"var i: Integer; for i := 3 downto 1 do R := R + IntToStr(i); for i := 1 to 0 do R := 'never';", "321"},
    {"var i: Integer; i := 0;\n"
     "while True do begin Inc(i); if i mod 2 = 0 then Continue; if i > 7 then Break; R := R + IntToStr(i); "
     "end;\n"
     "repeat Dec(i) until i < 5; R := R + '/' + IntToStr(i);",
     "1357/4"},
    {"var c: Char; for c := 'a' to 'e' do if c <> 'c' then R := R + c;", "abde"},
    {"R := 'a'; Exit; R := 'b';", "a"},
    {"if False then R := IntToStr(StrToInt('x')) else R := 'skipped';", "skipped"},
    {"try try R := 'a'; raise Exception.Create('boom'); finally R := R + 'f'; end;\n"
     "except on E: Exception do R := R + ':' + E.Message; end;",
     "af:boom"},
    {"try try raise Exception.Create('x'); except R := 'in'; raise; end;\n"
     "except on E: Exception do R := R + E.Message; end;",
     "inx"},
    {"try raise Exception.CreateFmt('n=%d', [5]); except on E: Exception do R := E.Message; end;", "n=5"},
    {"var z: Integer; try R := IntToStr(1 div z); except on E: Exception do R := E.Message; end;",
     "Division by zero"},
    {"var i: Integer; for i := 1 to 3 do try if i = 2 then Continue; R := R + IntToStr(i); finally R := R + "
     "'f'; end;",
     "1ff3f"},
};
INSTANTIATE_TEST_SUITE_P(Statements, ScriptLanguage, testing::ValuesIn(Statements));

const TCase Routines[] = {
    {"procedure Swap(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end;\n"
     "function Fact(n: Integer): Int64; begin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); "
     "end;\n"
     "var x, y: Integer;\n"
     "begin x := 1; y := 2; Swap(x, y); R := IntToStr(x) + IntToStr(y) + ' ' + IntToStr(Fact(20)); end.",
     "21 2432902008176640000"},
    {"function F(x: Integer): String; begin F := 'neg'; if x >= 0 then Exit('pos'); end;\n"
     "begin R := F(1) + F(-1); end.",
     "posneg"},
    {"function IsEven(n: Integer): Boolean; forward;\n"
     "function IsOdd(n: Integer): Boolean; begin if n = 0 then Result := False else Result := IsEven(n - 1); "
     "end;\n"
     "function IsEven(n: Integer): Boolean; begin if n = 0 then Result := True else Result := IsOdd(n - 1); "
     "end;\n"
     "begin if IsEven(10) then R := 'even'; end.",
     "even"},
    {"type T3 = array[0..2] of Integer;\n"
     "procedure Bump(var v: Integer); begin Inc(v, 10); end;\n"
     "procedure Clear(a: T3); begin a[0] := 0; end;\n"
     "var a, b: T3;\n"
     "begin a[0] := 1; b := a; b[0] := 2; Bump(a[0]); Clear(a); R := IntToStr(a[0]) + ',' + IntToStr(b[0]); "
     "end.",
     "11,2"},
    {"var a, b: array of Integer;\n"
     "begin SetLength(a, 2); b := a; b[0] := 5; SetLength(b, 3); b[1] := 7;\n"
     "R := IntToStr(a[0]) + IntToStr(a[1]) + IntToStr(Length(b)) + IntToStr(High(b)); end.",
     "5032"},
    {"var m: array[1..2, 1..3] of Integer; i, j: Integer;\n"
     "begin for i := 1 to 2 do for j := 1 to 3 do m[i, j] := i * 10 + j; R := IntToStr(m[2][3] + m[1, 1]); "
     "end.",
     "34"},
    {"var x: Integer; procedure P; var x: Integer; begin x := 5; end; begin x := 1; P; R := IntToStr(x); "
     "end.",
     "1"},
    {"var a: array of Integer;\n"
     "procedure Shrink(var x: Integer); begin SetLength(a, 0); x := 5; end;\n"
     "begin SetLength(a, 3); Shrink(a[1]); R := IntToStr(Length(a)); end.",
     "0"},
    {"procedure Fill(var s: String; const c: Char); begin s := StringOfChar(c, 2); end; Fill(R, 'z');", "zz"},
};
INSTANTIATE_TEST_SUITE_P(Routines, ScriptLanguage, testing::ValuesIn(Routines));

const TCase Expressions[] = {
    {"R := IntToStr(2 + 3 * 4 - 10 div 3 mod 2) + IntToStr(-2 * -3 + +1) + IntToStr(-7 mod 3);", "137-1"},
    {"var z: Integer; if (z <> 0) and (10 div z > 1) then R := 'x' else R := 'safe';", "safe"},
    {"var z: Integer; t: Boolean; t := True; if not (t xor True) or (1 div z = 0) then R := 'y';", "y"},
    {"R := IntToStr((($F0 and $3C) or ($01 xor $03)) + (1 shl 4) + ($80 shr 3) + (not 0));", "81"},
    {"var s: String; s := 'Hello'; s[1] := 'J'; if (s > 'Ha') and (s[5] = 'o') then R := s + "
     "IntToStr(Length(s));",
     "Jello5"},
    {"var i: Integer; b: Byte; i := 2147483647; i := i + 1; b := 255; Inc(b); R := IntToStr(i + b);",
     "-2147483648"},
    {"R := IntToStr(Int64(2147483647) + 1) + ' ' + IntToStr(High(Int64));", "2147483648 9223372036854775807"},
    {"R := FloatToStr(7 / 2) + ' ' + FloatToStr(0.1 + 0.2) + ' ' + FloatToStr(1e20) + ' ' + "
     "FloatToStr(-1.5e-7);",
     "3.5 0.3 1E20 -1.5E-7"},
    {"var c: Currency; c := 0.12345; R := CurrToStr(c); c := 0.12355;\n"
     "R := R + ' ' + CurrToStr(c) + ' ' + CurrToStr(c * 3) + ' ' + CurrToStr(Currency(10) / 4);",
     "0.1234 0.1236 0.3708 2.5"},
    {"var a, b: Currency; a := 0.0003; b := 0.5; R := CurrToStr(a * b) + ' ' + CurrToStr(0.0001 * b);",
     "0.0002 0"},
    {"var d: Double; s: Single; d := 1 / 3; s := d; R := FloatToStr(d) + ' ' + FloatToStr(s);",
     "0.333333333333333 0.333333343267441"},
    {"R := Chr(Ord('A') + 2) + IntToStr(Ord(True)) + Char(66) + IntToStr(Integer('a'));", "C1B97"},
    {"var w: Word; w := 0; Dec(w); R := IntToStr(w) + IntToStr(Cardinal(-1));", "655354294967295"},
};
INSTANTIATE_TEST_SUITE_P(Expressions, ScriptLanguage, testing::ValuesIn(Expressions));

const TCase StandardRoutines[] = {
    {"R := IntToStr(StrToInt('  -17') * 2) + ' ' + IntToStr(StrToInt('$1F')) + ' ' + "
     "IntToStr(StrToIntDef('x1', 9));",
     "-34 31 9"},
    {"R := FloatToStr(StrToFloat(' 2.50 ')) + ' ' + CurrToStr(-0.5) + ' ' + CurrToStr(3);", "2.5 -0.5 3"},
    {"R := Format('%d|%5s|%-4s|%f|%.1f|%%|%.3d', [7, 'ab', 'c', 2.5, 0.26, 5]);",
     "7|   ab|c   |2.50|0.3|%|005"},
    {"R := Copy('abcdef', 2, 3) + Copy('abc', 0, 2) + Copy('abc', 5, 1) + Copy('abc', 2, 100);", "bcdabbc"},
    {"R := IntToStr(Pos('cd', 'abcdcd')) + IntToStr(Pos('x', 'abc')) + IntToStr(Pos('', 'abc'));", "300"},
    {"R := UpperCase('aBc\xC3\xB1') + LowerCase('ABC');", "ABC\xC3\xB1"
                                                          "abc"},
    {"R := '[' + Trim(#9' x '#13) + '][' + TrimLeft('  y ') + '][' + TrimRight(' z  ') + ']';",
     "[x][y ][ z]"},
    {"R := StringOfChar('-', 3) + StringOfChar('x', -1);", "---"},
    {"R := IntToStr(Round(2.5)) + IntToStr(Round(3.5)) + IntToStr(Round(-2.5)) + "
     "IntToStr(Round(Currency(0.5)));",
     "24-20"},
    {"R := IntToStr(Trunc(-2.7)) + ' ' + FloatToStr(Int(2.7)) + ' ' + FloatToStr(Frac(-2.5));", "-2 2 -0.5"},
    {"R := IntToStr(Abs(-5)) + FloatToStr(Abs(-1.5)) + CurrToStr(Abs(Currency(-2)));", "51.52"},
    {"R := FloatToStr(Sqrt(16)) + FloatToStr(Sin(0) + Cos(0)) + ' ' + FloatToStr(Pi);",
     "41 3.14159265358979"},
    {"R := IntToStr(Low(Byte)) + IntToStr(High(Word)) + IntToStr(High(Integer)) + IntToStr(Low(SmallInt));",
     "0655352147483647-32768"},
    {"if Odd(3) and not Odd(4) then R := 'odd';", "odd"},
    {"var s: String; s := 'abcdef'; Delete(s, 2, 3); Insert('XY', s, 2); R := s; Delete(s, 9, 1); "
     "Insert('!', s, 99); R := R + s;",
     "aXYefaXYef!"},
    {"var s: String; s := 'abc'; SetLength(s, 2); R := s + IntToStr(Length(s)) + IntToStr(High(s)) + "
     "IntToStr(Low(s));",
     "ab221"},
    {"var i: Integer; i := 5; Inc(i); Inc(i, 10); Dec(i, 3); R := IntToStr(i);", "13"},
};
INSTANTIATE_TEST_SUITE_P(StandardRoutines, ScriptLanguage, testing::ValuesIn(StandardRoutines));

// Number texts never follow the process locale.
TEST(ScriptConversions, UseTheCLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TScriptOutcome outcome = RunWithResult(QStringLiteral(
        "R := FloatToStr(StrToFloat('1234.5')) + ' ' + Format('%.2f', [0.5]) + ' ' + CurrToStr(1.25);"));
    QLocale::setDefault(saved);
    EXPECT_EQ(outcome.R.ToString(), QStringLiteral("1234.5 0.50 1.25"));
    EXPECT_FALSE(RunWithResult(QStringLiteral("R := FloatToStr(StrToFloat('1,5'));")).Ran);
}

} // namespace
