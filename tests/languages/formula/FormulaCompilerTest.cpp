#include "FormulaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using K = TccErrorKind;

struct TCompiled {
    const char* Formula;
    const char* Postfix;
};

QString Compiled(TMathParser& parser, const QString& formula) {
    parser.SetFormula(formula);
    parser.Evaluate();
    return DescribeRPN(parser);
}

} // namespace

TEST(FormulaCompiler, OrdersOperatorsByPriorityAndNesting) {
    const TCompiled cases[] = {
        {"2+3*4", "2 3 4 * +"},
        {"(2+3)*4", "2 3 + 4 *"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"-2^2", "2 u- 2 ^"},
        {"2^-2", "2 2 u- ^"},
        {"2^3!", "2 3 ^ !"},
        {"SQR(2)+1", "2 SQR( 1 +"},
        {"SQR(SQR(2))", "2 SQR( SQR("},
        {"SUM(1,2+3,4)", "1 2 3 + 4 #3 SUM("},
        {"SUM((1,2),3)", "1 2 3 #3 SUM("},
        {"NOT A AND B", "A NOT B AND"},
        {"A > 1 AND B < 2", "A 1 > B 2 < AND"},
        {"NOT A = B", "A B = NOT"},
        {"X := 2; X", "X 2 := ; X"},
        {"2 ^ RND", "2 RND ^"},
        {"5 := 3", "5 3 :="},
    };
    TMathParser parser;
    parser.SetVar(QStringLiteral("A"), true);
    parser.SetVar(QStringLiteral("B"), true);
    parser.SetVar(QStringLiteral("X"), 1.0);
    for (const TCompiled& c : cases) {
        EXPECT_EQ(Compiled(parser, QString::fromUtf8(c.Formula)), QString::fromUtf8(c.Postfix)) << c.Formula;
        parser.Reset();
    }
}

TEST(FormulaCompiler, ReadsNumberLiterals) {
    const TCompiled cases[] = {
        {"2.0", "2"},     {"1E3", "1000"}, {"1.5E1", "15"}, {"1.5", "1.5"},
        {"1E-2", "0.01"}, {"007", "7"},    {".5", "0.5"},
    };
    TMathParser parser;
    for (const TCompiled& c : cases) {
        EXPECT_EQ(Compiled(parser, QString::fromUtf8(c.Formula)), QString::fromUtf8(c.Postfix)) << c.Formula;
        EXPECT_EQ(parser.RPNList().front().Is<TccEFloat>(), QByteArray(c.Postfix).contains('.')) << c.Formula;
        parser.Reset();
    }
}

TEST(FormulaCompiler, RefusesWhatTheGrammarForbids) {
    const std::pair<const char*, TccErrorKind> cases[] = {
        {"SQR(1,2)", K::Error_Wrong_Number_Of_Parameters_Passed_To_Function},
        {"IFTE(TRUE,1)", K::Error_Wrong_Number_Of_Parameters_Passed_To_Function},
        {"(1+2", K::Error_Priority_Level_Not_Ending_Zero},
        {"SUM(1,2", K::Error_Priority_Level_Not_Ending_Zero},
        {"1+2)", K::Error_Priority_Level_Below_Zero},
        {"1 2", K::Error_Operator_Expected},
        {"2PI", K::Error_Operator_Expected},
        {"1e3", K::Error_Operator_Expected},
        {"3! 4", K::Error_Operator_Expected},
        {"SQR(2) RND", K::Error_Operator_Expected},
        {"SQR (2)", K::Error_Not_Known_Element_In_Formula},
        {"@", K::Error_Not_Known_Element_In_Formula},
        {"\u00C3", K::Error_Not_Known_Element_In_Formula},
        {"SQR()", K::Error_Operand_Expected},
        {"SUM()", K::Error_Operand_Expected},
        {"1+", K::Error_Operand_Expected},
        {"*2", K::Error_Operand_Expected},
        {"5;", K::Error_Operand_Expected},
        {"1,2", K::Error_Parameter_Seperator_Character},
        {"(1,2)", K::Error_Parameter_Seperator_Character},
        {"1.2.3", K::Error_Bad_Operand},
        {"1E", K::Error_Bad_Operand},
        {"1E400", K::Error_Bad_Operand},
        {"\"abc", K::Error_Bad_Operand},
    };
    for (const auto& [formula, kind] : cases)
        EXPECT_EQ(Outcome(QString::fromUtf8(formula)), Failure(kind)) << formula;
}

TEST(FormulaCompiler, TextLiteralsHoldAtMost255Characters) {
    const auto literal = [](int length) { return u'"' + QString(length, u'a') + u'"'; };
    EXPECT_EQ(Outcome(literal(255)), QStringLiteral("text:") + QString(255, u'a'));
    EXPECT_EQ(Outcome(literal(256)), Failure(K::Error_String_Too_Long));
    EXPECT_EQ(Outcome(QStringLiteral("\"\"")), QStringLiteral("text:"));
    // past 253 characters a doubled quote closes the text, and a second text follows
    EXPECT_EQ(Outcome(u'"' + QString(254, u'a') + QStringLiteral("\"\"b\"")),
              Failure(K::Error_Operator_Expected));
}

TEST(FormulaCompiler, TakesTheLongestNameAndPrefersVariables) {
    TMathParser parser;
    parser.SetVar(QStringLiteral("A"), qint64(1));
    EXPECT_EQ(Outcome(parser, QStringLiteral("AB")), Failure(K::Error_Not_Known_Element_In_Formula));
    parser.Reset();
    parser.SetVar(QStringLiteral("ab"), qint64(2));
    parser.SetVar(QStringLiteral("e"), qint64(3));
    parser.SetVar(QStringLiteral("NOTE"), qint64(4));
    const TCompiled cases[] = {
        {"AB", "int:2"},
        {"ab + a", "int:3"},
        {"E", "int:3"},
        {"note", "int:4"},
        {"NOT TRUE", "bool:FALSE"},
        {"pi", "float:3.14159265358979"},
        {"Pi", "float:3.14159265358979"},
        {"\u00E3", "float:3.14159265358979"},
    };
    for (const TCompiled& c : cases)
        EXPECT_EQ(Outcome(parser, QString::fromUtf8(c.Formula)), QString::fromUtf8(c.Postfix)) << c.Formula;
}

TEST(FormulaCompiler, KeepsNestingLevelsInLongFormulas) {
    const int depth = 20000;
    const QString nested = QString(depth, u'(') + u'1' + QString(depth, u')');
    EXPECT_EQ(Outcome(nested), QStringLiteral("int:1"));
    EXPECT_EQ(Outcome(QString(depth, u'-') + u'1'), QStringLiteral("int:1"));
    EXPECT_EQ(Outcome(QString(depth, u'(') + u'1'), Failure(K::Error_Priority_Level_Not_Ending_Zero));
}
