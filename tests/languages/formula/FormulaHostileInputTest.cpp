#include "FormulaTestSupport.h"
#include "MPCompiler.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

// Pieces that random formulas are made of: every operator and function token, the
// constants, variables of each kind, awkward numbers and texts, and stray characters.
QStringList Vocabulary() {
    QStringList words;
    for (const OpElement& row : OpTable)
        words << row.Token.toString();
    words << QStringLiteral("PI") << QStringLiteral("E") << QStringLiteral("ERROR") << QStringLiteral("TRUE")
          << QStringLiteral("FALSE") << QStringLiteral("AUTHOR") << QString(QChar(0xE3));
    words << QStringLiteral("N") << QStringLiteral("F") << QStringLiteral("T") << QStringLiteral("B")
          << QStringLiteral("SELF");
    words << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("2.5") << QStringLiteral("1E3")
          << QStringLiteral("-1") << QStringLiteral("2147483647") << QStringLiteral("9223372036854775807")
          << QStringLiteral("99999999999999999999999") << QStringLiteral("1E308") << QStringLiteral("1.2.3")
          << QStringLiteral("1E") << QStringLiteral(".") << QStringLiteral("4294967296");
    words << QStringLiteral("\"abc\"") << QStringLiteral("\"\"") << QStringLiteral("\"")
          << QStringLiteral("\"\"\"\"") << QStringLiteral("\"1+2\"") << QStringLiteral("\"PARSE(SELF)\"")
          << QStringLiteral("\"N := N + 1\"") << QStringLiteral("\"X\"") << QStringLiteral("\"F\"");
    words << QStringLiteral(" ") << QStringLiteral("\t") << QStringLiteral("@") << QStringLiteral("e")
          << QStringLiteral("#") << QStringLiteral("\r\n");
    return words;
}

void PrepareVariables(TMathParser& parser) {
    parser.SetVar(QStringLiteral("N"), qint64(3));
    parser.SetVar(QStringLiteral("F"), 2.5);
    parser.SetVar(QStringLiteral("T"), QStringLiteral("text"));
    parser.SetVar(QStringLiteral("B"), true);
    parser.SetVar(QStringLiteral("SELF"), QStringLiteral("PARSE(SELF) + PARSE(SELF)"));
}

// Evaluates and reads the result every way a caller might; only the parser's own
// exceptions may leave it.
void Exercise(const QString& formula) {
    TMathParser parser;
    PrepareVariables(parser);
    parser.SetFormula(formula);
    try {
        parser.Evaluate();
    } catch (const Exception&) {
    }
    (void)parser.AsString();
    (void)parser.AsError();
    (void)parser.AsBoolean();
    try {
        (void)parser.AsFloat();
        (void)parser.AsInteger();
    } catch (const Exception&) {
    }
}

// The outcome of one Evaluate as text; a run that raises gives the exception's message.
QString EvaluateAndDescribe(TMathParser& parser) {
    try {
        const bool evaluated = parser.Evaluate();
        return (evaluated ? QStringLiteral("ok ") : QStringLiteral("failed ")) + DescribeResult(parser) +
               u' ' + parser.AsString();
    } catch (const Exception& e) {
        return QStringLiteral("raised ") + e.Message();
    }
}

void SetSecondValues(TMathParser& parser) {
    parser.SetVar(QStringLiteral("N"), qint64(-7));
    parser.SetVar(QStringLiteral("F"), -0.5);
    parser.SetVar(QStringLiteral("T"), QStringLiteral("other"));
    parser.SetVar(QStringLiteral("B"), false);
}

} // namespace

TEST(FormulaHostileInput, RandomTokenStringsEndCleanly) {
    const QStringList words = Vocabulary();
    std::mt19937 random(20240924);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(words.size()) - 1);
    std::uniform_int_distribution<int> length(1, 12);
    for (int i = 0; i < 1'000'000; ++i) {
        QString formula;
        for (int n = length(random); n > 0; --n)
            formula += words[pick(random)];
        Exercise(formula);
    }
}

TEST(FormulaHostileInput, HostileFormulasEndCleanly) {
    const QString digits(10000, u'9');
    const QStringList formulas = {
        QStringLiteral("2147483647!"),
        QStringLiteral("PARSE(SELF)"),
        QStringLiteral("PARSE(\"PARSE(SELF)\") + 1"),
        digits,
        digits + QStringLiteral(".5"),
        QStringLiteral("1") + QString(400, u'0') + QStringLiteral(".0"),
        QStringLiteral("1E99999999999999999999"),
        QStringLiteral("1E-99999"),
        QString(100000, u'(') + u'1' + QString(100000, u')'),
        QString(100000, u'(') + u'1',
        QString(100000, u')'),
        QString(100000, u'-') + u'1',
        QString(100000, u'!'),
        QStringLiteral("SQR(").repeated(10000) + u'2' + QString(10000, u')'),
        QStringLiteral("SUM(") + QStringLiteral("1,").repeated(50000) + QStringLiteral("1)"),
        QStringLiteral("-(-9223372036854775807-1) DIV -1 MOD -1"),
        QStringLiteral("9223372036854775807 * 9223372036854775807 + 9223372036854775807"),
        QStringLiteral("TRUNC(-1E308) + ROUND(1E308) + TRUNC(9.3E18)"),
        QStringLiteral("SQRSUM(3037000500, 3037000500) + SUM(1E308, 1E308)"),
        QStringLiteral("(-8)^(1/3) + 0^-1 + 2^2147483647 + 2^-2147483648 + 0.5^-99999"),
        QStringLiteral("XROOT(1E-300, 2) + XROOT(-1E-300, -1)"),
        QStringLiteral("INSERTSTR(\"a\", \"b\", 9223372036854775807)"),
        QStringLiteral("SUBSTR(\"abc\", 9223372036854775807, 9223372036854775807)"),
        QStringLiteral("DELETESTR(\"abc\", -9223372036854775807 - 1, -9223372036854775807 - 1)"),
        QStringLiteral("TAN(PI / 2) + ACOS(-1) + ASIN(-1) + LN(1E-320) + EXP(-1E308)"),
        QStringLiteral("STR(1E308 * 1.0) + STR(5E-324 * 1.0)"),
        QStringLiteral("T := T + T; T"),
    };
    for (const QString& formula : formulas)
        Exercise(formula);
}

TEST(FormulaHostileInput, HugeVariableTexts) {
    TMathParser parser;
    parser.SetVar(QStringLiteral("BIG"), QString(1'000'000, u'a'));
    parser.SetFormula(
        QStringLiteral("STRLEN(UPPERCASE(BIG)) + STRPOS(\"b\", BIG) + STRLEN(SUBSTR(BIG, 2, 999998))"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 2'000'000 - 2);
    parser.Reset();
    parser.SetVar(QStringLiteral("LONG"), QStringLiteral("1+").repeated(100'000) + u'1');
    parser.SetFormula(QStringLiteral("PARSE(LONG) + PARSE(LONG)"));
    ASSERT_TRUE(parser.Evaluate());
    EXPECT_EQ(parser.AsInteger(), 200'002);
}

// A random formula that mostly compiles: operands of every kind, with operators and
// functions of one, two, three and any number of arguments around them.
QString RandomFormula(std::mt19937& random, int depth) {
    static const QStringList operands = {QStringLiteral("N"),      QStringLiteral("F"),
                                         QStringLiteral("T"),      QStringLiteral("B"),
                                         QStringLiteral("0"),      QStringLiteral("2"),
                                         QStringLiteral("2.5"),    QStringLiteral("-1"),
                                         QStringLiteral("1E20"),   QStringLiteral("PI"),
                                         QStringLiteral("TRUE"),   QStringLiteral("ERROR"),
                                         QStringLiteral("\"ab\""), QStringLiteral("\"\""),
                                         QStringLiteral("\"12\""), QStringLiteral("9223372036854775807")};
    static const QStringList infix = {QStringLiteral("+"),   QStringLiteral("-"),   QStringLiteral("*"),
                                      QStringLiteral("/"),   QStringLiteral("^"),   QStringLiteral("DIV"),
                                      QStringLiteral("MOD"), QStringLiteral("="),   QStringLiteral("<"),
                                      QStringLiteral(">="),  QStringLiteral("AND"), QStringLiteral("XOR"),
                                      QStringLiteral(":=")};
    static const QStringList functions = {
        QStringLiteral("SQR(1"),   QStringLiteral("ROUND(1"),  QStringLiteral("ABS(1"),
        QStringLiteral("SIN(1"),   QStringLiteral("STR(1"),    QStringLiteral("ISERROR(1"),
        QStringLiteral("PARSE(1"), QStringLiteral("XROOT(2"),  QStringLiteral("STRPOS(2"),
        QStringLiteral("IFTE(3"),  QStringLiteral("SUBSTR(3"), QStringLiteral("SUM(0"),
        QStringLiteral("AVG(0"),   QStringLiteral("NELEM(0")};
    const auto any = [&random](const QStringList& list) {
        return list[std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(random)];
    };
    const int shape = depth <= 0 ? 0 : std::uniform_int_distribution<int>(0, 4)(random);
    if (shape <= 1) return any(operands);
    if (shape == 2)
        return u'(' + RandomFormula(random, depth - 1) + u' ' + any(infix) + u' ' +
               RandomFormula(random, depth - 1) + u')';
    if (shape == 3) return QStringLiteral("-") + RandomFormula(random, depth - 1);
    const QString function = any(functions);
    int count = function.back().digitValue();
    if (count == 0) count = std::uniform_int_distribution<int>(1, 4)(random);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << RandomFormula(random, depth - 1);
    return function.chopped(1) + arguments.join(QStringLiteral(", ")) + u')';
}

// A re-run keeps its compiled program, its text table and its result element: after new
// values it must give what a parser compiled afresh on those values gives.
TEST(FormulaHostileInput, ReRunsAgreeWithFreshParsers) {
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> length(1, 5);
    int compared = 0;
    for (int i = 0; i < 100'000; ++i) {
        const QString formula = RandomFormula(random, length(random));
        TMathParser reRun;
        PrepareVariables(reRun);
        reRun.SetFormula(formula);
        if (!EvaluateAndDescribe(reRun).startsWith(QStringLiteral("ok"))) continue;
        SetSecondValues(reRun);
        TMathParser fresh;
        PrepareVariables(fresh);
        SetSecondValues(fresh);
        fresh.SetFormula(formula);
        ASSERT_EQ(EvaluateAndDescribe(reRun), EvaluateAndDescribe(fresh)) << formula.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}
