// Random and mutated scripts, run under the address and undefined-behaviour sanitizers:
// whatever the text, the engine answers with a value or an error and never crashes or hangs.
#include "ScriptEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

const QStringList Corpus = {
    QStringLiteral("DIM_X := PARENT_DIM_X / 3;"),
    QStringLiteral("if PARENT_HIDE_1 = 'Y' then PACKAGE := 2;"),
    QStringLiteral(
        "var i: Integer; t: Currency; begin t := 0; for i := 0 to ComponentCount-1 do t := t + GetPRICE(i); "
        "PRICE := t; end."),
    QStringLiteral("var s: String; i: Integer; begin s := 'ab''c'#65; for i := Length(s) downto 1 do "
                   "EXPLANATION := EXPLANATION + s[i]; Delete(s, 2, 1); Insert('x', s, 9); end."),
    QStringLiteral("case PACKAGE of 1, 2: DIM_X := 1; 3..9: DIM_X := Round(2.5) else DIM_X := -DIM_X end;"),
    QStringLiteral(
        "var a: array of Integer; m: array[1..3, 0..1] of Currency; i: Integer; begin SetLength(a, 5); "
        "for i := Low(a) to High(a) do a[i] := i shl 2 xor $F; m[2, 1] := a[4] * 1.5; PRICE := m[2][1]; "
        "end."),
    QStringLiteral("function F(n: Int64): Int64; begin if n < 2 then Result := n else Result := F(n - 1) + "
                   "F(n - 2); end;"
                   "begin PACKAGE := F(12) mod 7; end."),
    QStringLiteral("procedure P(var x: Currency; const y: Double); begin x := x * y; end; begin DIM_X := 2; "
                   "P(DIM_X, 1.25); end."),
    QStringLiteral(
        "try try raise Exception.CreateFmt('%d %s %.2f', [1, 'a', 2.5]); finally PACKAGE := 1; end; "
        "except on E: Exception do EXPLANATION := E.Message; end;"),
    QStringLiteral(
        "var i: Integer; begin i := 0; repeat Inc(i, 3); if Odd(i) then Continue; if i > 20 then Break; "
        "until False; while i > 0 do Dec(i); EXPLANATION := Format('%5d|%-3s', [i, Trim(' q ')]); end."),
    QStringLiteral(
        "const K = 10; type TV = array[0..K] of String; var v: TV; begin v[K] := UpperCase(Copy('hello', 2, "
        "3)); EXPLANATION := v[K] + IntToStr(Pos('l', v[K])) + FloatToStr(Sqrt(2) * Pi) + CurrToStr(COST); "
        "end."),
    QStringLiteral(
        "var c: Char; b: Byte; w: Word; begin for c := 'a' to 'f' do b := b + Ord(c); w := b * 300; "
        "PACKAGE := Integer(Chr(w mod 90)) + StrToIntDef(EXPLANATION, -1) + Trunc(Frac(1.75) * 4); end."),
    QStringLiteral(
        "var a: array of Integer; procedure P(var x: Integer); begin SetLength(a, 0); x := 5; end; "
        "function F: Integer; begin SetLength(a, 1); Result := 0; end; "
        "begin SetLength(a, 3); P(a[1]); SetLength(a, 3); a[0] := a[F]; PACKAGE := Length(a); end."),
};

const QStringList Vocabulary = {
    QStringLiteral("begin"),
    QStringLiteral("end"),
    QStringLiteral("end."),
    QStringLiteral("if"),
    QStringLiteral("then"),
    QStringLiteral("else"),
    QStringLiteral("while"),
    QStringLiteral("do"),
    QStringLiteral("for"),
    QStringLiteral("to"),
    QStringLiteral("downto"),
    QStringLiteral("repeat"),
    QStringLiteral("until"),
    QStringLiteral("case"),
    QStringLiteral("of"),
    QStringLiteral("try"),
    QStringLiteral("except"),
    QStringLiteral("finally"),
    QStringLiteral("raise"),
    QStringLiteral("var"),
    QStringLiteral("const"),
    QStringLiteral("type"),
    QStringLiteral("procedure"),
    QStringLiteral("function"),
    QStringLiteral("array"),
    QStringLiteral("Exception"),
    QStringLiteral("on"),
    QStringLiteral("E"),
    QStringLiteral("."),
    QStringLiteral("Message"),
    QStringLiteral("Create"),
    QStringLiteral("forward"),
    QStringLiteral("Result"),
    QStringLiteral("Exit"),
    QStringLiteral("Break"),
    QStringLiteral("Continue"),
    QStringLiteral(":="),
    QStringLiteral(";"),
    QStringLiteral(":"),
    QStringLiteral(","),
    QStringLiteral("("),
    QStringLiteral(")"),
    QStringLiteral("["),
    QStringLiteral("]"),
    QStringLiteral(".."),
    QStringLiteral("+"),
    QStringLiteral("-"),
    QStringLiteral("*"),
    QStringLiteral("/"),
    QStringLiteral("div"),
    QStringLiteral("mod"),
    QStringLiteral("shl"),
    QStringLiteral("shr"),
    QStringLiteral("and"),
    QStringLiteral("or"),
    QStringLiteral("xor"),
    QStringLiteral("not"),
    QStringLiteral("="),
    QStringLiteral("<>"),
    QStringLiteral("<"),
    QStringLiteral(">="),
    QStringLiteral("0"),
    QStringLiteral("1"),
    QStringLiteral("-1"),
    QStringLiteral("2147483647"),
    QStringLiteral("9223372036854775807"),
    QStringLiteral("$FFFFFFFFFFFFFFFF"),
    QStringLiteral("1e308"),
    QStringLiteral("0.00005"),
    QStringLiteral("'x'"),
    QStringLiteral("''"),
    QStringLiteral("#0"),
    QStringLiteral("'ab'"),
    QStringLiteral("i"),
    QStringLiteral("s"),
    QStringLiteral("a"),
    QStringLiteral("Integer"),
    QStringLiteral("String"),
    QStringLiteral("Currency"),
    QStringLiteral("Double"),
    QStringLiteral("Byte"),
    QStringLiteral("Int64"),
    QStringLiteral("Char"),
    QStringLiteral("Boolean"),
    QStringLiteral("True"),
    QStringLiteral("DIM_X"),
    QStringLiteral("PACKAGE"),
    QStringLiteral("EXPLANATION"),
    QStringLiteral("PARENT_DIM_X"),
    QStringLiteral("COST"),
    QStringLiteral("GetPRICE"),
    QStringLiteral("ComponentCount"),
    QStringLiteral("IntToStr"),
    QStringLiteral("StrToInt"),
    QStringLiteral("Copy"),
    QStringLiteral("Length"),
    QStringLiteral("SetLength"),
    QStringLiteral("High"),
    QStringLiteral("Low"),
    QStringLiteral("Inc"),
    QStringLiteral("Format"),
    QStringLiteral("Round"),
    QStringLiteral("StringOfChar"),
    QStringLiteral("Delete"),
    QStringLiteral("Insert"),
    QStringLiteral("Abs"),
    QStringLiteral("{"),
    QStringLiteral("}"),
    QStringLiteral("(*"),
    QStringLiteral("//"),
    QStringLiteral("'"),
};

// One engine as a configuration row sets it up, with small limits so each run is short.
bool RunOnce(const QString& source) {
    TScriptEngine engine;
    TScriptLimits limits;
    limits.MaxSteps = 20000;
    limits.MaxStringLength = 4096;
    limits.MaxArrayLength = 4096;
    engine.SetLimits(limits);
    for (const char* name : {"DIM_X", "PRICE", "COST"})
        engine.AddVariable(QLatin1String(name), QStringLiteral("Currency"));
    engine.AddVariable(QStringLiteral("PARENT_DIM_X"), QStringLiteral("Extended"));
    engine.AddVariable(QStringLiteral("PARENT_HIDE_1"), QStringLiteral("String"));
    engine.AddVariable(QStringLiteral("PACKAGE"), QStringLiteral("Integer"));
    engine.AddVariable(QStringLiteral("EXPLANATION"), QStringLiteral("String"));
    engine.AddFunction(QStringLiteral("function ComponentCount:Integer;"),
                       [](const QList<TScriptValue>&) { return TScriptValue(2); });
    engine.AddFunction(QStringLiteral("function GetPRICE(Index :Integer):Currency;"),
                       [](const QList<TScriptValue>& args) {
                           if (args.at(0).ToInteger() < 0 || args.at(0).ToInteger() >= 2)
                               throw std::out_of_range("List index out of bounds");
                           return TScriptValue(1.5);
                       });
    const bool compiled = engine.Compile(source);
    EXPECT_EQ(compiled, !engine.LastError().IsError());
    if (!compiled) {
        EXPECT_FALSE(engine.LastError().Message.isEmpty());
        return false;
    }
    engine.SetValue(QStringLiteral("PARENT_DIM_X"), 100.0);
    const bool ran = engine.Execute();
    EXPECT_EQ(ran, !engine.LastError().IsError());
    engine.Value(QStringLiteral("EXPLANATION"));
    return ran;
}

// Splits a script into words, keeping quoted texts and two-character symbols whole.
QStringList Words(const QString& source) {
    static const QStringList pairs = {QStringLiteral(":="), QStringLiteral(".."), QStringLiteral("<>"),
                                      QStringLiteral("<="), QStringLiteral(">=")};
    const auto isWordChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') ||
               c == QLatin1Char('$');
    };
    QStringList words;
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        qsizetype end = i + 1;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            end = i;
            while (end < source.size() &&
                   (source.at(end) == QLatin1Char('\'') || source.at(end) == QLatin1Char('#'))) {
                const bool quoted = source.at(end) == QLatin1Char('\'');
                ++end;
                while (end < source.size() &&
                       (quoted ? source.at(end) != QLatin1Char('\'') : isWordChar(source.at(end))))
                    ++end;
                end = std::min(end + (quoted ? 1 : 0), source.size());
            }
        } else if (isWordChar(c)) {
            while (end < source.size() &&
                   (isWordChar(source.at(end)) || (source.at(end) == QLatin1Char('.') && c.isDigit() &&
                                                   end + 1 < source.size() && source.at(end + 1).isDigit())))
                ++end;
        } else if (pairs.contains(source.mid(i, 2))) {
            end = i + 2;
        }
        words << source.mid(i, end - i);
        i = end;
    }
    return words;
}

// SCRIPT_FUZZ_SEED and SCRIPT_FUZZ_ROUNDS allow longer runs by hand; ctest runs the defaults.
unsigned Seed(unsigned fallback) {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("SCRIPT_FUZZ_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

int Rounds(int count) {
    return count * std::max(1, qEnvironmentVariableIntValue("SCRIPT_FUZZ_ROUNDS"));
}

class Fuzz {
public:
    explicit Fuzz(unsigned seed) : FRandom(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    const QString& Pick(const QStringList& list) { return list.at(Below(int(list.size()))); }

    QString RandomTokens() {
        QStringList tokens;
        const int count = 1 + Below(60);
        for (int i = 0; i < count; ++i)
            tokens << Pick(Vocabulary);
        return tokens.join(QLatin1Char(' '));
    }

    QString MutateWords(const QString& source) {
        QStringList words = Words(source);
        const int edits = 1 + Below(4);
        for (int i = 0; i < edits && !words.isEmpty(); ++i) {
            const int at = Below(int(words.size()));
            switch (Below(4)) {
            case 0:
                words.removeAt(at);
                break;
            case 1:
                words.insert(at, Pick(Vocabulary));
                break;
            case 2:
                words[at] = Pick(Vocabulary);
                break;
            default:
                words.insert(at, words.at(Below(int(words.size()))));
                break;
            }
        }
        return words.join(QLatin1Char(' '));
    }

    // Other numbers and texts in the same places: the script still compiles, and runs
    // into zero divisors, overflows and odd formats.
    QString MutateLiterals(const QString& source) {
        static const QStringList numbers = {QStringLiteral("0"),
                                            QStringLiteral("(-1)"),
                                            QStringLiteral("3"),
                                            QStringLiteral("255"),
                                            QStringLiteral("65536"),
                                            QStringLiteral("2147483647"),
                                            QStringLiteral("9223372036854775807"),
                                            QStringLiteral("1e308"),
                                            QStringLiteral("0.00005"),
                                            QStringLiteral("4096")};
        static const QStringList texts = {QStringLiteral("''"),          QStringLiteral("'x'"),
                                          QStringLiteral("'%d'"),        QStringLiteral("'%s%s'"),
                                          QStringLiteral("'%.99f'"),     QStringLiteral("'1e5'"),
                                          QStringLiteral("'$7FFFFFFF'"), QStringLiteral("'-0'")};
        QStringList words = Words(source);
        for (QString& word : words) {
            if (Below(3) != 0) continue;
            if (word.front().isDigit())
                word = Pick(numbers);
            else if (word.front() == QLatin1Char('\''))
                word = Pick(texts);
        }
        return words.join(QLatin1Char(' '));
    }

    QString MutateCharacters(QString source) {
        const QString odd = QStringLiteral("{}()*'#$;.:=[]ñ\t\n\r\x01");
        const int edits = 1 + Below(3);
        for (int i = 0; i < edits; ++i) {
            const int at = Below(int(source.size()) + 1);
            const QChar c = Below(2) ? odd.at(Below(int(odd.size()))) : QChar(char16_t(Below(0x3000)));
            if (Below(2) && at < source.size())
                source[at] = c;
            else
                source.insert(at, c);
        }
        return source;
    }

private:
    std::mt19937 FRandom;
};

TEST(ScriptFuzz, CorpusScriptsRunAlsoWhenSplitIntoWords) {
    for (const QString& script : Corpus) {
        EXPECT_TRUE(RunOnce(script)) << script.toStdString();
        EXPECT_TRUE(RunOnce(Words(script).join(QLatin1Char(' '))))
            << Words(script).join(QLatin1Char(' ')).toStdString();
    }
}

TEST(ScriptFuzz, RandomTokenSequences) {
    Fuzz fuzz(Seed(20240611));
    for (int i = 0; i < Rounds(4000); ++i)
        RunOnce(fuzz.RandomTokens());
}

TEST(ScriptFuzz, MutatedScripts) {
    Fuzz fuzz(Seed(7));
    int ran = 0;
    for (int i = 0; i < Rounds(6000); ++i)
        ran += RunOnce(fuzz.MutateWords(fuzz.Pick(Corpus))) ? 1 : 0;
    for (int i = 0; i < Rounds(3000); ++i)
        ran += RunOnce(fuzz.MutateCharacters(fuzz.Pick(Corpus))) ? 1 : 0;
    for (int i = 0; i < Rounds(3000); ++i)
        ran += RunOnce(fuzz.MutateLiterals(fuzz.Pick(Corpus))) ? 1 : 0;
    EXPECT_GT(ran, 1000); // the mutations also reach the interpreter, not only the parser
}

TEST(ScriptFuzz, HostileShapesEndCleanly) {
    const QStringList shapes = {
        QString(100000, QLatin1Char('(')),
        QStringLiteral("DIM_X := ") + QString(5000, QLatin1Char('-')) + QStringLiteral("1;"),
        QStringLiteral("DIM_X := 1") + QStringLiteral(" * 1").repeated(50000) + QLatin1Char(';'),
        QStringLiteral("begin ").repeated(20000),
        QStringLiteral("if True then ").repeated(20000) + QStringLiteral("DIM_X := 1;"),
        QStringLiteral("var a: array of ").repeated(1) + QStringLiteral("array of ").repeated(20000) +
            QStringLiteral("Integer;"),
        QStringLiteral("EXPLANATION := '") + QString(1 << 20, QLatin1Char('x')) + QStringLiteral("';"),
        QStringLiteral("procedure P(n: Integer); begin P(n + 1); end; begin P(0); end."),
        QStringLiteral("var a: array of array of Integer; i: Integer; begin SetLength(a, 4096); "
                       "for i := 0 to 4095 do SetLength(a[i], 4096); end."),
        QStringLiteral("var s: String; begin s := 'x'; while True do s := s + s; end."),
        QStringLiteral("DIM_X := 9223372036854775807 div -1 + (-9223372036854775807 - 1) div -1 + 1 shl 99;"),
        QStringLiteral("var i: Int64; begin i := -9223372036854775807 - 1; i := i div -1; i := i mod -1; "
                       "i := Abs(i); DIM_X := i; end."),
        QStringLiteral("var d: Double; begin d := 1e308; PACKAGE := Round(d); end."),
        QStringLiteral("var d: Single; begin d := 1e300; end."),
        QStringLiteral("EXPLANATION := Format('%999999999d', [1]);"),
        QStringLiteral("EXPLANATION := StringOfChar('x', 2147483647);"),
        QStringLiteral(
            "var c: Char; begin c := Chr(-1); EXPLANATION := c + Copy('abc', -2147483647, 2147483647); end."),
    };
    for (const QString& shape : shapes) {
        QElapsedTimer timer;
        timer.start();
        RunOnce(shape);
        EXPECT_LT(timer.elapsed(), 20000) << shape.left(60).toStdString();
    }
}

// Indexing an array never sized reaches no element: the index is checked first.
TEST(ScriptFuzz, AnUnsizedArrayIsIndexCheckedBeforeItIsRead) {
    const QStringList scripts = {
        QStringLiteral("var a: array of Integer; begin PACKAGE := a[4]; end."),
        QStringLiteral("var a: array of array of Integer; begin SetLength(a, 1); PACKAGE := a[0][4]; end."),
    };
    for (const QString& script : scripts) {
        TScriptEngine engine;
        engine.AddVariable(QStringLiteral("PACKAGE"), QStringLiteral("Integer"));
        ASSERT_TRUE(engine.Compile(script)) << engine.LastError().Message.toStdString();
        EXPECT_FALSE(engine.Execute());
        EXPECT_EQ(engine.LastError().Message, QStringLiteral("Index out of range (4)"))
            << script.toStdString();
    }
}

TEST(ScriptFuzz, DeepRecursionWithDefaultLimits) {
    TScriptEngine engine;
    ASSERT_TRUE(engine.Compile(QStringLiteral(
        "function F(n: Integer): Integer; begin Result := F(n + 1) + 1; end; var x: Integer; x := F(0);")));
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.LastError().Message, QStringLiteral("Script execution limit exceeded"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
