#pragma once

#include "MathParser.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Short texts that tell a formula's outcome, so that tables of cases stay readable:
// "int:14", "float:0.25", "text:abc", "bool:TRUE", "error:<text>" (an error value as
// result), "none" (no result), "fail:<text>" (Evaluate returned false).
QString DescribeResult(const TMathParser& parser);
QString Outcome(TMathParser& parser, const QString& formula);
QString Outcome(const QString& formula);
// The failure text of an error kind, as Outcome writes it.
QString Failure(TccErrorKind kind);
// The compiled formula as tokens: numbers, quoted texts, variable names, "#n" for a counter,
// "u-" and "u+" for the prefix signs.
QString DescribeRPN(const TMathParser& parser);

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

// Runs `action` and expects it to raise E with the given message.
template <class E, class F> void ExpectThrows(F action, const QString& message) {
    try {
        action();
        ADD_FAILURE() << "no exception raised, expected: " << message.toStdString();
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}
