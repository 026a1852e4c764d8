#include "FormulaTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One value per variable, of the same kinds in every set.
struct TValues {
    double Width;
    double Height;
    double Qty;
    double Price;
    double Discounts;
    qint64 Count;
    bool Flag;
    const char* Name;
};

const std::vector<TValues> ValueSets = {
    {700.5, 2100, 3, 12.25, 10, 7, true, "Mesa"},
    // whole floats: powers become integers; the greatest whole float and integer
    {600, 500, 2, 9007199254740992.0, 0, 9007199254740993, false, "Silla"},
    // zeros and the edges of the floats
    {1e200, 0, 0, 1.7976931348623157e308, -0.0, -9223372036854775807 - 1, true, ""},
    {-3.5, -0.25, 4, -1e-300, 100, -1, false, "x"},
};

void SetValues(TMathParser& parser, const TValues& values) {
    parser.SetVar(QStringLiteral("WIDTH"), values.Width);
    parser.SetVar(QStringLiteral("HEIGHT"), values.Height);
    parser.SetVar(QStringLiteral("QTY"), values.Qty);
    parser.SetVar(QStringLiteral("PRICE"), values.Price);
    parser.SetVar(QStringLiteral("DISCOUNTS"), values.Discounts);
    parser.SetVar(QStringLiteral("N"), values.Count);
    parser.SetVar(QStringLiteral("FLAG"), values.Flag);
    parser.SetVar(QStringLiteral("NAME"), values.Name);
}

// All a caller can read of an evaluation: its answer, error, result (a float to its last
// digit) and the variable the result was read from.
QString Evaluation(TMathParser& parser) {
    const bool evaluated = parser.Evaluate();
    const TccElement* result = parser.Result();
    int variable = -1;
    QString exact; // the float to its last digit, where DescribeResult rounds
    if (result) {
        if (const auto* v = result->Get<TccEFloat>()) {
            variable = v->VarIndex;
            exact = QString::number(v->Value, 'g', 17);
        }
        if (const auto* v = result->Get<TccEInteger>()) variable = v->VarIndex;
        if (const auto* v = result->Get<TccEBoolean>()) variable = v->VarIndex;
        if (const auto* v = result->Get<TccEString>()) variable = v->VarIndex;
    }
    return QStringList{evaluated ? QStringLiteral("ok") : QStringLiteral("failed"),
                       QString::number(static_cast<int>(parser.ErrorKind())), DescribeResult(parser), exact,
                       QString::number(variable)}
        .join(u' ');
}

QString FreshEvaluation(const QString& formula, const TValues& values) {
    TMathParser parser;
    SetValues(parser, values);
    parser.SetFormula(formula);
    return Evaluation(parser);
}

// The same through the general run, which no faster run takes over: a statement before
// the formula makes sure of it.
QString GeneralEvaluation(const QString& formula, const TValues& values) {
    return FreshEvaluation(QStringLiteral("0; ") + formula, values);
}

} // namespace

// A formula compiled once and run again after its variables changed gives what a parser
// compiling it afresh on the new values gives, and what the general run gives, up to the
// first failure (a failed parser serves again only after Reset).
TEST(FormulaReRun, GivesWhatAFreshCompilationGives) {
    const char* const formulas[] = {
        "(WIDTH * 2 + HEIGHT) * QTY / 1000 + PRICE * 1.21 - DISCOUNTS",
        "WIDTH * HEIGHT / 1000000",
        "PRICE * QTY * (1 - DISCOUNTS / 100)",
        "SQRT(WIDTH ^ 2 + HEIGHT ^ 2)",
        "IFTE(WIDTH > 600, PRICE * 1.1, PRICE)",
        "ABS(WIDTH - HEIGHT) / 2",
        "SUM(WIDTH, HEIGHT, QTY, PRICE, DISCOUNTS)",
        "(WIDTH + 2 * 18) * (HEIGHT + 2 * 18) * QTY / 1000000 * PRICE",
        "WIDTH * SIN(0.5) + HEIGHT * COS(0.5)",
        "(WIDTH > 500) AND (HEIGHT < 2000)",
        // division by zero, overflow, values outside a function's domain
        "PRICE / QTY",
        "1 / (WIDTH - WIDTH)",
        "EXP(PRICE) + 1",
        "LN(HEIGHT) * 2",
        "PRICE * PRICE",
        // unknown variables and texts
        "UNKNOWN * 2",
        "WIDTH + UNKNOWN",
        "NAME + \" \" + STR(WIDTH)",
        "STRLEN(NAME) * WIDTH",
        "WIDTH + NAME",
        // nested functions and precedence
        "SQRT(ABS(SIN(WIDTH) * COS(HEIGHT))) + LN(QTY + 1)",
        "2 + 3 * WIDTH ^ 2 - -HEIGHT / 4",
        "-WIDTH ^ 2 + (QTY - 1) * (QTY + 1)",
        "NOT FLAG OR (WIDTH <> HEIGHT) AND (QTY >= 2)",
        // whole numbers: integer variables, powers, the edge of the exact doubles
        "N * 2 + 1",
        "N + WIDTH",
        "(N - 1) / 2",
        "(N + 1) * 1.0",
        "WIDTH ^ 2 + N ^ 2",
        "QTY ^ 2 * QTY ^ 2 + 1",
        "PRICE ^ 1 + 1",
        "SUM(WIDTH, N)",
        "TRUNC(WIDTH / 7)",
        // the variable a result was read from
        "WIDTH",
        "FLAG",
        "IFTE(FLAG, WIDTH, HEIGHT)",
        "IFTE(FLAG, WIDTH, 2.5)",
        "IFTE(WIDTH > HEIGHT, FLAG, QTY > 1)",
    };
    for (const char* text : formulas) {
        const QString formula = QString::fromUtf8(text);
        TMathParser parser;
        SetValues(parser, ValueSets.front());
        parser.SetFormula(formula);
        for (size_t i = 0; i < ValueSets.size(); ++i) {
            SetValues(parser, ValueSets[i]);
            const QString rerun = Evaluation(parser);
            ASSERT_EQ(rerun, FreshEvaluation(formula, ValueSets[i])) << text << " on value set " << i;
            ASSERT_EQ(rerun, GeneralEvaluation(formula, ValueSets[i])) << text << " on value set " << i;
            if (parser.ErrorKind() != TccErrorKind::Error_None) break;
        }
    }
}
