#include "FormulaTestSupport.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using K = TccErrorKind;

struct TCase {
    const char* Formula;
    QString Expected;
};

void ExpectOutcomes(const std::vector<TCase>& cases) {
    for (const TCase& c : cases)
        EXPECT_EQ(Outcome(QString::fromUtf8(c.Formula)), c.Expected) << c.Formula;
}

QString Int(qint64 value) {
    return QStringLiteral("int:") + QString::number(value);
}

QString Float(const char* value) {
    return QStringLiteral("float:") + QString::fromUtf8(value);
}

QString Text(const char* value) {
    return QStringLiteral("text:") + QString::fromUtf8(value);
}

QString Bool(bool value) {
    return value ? QStringLiteral("bool:TRUE") : QStringLiteral("bool:FALSE");
}

const QString NoResult = QStringLiteral("none");

} // namespace

TEST(FormulaOperations, ArithmeticKeepsIntegersAndPriorities) {
    ExpectOutcomes({
        {"2+3*4", Int(14)},
        {"(2+3)*4", Int(20)},
        {"2^3^2", Int(64)},
        {"-2^2", Int(4)},
        {"3! + 1", Int(7)},
        {"2^3!", Int(40320)},
        {"2^-2", Float("0.25")},
        {"+5", Int(5)},
        {"--5", Int(5)},
        {"7/2", Float("3.5")},
        {"6/3", Float("2")},
        {"7 DIV 2", Int(3)},
        {"-7 DIV 2", Int(-3)},
        {"-7 MOD 2", Int(-1)},
        {"7 - 2.5", Float("4.5")},
        {"2 * 2.5", Float("5")},
        {"1 + 2.5", Float("3.5")},
    });
}

TEST(FormulaOperations, PowerRootsAndFactorial) {
    ExpectOutcomes({
        {"2^3", Int(8)},
        {"(-2)^3", Float("-8")},
        {"(-2)^2", Int(4)},
        {"0^0", Int(1)},
        {"4^-1", Float("0.25")},
        {"2^0.5", Float("1.41421356237309")}, // e to the power 0.5 ln 2
        {"SQR(3)", Int(9)},
        {"SQR(1.5)", Float("2.25")},
        {"SQRT(4)", Float("2")},
        {"XROOT(3, -8)", Float("-2")},
        {"XROOT(2, 9)", Float("3")},
        {"XROOT(2, 0)", Float("0")},
        {"5!", Int(120)},
        {"12!", Int(479001600)},
        {"13!", Int(1932053504)}, // wrapped in 32 bits
        {"EXP(0)", Float("1")},
        {"LN(1)", Float("0")},
        {"LOG(100)", Float("2")},
    });
}

TEST(FormulaOperations, RoundingAndTrigonometry) {
    ExpectOutcomes({
        {"ROUND(2.5)", Int(3)},
        {"ROUND(-2.5)", Int(-2)},
        {"ROUND(-2.6)", Int(-2)},
        {"ROUND(7)", Int(7)},
        {"TRUNC(-2.6)", Int(-2)},
        {"TRUNC(7)", Int(7)},
        {"FRAC(-2.5)", Float("-0.5")},
        {"FRAC(3)", Float("0")},
        {"ABS(-3)", Int(3)},
        {"ABS(-2.5)", Float("2.5")},
        {"COS(0)", Float("1")},
        {"SIN(0)", Float("0")},
        {"TAN(0)", Float("0")},
        {"ATAN(1) * 4", Float("3.14159265358979")},
        {"ASIN(1)", Float("1.5707963267949")},
        {"ASIN(0.5)", Float("0.523598775598299")},
        {"ACOS(0)", Float("1.5707963267949")},
        {"ACOS(-1)", Float("3.14159265358979")},
        {"ACOS(1)", Float("0")},
    });
}

TEST(FormulaOperations, AggregatesCountTheirArguments) {
    ExpectOutcomes({
        {"SUM(1, 2, 3)", Int(6)},
        {"SUM((1,2),3)", Int(6)},
        {"SUM(1, 2.5)", Float("3.5")},
        {"SQRSUM(1, 2, 3)", Int(14)},
        {"SQRSUM(1.5)", Float("2.25")},
        {"AVG(1, 2)", Float("1.5")},
        {"NELEM(1, TRUE, 3)", Int(3)},
        {"NELEM(\"a\")", Int(1)},
    });
}

TEST(FormulaOperations, ComparisonsAndLogic) {
    ExpectOutcomes({
        {"\"abc\" = \"ABC\"", Bool(true)},
        {"\"abc\" >= \"ABC\"", Bool(true)},
        {"\"abc\" <> \"ABD\"", Bool(true)},
        {"\"ab\" <= \"ABC\"", Bool(true)},
        {"\"ABC\" < \"abc\"", Bool(true)},
        {"\"abc\" < \"ABC\"", Bool(false)},
        {"\"b\" > \"A\"", Bool(true)},
        {"1 = 1.0", Bool(true)},
        {"2 > 1.5", Bool(true)},
        {"9223372036854775807 > 9223372036854775806", Bool(true)},
        {"TRUE = TRUE", Bool(true)},
        {"TRUE <> FALSE", Bool(true)},
        {"NOT TRUE AND FALSE", Bool(false)},
        {"NOT 1 = 2", Bool(true)},
        {"2 > 1 AND 3 < 4", Bool(true)},
        {"TRUE XOR TRUE", Bool(false)},
        {"FALSE OR TRUE", Bool(true)},
        {"IFTE(1 > 0, 10, 20)", Int(10)},
        {"IFTE(FALSE, 10, \"x\")", Text("x")},
        {"IFTE(TRUE, ERROR, 1)", NoResult},
    });
}

TEST(FormulaOperations, TextsAndKindTests) {
    ExpectOutcomes({
        {"\"a\" + \"b\"", Text("ab")},
        {"\"a\"\"b\"", Text("a\"b")},
        {"UPPERCASE(\"añb\")", Text("AñB")},
        {"LOWERCASE(\"ABC\")", Text("abc")},
        {"STRLEN(\"abc\")", Int(3)},
        {"STRPOS(\"B\", \"abc\")", Int(2)},
        {"STRPOS(\"\", \"abc\")", Int(0)},
        {"STRPOS(\"x\", \"abc\")", Int(0)},
        {"SUBSTR(\"abc\", 2, 2)", Text("bc")},
        {"SUBSTR(\"abc\", 3, 0)", Text("")},
        {"INSERTSTR(\"abc\", \"X\", 4)", Text("abcX")},
        {"INSERTSTR(\"abc\", \"X\", 1)", Text("Xabc")},
        {"DELETESTR(\"abcd\", 2, 2)", Text("ad")},
        {"STR(TRUE)", Text("TRUE")},
        {"STR(1.5)", Text("1.5")},
        {"STR(0.1 + 0.2)", Text("0.3")},
        {"STR(1E20 * 1.0)", Text("1E20")},
        {"STR(0.00001 * 1.0)", Text("0.00001")},
        {"STR(-42)", Text("-42")},
        {"STR(ERROR)", Text("-48 Error generado por el usuario")},
        {"ISERROR(ERROR)", Bool(true)},
        {"ISERROR(1)", Bool(false)},
        {"ISSTR(\"a\")", Bool(true)},
        {"ISBOOLEAN(1)", Bool(false)},
        {"ISNUMBER(1.5)", Bool(true)},
        {"ISFLOAT(1)", Bool(false)},
        {"ISINTEGER(1)", Bool(true)},
    });
}

TEST(FormulaOperations, StatementsAndParse) {
    ExpectOutcomes({
        {"5; 6", Int(6)},
        {"5 := 3", NoResult},
        {"PARSE(\"1+2\")", Int(3)},
        {"PARSE(\"1+\")", NoResult},
        {"PARSE(\"ERROR\")", NoResult},
        {"ERROR", QStringLiteral("error:-48 Error generado por el usuario")},
    });
}

// Integers wrap in 64 bits; literals beyond 64 bits are floats.
TEST(FormulaOperations, IntegerLimitsAreDefined) {
    ExpectOutcomes({
        {"9223372036854775807 + 1", Int(std::numeric_limits<qint64>::min())},
        {"-9223372036854775807 - 2", Int(std::numeric_limits<qint64>::max())},
        {"9223372036854775807 * 2", Int(-2)},
        {"(-9223372036854775807 - 1) DIV -1", Int(std::numeric_limits<qint64>::min())},
        {"(-9223372036854775807 - 1) MOD -1", Int(0)},
        {"ABS(-9223372036854775807 - 1)", Int(std::numeric_limits<qint64>::min())},
        {"-(-9223372036854775807 - 1)", Int(std::numeric_limits<qint64>::min())},
        {"SQR(4294967296)", Int(0)},
        {"99999999999999999999", Float("1E20")},
        {"9223372036854775808", Float("9.22337203685478E18")},
        {"2147483647!", Int(0)},
        {"4294967301!", Int(120)}, // the low 32 bits are 5
        {"2^62", Int(4611686018427387904)},
    });
}

// A whole power is an integer while it fits 64 bits and the float it is beyond them.
TEST(FormulaOperations, PowersBeyondSixtyFourBitsAreFloats) {
    const std::pair<const char*, double> floats[] = {
        {"10^20", 1e20},
        {"10.0^20", 1e20},
        {"2^63", 9223372036854775808.0},
        {"2^64", 18446744073709551616.0},
        {"(-3)^41", -36472996377170786403.0},
        {"1E20", 1e20},
    };
    for (const auto& [formula, expected] : floats) {
        TMathParser parser;
        parser.SetFormula(QString::fromUtf8(formula));
        ASSERT_TRUE(parser.Evaluate()) << formula;
        ASSERT_TRUE(parser.Result()->Is<TccEFloat>()) << formula;
        EXPECT_EQ(parser.Result()->Get<TccEFloat>()->Value, expected) << formula;
    }
    ExpectOutcomes({
        {"10^18", Int(1'000'000'000'000'000'000)},
        {"2^62", Int(4611686018427387904)},
        {"(-2)^62", Int(4611686018427387904)},
    });
}

TEST(FormulaOperations, OperandsOfWrongKindsFail) {
    ExpectOutcomes({
        {"\"a\" + 1", Failure(K::Error_Wrong_Add_Operand)},
        {"\"a\" - 1", Failure(K::Error_Wrong_Substract_Operand)},
        {"\"a\" * 2", Failure(K::Error_Wrong_Multiply_Operand)},
        {"TRUE / 2", Failure(K::Error_Wrong_Divide_Operand)},
        {"1.5 DIV 1", Failure(K::Error_Wrong_Divide_Operand)},
        {"1 MOD 1.5", Failure(K::Error_Wrong_MOD_Operand)},
        {"-\"a\"", Failure(K::Error_Wrong_Negate_Operand)},
        {"1.5!", Failure(K::Error_Wrong_Faculty_Operand)},
        {"\"a\" ^ 2", Failure(K::Error_Wrong_Power_Operand)},
        {"TRUNC(\"a\")", Failure(K::Error_Wrong_TRUNC_Operand)},
        {"ROUND(TRUE)", Failure(K::Error_Wrong_ROUND_Operand)},
        {"FRAC(\"a\")", Failure(K::Error_Wrong_FRAC_Operand)},
        {"ABS(\"a\")", Failure(K::Error_Wrong_Absolute_Parameter)},
        {"SIN(\"a\")", Failure(K::Error_Wrong_SIN_Operand)},
        {"COS(TRUE)", Failure(K::Error_Wrong_COS_Operand)},
        {"TAN(TRUE)", Failure(K::Error_Wrong_TAN_Operand)},
        {"ATAN(\"a\")", Failure(K::Error_Wrong_ATAN_Operand)},
        {"SUM(1, TRUE)", Failure(K::Error_Wrong_SUM_Operand)},
        {"SQRSUM(\"a\")", Failure(K::Error_Wrong_SqrSum_Operand)},
        {"AVG(TRUE)", Failure(K::Error_Wrong_AVG_Operand)},
        {"TRUE > FALSE", Failure(K::Error_Wrong_Compare_Operand)},
        {"1 = TRUE", Failure(K::Error_Wrong_Compare_Operand)},
        {"ERROR = 1", Failure(K::Error_Wrong_Compare_Operand)},
        {"1 OR TRUE", Failure(K::Error_Wrong_OR_Operand)},
        {"TRUE XOR 1", Failure(K::Error_Wrong_XOR_Operand)},
        {"1 AND TRUE", Failure(K::Error_Wrong_AND_Operand)},
        {"NOT 1", Failure(K::Error_Wrong_NOT_Operand)},
        {"IFTE(1, 10, 20)", Failure(K::Error_Wrong_IFTE_Parameters)},
        {"UPPERCASE(1)", Failure(K::Error_Wrong_UpperCase_Operand)},
        {"LOWERCASE(TRUE)", Failure(K::Error_Wrong_LowerCase_Operand)},
        {"STRLEN(ERROR)", Failure(K::Error_Wrong_StrLen_Parameter)},
        {"STRPOS(1, \"a\")", Failure(K::Error_Wrong_STRPOS_Parameter)},
        {"PARSE(1)", Failure(K::Error_Wrong_Parse_Parameter)},
        {"PARSE(\"  \")", Failure(K::Error_Wrong_Parse_Parameter)},
        {"DEFFLOAT(1)", Failure(K::Error_Invalid_Variable_Name)},
        {"DEFSTRING(ERROR)", Failure(K::Error_Invalid_Variable_Name)},
    });
}

TEST(FormulaOperations, ValuesOutsideTheDomainFail) {
    ExpectOutcomes({
        {"1/0", Failure(K::Error_Division_By_Zero)},
        {"1/0.0", Failure(K::Error_Division_By_Zero)},
        {"5 MOD 0", Failure(K::Error_Division_By_Zero)},
        {"5 DIV 0", Failure(K::Error_Division_By_Zero)},
        {"SQR(-2)", Failure(K::Error_Wrong_Power_Operand)},
        {"SQRT(-1)", Failure(K::Error_Wrong_SQRT_Operand)},
        {"0!", Failure(K::Error_Wrong_Faculty_Operand)},
        {"(-1)!", Failure(K::Error_Wrong_Faculty_Operand)},
        {"LN(0)", Failure(K::Error_Wrong_LN_or_LOG_Operand)},
        {"LOG(-1.5)", Failure(K::Error_Wrong_LN_or_LOG_Operand)},
        {"ASIN(2)", Failure(K::Error_Wrong_ASIN_Operand)},
        {"ACOS(-1.5)", Failure(K::Error_Wrong_ACOS_Operand)},
        {"XROOT(2, -4)", Failure(K::Error_Wrong_XRoot_Operand)},
        {"XROOT(0, 5)", Failure(K::Error_Wrong_XRoot_Operand)},
        {"ERROR + 1", Failure(K::Error_User_Generated_Error)},
        {"ERROR; 5", Failure(K::Error_User_Generated_Error)},
        {"SUBSTR(\"abc\", 2, 3)", Failure(K::Error_Wrong_SubStr_Parameter)},
        {"SUBSTR(\"\", 1, 0)", Failure(K::Error_Wrong_SubStr_Parameter)},
        {"SUBSTR(\"abc\", 0, 1)", Failure(K::Error_Wrong_SubStr_Parameter)},
        {"SUBSTR(\"abc\", 1, -1)", Failure(K::Error_Wrong_SubStr_Parameter)},
        {"SUBSTR(\"abc\", 1, 9223372036854775807)", Failure(K::Error_Wrong_SubStr_Parameter)},
        {"DELETESTR(\"abc\", 4, 0)", Failure(K::Error_Wrong_DeleteStr_Parameter)},
        {"INSERTSTR(\"abc\", \"X\", 5)", Failure(K::Error_Wrong_INSERTSTR_Parameter)},
        {"INSERTSTR(\"abc\", \"X\", 0)", Failure(K::Error_Wrong_INSERTSTR_Parameter)},
    });
}

// Results that do not fit a double, or an integer where one is due, fail with the
// operation's own error kind.
TEST(FormulaOperations, ResultsBeyondTheRangeFail) {
    ExpectOutcomes({
        {"10^400", Failure(K::Error_Wrong_Power_Operand)},
        {"2^1024", Failure(K::Error_Wrong_Power_Operand)},
        {"EXP(710)", Failure(K::Error_Wrong_Power_Operand)},
        {"0^-1", Failure(K::Error_Wrong_Power_Operand)},
        {"(-8)^0.5", Failure(K::Error_Wrong_Power_Operand)},
        {"EXP(1000)", Failure(K::Error_Wrong_Power_Operand)},
        {"1E200 * 1E200", Failure(K::Error_Wrong_Multiply_Operand)},
        {"1E300 / 1E-300", Failure(K::Error_Wrong_Divide_Operand)},
        {"TRUNC(1E300)", Failure(K::Error_Wrong_TRUNC_Operand)},
        {"ROUND(-1E19)", Failure(K::Error_Wrong_ROUND_Operand)},
        {"SUM(9223372036854775807, 9223372036854775807)", Failure(K::Error_Wrong_SUM_Operand)},
        {"SQRSUM(1E200, 1)", Failure(K::Error_Wrong_SqrSum_Operand)},
    });
}

TEST(FormulaOperations, JoinedTextsAreLimited) {
    const QString half = QStringLiteral("\"") + QString(200, u'x') + QStringLiteral("\"");
    EXPECT_EQ(Outcome(half + QStringLiteral(" + ") + half), Failure(K::Error_String_Too_Long));
    EXPECT_EQ(Outcome(QStringLiteral("INSERTSTR(%1, %1, 1)").arg(half)), Failure(K::Error_String_Too_Long));
    const QString fits = QStringLiteral("\"") + QString(55, u'y') + QStringLiteral("\"");
    EXPECT_EQ(Outcome(half + QStringLiteral(" + ") + fits),
              QStringLiteral("text:") + QString(200, u'x') + QString(55, u'y'));
}

TEST(FormulaOperations, RandomValuesAreNewAtEveryEvaluation) {
    TMathParser parser;
    parser.SetFormula(QStringLiteral("RND"));
    QSet<double> seen;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(parser.Evaluate());
        ASSERT_TRUE(parser.Result()->Is<TccEFloat>());
        EXPECT_LE(std::fabs(parser.AsFloat()), 65533.0);
        EXPECT_TRUE(parser.ReEvaluate());
        seen.insert(parser.AsFloat());
    }
    EXPECT_GT(seen.size(), 10);
}
