#include "MPOperations.h"

#include "MPConvert.h"
#include "MathParser.h"

#include <QRandomGenerator>
#include <array>
#include <cmath>
#include <compare>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using K = TccErrorKind;

// Arguments in formula order, taken from the stack last first.
template <size_t N> struct TArguments {
    std::array<TccElement, N> Items;
    TccErrorKind Kind = K::Error_None; // what taking them set
    bool Complete = true;
};

template <size_t N> TArguments<N> TakeArguments(TMathParser& parser) {
    TArguments<N> arguments;
    for (size_t i = N; i-- > 0;) {
        if (auto element = parser.ExtractElement(arguments.Kind))
            arguments.Items[i] = std::move(*element);
        else
            arguments.Complete = false;
    }
    return arguments;
}

TccErrorKind Give(TMathParser& parser, TccElement value) {
    parser.InsertElement(K::Error_None, std::move(value));
    return K::Error_None;
}

TccErrorKind GiveFloat(TMathParser& parser, double value, TccErrorKind wrong) {
    if (!std::isfinite(value)) return wrong;
    return Give(parser, TccEFloat{value});
}

// A float turned into an integer; out of range or not finite gives the operation's error.
TccErrorKind GiveTruncated(TMathParser& parser, double value, TccErrorKind wrong) {
    qint64 whole = 0;
    if (!DoubleToInt64(value, whole)) return wrong;
    return Give(parser, TccEInteger{whole});
}

qint64 IntegerOf(const TccElement& element) {
    return element.Get<TccEInteger>()->Value;
}

const QString& TextOf(const TccElement& element) {
    return element.Get<TccEString>()->Value;
}

// Integer arithmetic wraps in 64 bits, done on unsigned values.
qint64 WrapAdd(qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
}
qint64 WrapSubstract(qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
}
qint64 WrapMultiply(qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) * static_cast<quint64>(b));
}
qint64 WrapNegate(qint64 a) {
    return static_cast<qint64>(0 - static_cast<quint64>(a));
}

template <class IntOp, class FloatOp>
TccErrorKind CombineNumbers(TMathParser& parser, const TccElement& a, const TccElement& b, TccErrorKind wrong,
                            IntOp intOp, FloatOp floatOp) {
    if (!a.IsNumber() || !b.IsNumber()) return wrong;
    if (a.Is<TccEInteger>() && b.Is<TccEInteger>())
        return Give(parser, TccEInteger{intOp(IntegerOf(a), IntegerOf(b))});
    return GiveFloat(parser, floatOp(a.NumberAsDouble(), b.NumberAsDouble()), wrong);
}

template <class IntOp, class FloatOp>
TccErrorKind NumberOperation(TMathParser& parser, TccErrorKind wrong, IntOp intOp, FloatOp floatOp) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    return CombineNumbers(parser, arguments.Items[0], arguments.Items[1], wrong, intOp, floatOp);
}

// One number in, one float out; `function` gives NaN where x lies outside its domain.
template <class Function>
TccErrorKind FloatFunction(TMathParser& parser, TccErrorKind wrong, Function function) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (!x.IsNumber()) return wrong;
    return GiveFloat(parser, function(x.NumberAsDouble()), wrong);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double IntPower(double base, qint64 exponent) {
    quint64 y = static_cast<quint64>(exponent < 0 ? -exponent : exponent);
    double result = 1.0;
    while (y > 0) {
        while (y % 2 == 0) {
            y /= 2;
            base *= base;
        }
        --y;
        result *= base;
    }
    return exponent < 0 ? 1.0 / result : result;
}

double Power(double a, double b) {
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    if (a == 0) return NaN; // zero to a negative power
    if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) return IntPower(a, static_cast<qint64>(b));
    return std::exp(b * std::log(a)); // NaN for a negative base
}

// Texts or booleans, or numbers, compared; unordered where the kinds do not match.
enum class TCompare { Greater, Smaller, NotSame, Same, GreaterOrSame, SmallerOrSame };

std::optional<std::partial_ordering> Order(const TccElement& a, const TccElement& b, TCompare how) {
    if (a.Is<TccEInteger>() && b.Is<TccEInteger>()) return IntegerOf(a) <=> IntegerOf(b);
    if (a.IsNumber() && b.IsNumber()) return a.NumberAsDouble() <=> b.NumberAsDouble();
    if (a.Is<TccEString>() && b.Is<TccEString>()) {
        const int c = how == TCompare::Smaller ? TextOf(a).compare(TextOf(b))
                                               : AsciiUpperCase(TextOf(a)).compare(AsciiUpperCase(TextOf(b)));
        return c <=> 0;
    }
    const bool equality = how == TCompare::Same || how == TCompare::NotSame;
    if (equality && a.Is<TccEBoolean>() && b.Is<TccEBoolean>())
        return a.Get<TccEBoolean>()->Value <=> b.Get<TccEBoolean>()->Value;
    return std::nullopt;
}

TccErrorKind Compare(TMathParser& parser, TCompare how) {
    auto arguments = TakeArguments<2>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto order = Order(arguments.Items[0], arguments.Items[1], how);
    if (!order) return K::Error_Wrong_Compare_Operand;
    const std::partial_ordering o = *order;
    bool result = false;
    switch (how) {
    case TCompare::Greater:
        result = o > 0;
        break;
    case TCompare::Smaller:
        result = o < 0;
        break;
    case TCompare::NotSame:
        result = o != 0;
        break;
    case TCompare::Same:
        result = o == 0;
        break;
    case TCompare::GreaterOrSame:
        result = o >= 0;
        break;
    case TCompare::SmallerOrSame:
        result = o <= 0;
        break;
    }
    return Give(parser, TccEBoolean{result});
}

template <class Logic> TccErrorKind BooleanOperation(TMathParser& parser, TccErrorKind wrong, Logic logic) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto* a = arguments.Items[0].Get<TccEBoolean>();
    const auto* b = arguments.Items[1].Get<TccEBoolean>();
    if (!a || !b) return wrong;
    return Give(parser, TccEBoolean{logic(a->Value, b->Value)});
}

// The sum of the arguments of a call with a variable number of them.
struct TAggregate {
    double Sum = 0;
    int Count = 0;
    bool AllIntegers = true;
    TccErrorKind Kind = K::Error_None;
};

TAggregate TakeAggregate(TMathParser& parser, TccErrorKind wrong, bool squares) {
    TAggregate aggregate;
    const auto counter = parser.ExtractElement(aggregate.Kind);
    if (!counter || !counter->Is<TccECounter>()) {
        aggregate.Kind = K::Error_List_Error_During_Evaluation;
        return aggregate;
    }
    aggregate.Count = counter->Get<TccECounter>()->Value;
    for (int i = 0; i < aggregate.Count; ++i) {
        const auto argument = parser.ExtractElement(aggregate.Kind);
        if (!argument || argument->Is<TccEError>()) continue; // the kind is already set
        if (!argument->IsNumber()) {
            if (wrong != K::Error_None) aggregate.Kind = wrong;
            continue;
        }
        const double x = argument->NumberAsDouble();
        aggregate.Sum += squares ? x * x : x;
        aggregate.AllIntegers = aggregate.AllIntegers && argument->Is<TccEInteger>();
    }
    return aggregate;
}

// Takes one operand; an error value counts as an operand, except for the errors that
// say the evaluation itself went wrong.
std::optional<TccElement> TakeAnyOperand(TMathParser& parser, TccErrorKind& kind) {
    auto element = parser.ExtractElement(kind);
    if (kind != K::Error_Memory && kind != K::Error_Major_Internal_Error &&
        kind != K::Error_List_Error_During_Evaluation)
        kind = K::Error_None;
    return element;
}

template <class Predicate> TccErrorKind KindTest(TMathParser& parser, Predicate predicate) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    return Give(parser, TccEBoolean{predicate(arguments.Items[0])});
}

template <class Change> TccErrorKind TextFunction(TMathParser& parser, TccErrorKind wrong, Change change) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is<TccEString>()) return wrong;
    return Give(parser, TccEString{change(TextOf(arguments.Items[0]))});
}

// Text, start and count of SUBSTR( and DELETESTR(, checked against the text's bounds.
template <class Cut> TccErrorKind TextRange(TMathParser& parser, TccErrorKind wrong, Cut cut) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, s, n] = arguments.Items;
    if (!t.Is<TccEString>() || !s.Is<TccEInteger>() || !n.Is<TccEInteger>()) return wrong;
    const qint64 length = TextOf(t).size();
    const qint64 start = IntegerOf(s);
    const qint64 count = IntegerOf(n);
    if (start < 1 || start > length || count < 0 || count > length + 1 - start) return wrong;
    return Give(parser, TccEString{cut(TextOf(t), start - 1, count)});
}

TccErrorKind Declare(TMathParser& parser, TccElement initial) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is<TccEString>()) return K::Error_Invalid_Variable_Name;
    const QString& name = TextOf(arguments.Items[0]);
    if (IsBlank(name)) return K::Error_None;
    if (parser.Variables().IndexOf(AsciiUpperCase(name)) >= 0) return K::Error_Redeclared_Variable;
    if (const auto* value = initial.Get<TccEFloat>()) parser.SetVar(name, value->Value);
    if (const auto* value = initial.Get<TccEInteger>()) parser.SetVar(name, value->Value);
    if (const auto* value = initial.Get<TccEBoolean>()) parser.SetVar(name, value->Value);
    if (const auto* value = initial.Get<TccEString>()) parser.SetVar(name, value->Value);
    return K::Error_None;
}

// A float variable also takes an integer; every other kind only its own.
bool AssignTo(TccElement& variable, const TccElement& value) {
    if (variable.Is<TccEFloat>() && value.IsNumber()) {
        variable = TccEFloat{value.NumberAsDouble()};
        return true;
    }
    if (variable.Data.index() != value.Data.index()) return false;
    variable = value;
    variable.SetVarIndex(-1);
    return true;
}

QString ElementText(const TccElement& element) {
    if (const auto* number = element.Get<TccEFloat>()) return FloatToStrGeneral(number->Value);
    if (const auto* number = element.Get<TccEInteger>()) return QString::number(number->Value);
    if (const auto* flag = element.Get<TccEBoolean>())
        return flag->Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (const auto* text = element.Get<TccEString>()) return text->Value;
    return element.Get<TccEError>()->GetError();
}

} // namespace

TccErrorKind OpDummy(TMathParser&) {
    return K::Error_None;
}

TccErrorKind OpPower(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [a, b] = arguments.Items;
    if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Power_Operand;
    const double value = Power(a.NumberAsDouble(), b.NumberAsDouble());
    // a whole result beyond 64 bits stays the float it is
    qint64 whole = 0;
    if (std::trunc(value + 0.5) == value && DoubleToInt64(value, whole))
        return Give(parser, TccEInteger{whole});
    return GiveFloat(parser, value, K::Error_Wrong_Power_Operand);
}

TccErrorKind OpSqr(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (!x.IsNumber() || x.NumberAsDouble() < 0) return K::Error_Wrong_Power_Operand;
    if (x.Is<TccEInteger>()) return Give(parser, TccEInteger{WrapMultiply(IntegerOf(x), IntegerOf(x))});
    return GiveFloat(parser, x.NumberAsDouble() * x.NumberAsDouble(), K::Error_Wrong_Power_Operand);
}

TccErrorKind OpMultiply(TMathParser& parser) {
    return NumberOperation(parser, K::Error_Wrong_Multiply_Operand, WrapMultiply, std::multiplies<double>());
}

TccErrorKind OpDivide(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [a, b] = arguments.Items;
    if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Divide_Operand;
    if (b.NumberAsDouble() == 0) return K::Error_Division_By_Zero;
    return GiveFloat(parser, a.NumberAsDouble() / b.NumberAsDouble(), K::Error_Wrong_Divide_Operand);
}

TccErrorKind OpAdd(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [a, b] = arguments.Items;
    if (a.Is<TccEString>() && b.Is<TccEString>()) {
        if (TextOf(a).size() + TextOf(b).size() > MAX_STRING) return K::Error_String_Too_Long;
        return Give(parser, TccEString{TextOf(a) + TextOf(b)});
    }
    return CombineNumbers(parser, a, b, K::Error_Wrong_Add_Operand, WrapAdd, std::plus<double>());
}

TccErrorKind OpSubstract(TMathParser& parser) {
    return NumberOperation(parser, K::Error_Wrong_Substract_Operand, WrapSubstract, std::minus<double>());
}

TccErrorKind OpNegate(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (x.Is<TccEInteger>()) return Give(parser, TccEInteger{WrapNegate(IntegerOf(x))});
    if (x.Is<TccEFloat>()) return Give(parser, TccEFloat{-x.NumberAsDouble()});
    return K::Error_Wrong_Negate_Operand;
}

// Formed in 32 bits like the original product; once the product wraps to 0 it stays 0,
// so the loop ends there instead of running up to a huge argument.
TccErrorKind OpFac(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is<TccEInteger>()) return K::Error_Wrong_Faculty_Operand;
    const qint32 n = static_cast<qint32>(static_cast<quint32>(IntegerOf(arguments.Items[0])));
    if (n < 1) return K::Error_Wrong_Faculty_Operand;
    quint32 product = 1;
    for (quint32 i = 2; i <= static_cast<quint32>(n) && product != 0; ++i)
        product *= i;
    return Give(parser, TccEInteger{static_cast<qint32>(product)});
}

TccErrorKind OpExp(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_Power_Operand, [](double x) { return std::exp(x); });
}

TccErrorKind OpLn(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_LN_or_LOG_Operand,
                         [](double x) { return x > 0 ? std::log(x) : NaN; });
}

TccErrorKind OpLog(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_LN_or_LOG_Operand,
                         [](double x) { return x > 0 ? std::log(x) / std::log(10.0) : NaN; });
}

TccErrorKind OpRnd(TMathParser& parser) {
    QRandomGenerator* generator = QRandomGenerator::global();
    const double a = generator->bounded(65534);
    const double b = generator->bounded(65534);
    const bool negative = generator->bounded(20) > 10;
    parser.MarkReEvaluate();
    return Give(parser, TccEFloat{negative ? -a / (b + 1) : a / (b + 1)});
}

TccErrorKind OpDiv(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [a, b] = arguments.Items;
    if (!a.Is<TccEInteger>() || !b.Is<TccEInteger>()) return K::Error_Wrong_Divide_Operand;
    if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
    // the smallest integer divided by -1 wraps like every other overflow
    if (IntegerOf(b) == -1) return Give(parser, TccEInteger{WrapNegate(IntegerOf(a))});
    return Give(parser, TccEInteger{IntegerOf(a) / IntegerOf(b)});
}

TccErrorKind OpMod(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [a, b] = arguments.Items;
    if (!a.Is<TccEInteger>() || !b.Is<TccEInteger>()) return K::Error_Wrong_MOD_Operand;
    if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
    if (IntegerOf(b) == -1) return Give(parser, TccEInteger{0});
    return Give(parser, TccEInteger{IntegerOf(a) % IntegerOf(b)});
}

TccErrorKind OpTrunc(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (x.Is<TccEInteger>()) return Give(parser, x);
    if (!x.Is<TccEFloat>()) return K::Error_Wrong_TRUNC_Operand;
    return GiveTruncated(parser, x.NumberAsDouble(), K::Error_Wrong_TRUNC_Operand);
}

TccErrorKind OpRound(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (x.Is<TccEInteger>()) return Give(parser, x);
    if (!x.Is<TccEFloat>()) return K::Error_Wrong_ROUND_Operand;
    return GiveTruncated(parser, x.NumberAsDouble() + 0.5, K::Error_Wrong_ROUND_Operand);
}

TccErrorKind OpFrac(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_FRAC_Operand, [](double x) { return x - std::trunc(x); });
}

TccErrorKind OpCOS(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_COS_Operand, [](double x) { return std::cos(x); });
}

TccErrorKind OpSIN(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_SIN_Operand, [](double x) { return std::sin(x); });
}

TccErrorKind OpTAN(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_TAN_Operand, [](double x) {
        const double cosine = std::cos(x);
        return cosine == 0 ? NaN : std::sin(x) / cosine;
    });
}

TccErrorKind OpAbs(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccElement& x = arguments.Items[0];
    if (x.Is<TccEInteger>())
        return Give(parser, TccEInteger{IntegerOf(x) < 0 ? WrapNegate(IntegerOf(x)) : IntegerOf(x)});
    if (x.Is<TccEFloat>()) return Give(parser, TccEFloat{std::fabs(x.NumberAsDouble())});
    return K::Error_Wrong_Absolute_Parameter;
}

TccErrorKind OpSum(TMathParser& parser) {
    const TAggregate sum = TakeAggregate(parser, K::Error_Wrong_SUM_Operand, false);
    if (sum.Kind != K::Error_None) return sum.Kind;
    if (sum.AllIntegers) return GiveTruncated(parser, sum.Sum, K::Error_Wrong_SUM_Operand);
    return GiveFloat(parser, sum.Sum, K::Error_Wrong_SUM_Operand);
}

TccErrorKind OpSqrt(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_SQRT_Operand,
                         [](double x) { return x < 0 ? NaN : std::sqrt(x); });
}

TccErrorKind OpATAN(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_ATAN_Operand, [](double x) { return std::atan(x); });
}

TccErrorKind OpASIN(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_ASIN_Operand, [](double x) {
        if (x < -1 || x > 1) return NaN;
        if (x == 1 || x == -1) return x * std::numbers::pi / 2;
        return std::atan(x / std::sqrt(1 - x * x));
    });
}

TccErrorKind OpACOS(TMathParser& parser) {
    return FloatFunction(parser, K::Error_Wrong_ACOS_Operand, [](double x) {
        if (x < -1 || x > 1) return NaN;
        if (x == 0) return std::numbers::pi / 2;
        const double angle = std::atan(std::sqrt(1 - x * x) / x);
        return x < 0 ? angle + std::numbers::pi : angle;
    });
}

TccErrorKind OpXRoot(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto& [degree, radicand] = arguments.Items;
    if (!degree.IsNumber() || !radicand.IsNumber()) return K::Error_Wrong_XRoot_Operand;
    const double n = degree.NumberAsDouble();
    const double x = radicand.NumberAsDouble();
    const bool wholeOdd = std::trunc(n) == n && std::fmod(n, 2) != 0;
    if (n == 0 || (x < 0 && !wholeOdd)) return K::Error_Wrong_XRoot_Operand;
    if (x == 0) return Give(parser, TccEFloat{0});
    const double root = std::exp(std::log(std::fabs(x)) / n);
    return GiveFloat(parser, x < 0 ? -root : root, K::Error_Wrong_XRoot_Operand);
}

TccErrorKind OpSqrSum(TMathParser& parser) {
    const TAggregate sum = TakeAggregate(parser, K::Error_Wrong_SqrSum_Operand, true);
    if (sum.Kind != K::Error_None) return sum.Kind;
    if (sum.AllIntegers) return GiveTruncated(parser, sum.Sum + 0.5, K::Error_Wrong_SqrSum_Operand);
    return GiveFloat(parser, sum.Sum, K::Error_Wrong_SqrSum_Operand);
}

TccErrorKind OpAVG(TMathParser& parser) {
    const TAggregate sum = TakeAggregate(parser, K::Error_Wrong_AVG_Operand, false);
    if (sum.Kind != K::Error_None) return sum.Kind;
    return GiveFloat(parser, sum.Sum / sum.Count, K::Error_Wrong_AVG_Operand);
}

TccErrorKind OpNelem(TMathParser& parser) {
    const TAggregate count = TakeAggregate(parser, K::Error_None, false);
    if (count.Kind != K::Error_None) return count.Kind;
    return Give(parser, TccEInteger{count.Count});
}

TccErrorKind OpBT(TMathParser& parser) {
    return Compare(parser, TCompare::Greater);
}

TccErrorKind OpST(TMathParser& parser) {
    return Compare(parser, TCompare::Smaller);
}

TccErrorKind OpNotSame(TMathParser& parser) {
    return Compare(parser, TCompare::NotSame);
}

TccErrorKind OpSame(TMathParser& parser) {
    return Compare(parser, TCompare::Same);
}

TccErrorKind OpBTSame(TMathParser& parser) {
    return Compare(parser, TCompare::GreaterOrSame);
}

TccErrorKind OpSTSame(TMathParser& parser) {
    return Compare(parser, TCompare::SmallerOrSame);
}

TccErrorKind OpOR(TMathParser& parser) {
    return BooleanOperation(parser, K::Error_Wrong_OR_Operand, [](bool a, bool b) { return a || b; });
}

TccErrorKind OpXOR(TMathParser& parser) {
    return BooleanOperation(parser, K::Error_Wrong_XOR_Operand, [](bool a, bool b) { return a != b; });
}

TccErrorKind OpAND(TMathParser& parser) {
    return BooleanOperation(parser, K::Error_Wrong_AND_Operand, [](bool a, bool b) { return a && b; });
}

TccErrorKind OpNOT(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const auto* flag = arguments.Items[0].Get<TccEBoolean>();
    if (!flag) return K::Error_Wrong_NOT_Operand;
    return Give(parser, TccEBoolean{!flag->Value});
}

// The two choices may be error values; a chosen error value is simply not given.
TccErrorKind OpIFTE(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    auto takeChoice = [&parser, &kind] {
        TccErrorKind own = K::Error_None;
        auto element = parser.ExtractElement(own);
        if (!element) kind = own;
        return element;
    };
    const auto otherwise = takeChoice();
    const auto then = takeChoice();
    const auto condition = parser.ExtractElement(kind);
    if (kind != K::Error_None) return kind;
    const auto* flag = condition->Get<TccEBoolean>();
    if (!flag) return K::Error_Wrong_IFTE_Parameters;
    parser.InsertElement(K::Error_None, flag->Value ? *then : *otherwise);
    return K::Error_None;
}

TccErrorKind OpUpperCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_UpperCase_Operand, AsciiUpperCase);
}

TccErrorKind OpLowerCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_LowerCase_Operand, AsciiLowerCase);
}

TccErrorKind OpIsStr(TMathParser& parser) {
    return KindTest(parser, [](const TccElement& x) { return x.Is<TccEString>(); });
}

TccErrorKind OpIsBoolean(TMathParser& parser) {
    return KindTest(parser, [](const TccElement& x) { return x.Is<TccEBoolean>(); });
}

TccErrorKind OpIsNumber(TMathParser& parser) {
    return KindTest(parser, [](const TccElement& x) { return x.IsNumber(); });
}

TccErrorKind OpIsFloat(TMathParser& parser) {
    return KindTest(parser, [](const TccElement& x) { return x.Is<TccEFloat>(); });
}

TccErrorKind OpIsInteger(TMathParser& parser) {
    return KindTest(parser, [](const TccElement& x) { return x.Is<TccEInteger>(); });
}

TccErrorKind OpIsError(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    const auto x = TakeAnyOperand(parser, kind);
    if (kind != K::Error_None) return kind;
    return Give(parser, TccEBoolean{x->Is<TccEError>()});
}

TccErrorKind OpStrLen(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is<TccEString>()) return K::Error_Wrong_StrLen_Parameter;
    return Give(parser, TccEInteger{TextOf(arguments.Items[0]).size()});
}

TccErrorKind OpStrPos(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [sub, t] = arguments.Items;
    if (!sub.Is<TccEString>() || !t.Is<TccEString>()) return K::Error_Wrong_STRPOS_Parameter;
    if (TextOf(sub).isEmpty()) return Give(parser, TccEInteger{0});
    return Give(parser, TccEInteger{AsciiUpperCase(TextOf(t)).indexOf(AsciiUpperCase(TextOf(sub))) + 1});
}

TccErrorKind OpInsertStr(TMathParser& parser) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, piece, p] = arguments.Items;
    if (!t.Is<TccEString>() || !piece.Is<TccEString>() || !p.Is<TccEInteger>())
        return K::Error_Wrong_INSERTSTR_Parameter;
    if (TextOf(t).size() + TextOf(piece).size() > MAX_STRING) return K::Error_String_Too_Long;
    const qint64 at = IntegerOf(p);
    if (at < 1 || at > TextOf(t).size() + 1) return K::Error_Wrong_INSERTSTR_Parameter;
    return Give(parser, TccEString{QString(TextOf(t)).insert(at - 1, TextOf(piece))});
}

TccErrorKind OpSubStr(TMathParser& parser) {
    return TextRange(parser, K::Error_Wrong_SubStr_Parameter,
                     [](const QString& t, qint64 from, qint64 count) { return t.mid(from, count); });
}

TccErrorKind OpDeleteStr(TMathParser& parser) {
    return TextRange(
        parser, K::Error_Wrong_DeleteStr_Parameter,
        [](const QString& t, qint64 from, qint64 count) { return QString(t).remove(from, count); });
}

// Runs the text as a formula on the same variables; a text that fails gives nothing.
TccErrorKind OpParseStr(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is<TccEString>()) return K::Error_Wrong_Parse_Parameter;
    const QString formula = TrimBlanks(TextOf(arguments.Items[0]));
    if (formula.isEmpty()) return K::Error_Wrong_Parse_Parameter;
    auto nested = parser.CreateNestedParser(formula.size());
    if (!nested) return K::Error_Wrong_Parse_Parameter;
    nested->SetFormula(formula);
    if (nested->Evaluate() && nested->Result()) parser.InsertElement(K::Error_None, *nested->Result());
    return K::Error_None;
}

TccErrorKind OpMakeStr(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    const auto x = TakeAnyOperand(parser, kind);
    if (kind != K::Error_None) return kind;
    if (!x->IsValue() && !x->Is<TccEError>()) return K::Error_Wrong_Str_Parameter;
    return Give(parser, TccEString{ElementText(*x)});
}

TccErrorKind OpAssign(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    parser.MarkReEvaluate();
    const auto& [target, value] = arguments.Items;
    const int index = target.VarIndex();
    if (index >= 0 && index < parser.Variables().Count())
        return AssignTo(parser.Variables().At(index).Value, value) ? K::Error_None
                                                                   : K::Error_Assingment_Not_Valid;
    return target.IsValue() ? K::Error_None : K::Error_Assingment_Not_Valid;
}

TccErrorKind OpEnd(TMathParser& parser) {
    return TakeArguments<1>(parser).Kind;
}

TccErrorKind OpDefFloat(TMathParser& parser) {
    return Declare(parser, TccEFloat{0});
}

TccErrorKind OpDefInteger(TMathParser& parser) {
    return Declare(parser, TccEInteger{0});
}

TccErrorKind OpDefBoolean(TMathParser& parser) {
    return Declare(parser, TccEBoolean{false});
}

TccErrorKind OpDefString(TMathParser& parser) {
    return Declare(parser, TccEString{});
}
