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
    std::array<TccValue, N> Items;
    TccErrorKind Kind = K::Error_None; // what taking them set
    bool Complete = true;
};

template <size_t N> TArguments<N> TakeArguments(TMathParser& parser) {
    TArguments<N> arguments;
    for (size_t i = N; i-- > 0;) {
        if (!parser.ExtractElement(arguments.Items[i], arguments.Kind)) arguments.Complete = false;
    }
    return arguments;
}

TccErrorKind Give(TMathParser& parser, const TccValue& value) {
    parser.InsertElement(K::Error_None, value);
    return K::Error_None;
}

// Gives `result` when `kind` says that it was made.
TccErrorKind GiveIfMade(TMathParser& parser, TccErrorKind kind, const TccValue& result) {
    if (kind == K::Error_None) Give(parser, result);
    return kind;
}

// The result of an operation, for those that work on their operands in place.
TccErrorKind Set(TccValue& result, const TccValue& value) {
    result = value;
    return K::Error_None;
}

// A float that is not finite gives the operation's error.
TccErrorKind SetFloat(TccValue& result, double value, TccErrorKind wrong) {
    if (!std::isfinite(value)) return wrong;
    return Set(result, TccValue::OfFloat(value));
}

// A float turned into an integer; out of range or not finite gives the operation's error.
TccErrorKind SetTruncated(TccValue& result, double value, TccErrorKind wrong) {
    qint64 whole = 0;
    if (!DoubleToInt64(value, whole)) return wrong;
    return Set(result, TccValue::OfInteger(whole));
}

TccErrorKind GiveFloat(TMathParser& parser, double value, TccErrorKind wrong) {
    TccValue result;
    const TccErrorKind kind = SetFloat(result, value, wrong);
    return GiveIfMade(parser, kind, result);
}

TccErrorKind GiveTruncated(TMathParser& parser, double value, TccErrorKind wrong) {
    TccValue result;
    const TccErrorKind kind = SetTruncated(result, value, wrong);
    return GiveIfMade(parser, kind, result);
}

// How an operation meets an error value among its operands: it stops with the value's
// kind, or it receives the value and refuses it with its own kind.
enum class TErrorValues { Stop, Refused };

// The operands of OnOne and OnTwo that are no two plain values, taken one by one as
// ExtractElement says; kept out of line so that the usual case needs no stack frame.
template <size_t N, class Operation>
[[gnu::noinline]] TccErrorKind TakeAndRun(TMathParser& parser, Operation operation, TErrorValues errors) {
    auto arguments = TakeArguments<N>(parser);
    if (errors == TErrorValues::Stop ? arguments.Kind != K::Error_None : !arguments.Complete)
        return arguments.Kind;
    TccValue result;
    TccErrorKind kind = K::Error_None;
    if constexpr (N == 1)
        kind = operation(arguments.Items[0], result);
    else
        kind = operation(arguments.Items[0], arguments.Items[1], result);
    return GiveIfMade(parser, kind, result);
}

// Runs `operation(a, result)` on the top operand; a plain value is replaced in place.
template <class Operation>
TccErrorKind OnOne(TMathParser& parser, Operation operation, TErrorValues errors = TErrorValues::Stop) {
    if (TccValue* x = parser.Top(1); x && x->IsValue()) return operation(TccValue(*x), *x);
    return TakeAndRun<1>(parser, operation, errors);
}

// Runs `operation(a, b, result)` on the two top operands; two plain values are replaced
// by the result in place.
template <class Operation>
TccErrorKind OnTwo(TMathParser& parser, Operation operation, TErrorValues errors = TErrorValues::Stop) {
    if (TccValue* x = parser.Top(2); x && x[0].IsValue() && x[1].IsValue()) {
        const TccValue a = x[0];
        const TccValue b = x[1];
        parser.Drop();
        return operation(a, b, x[0]);
    }
    return TakeAndRun<2>(parser, operation, errors);
}

qint64 IntegerOf(const TccValue& value) {
    return value.Integer;
}

// Integer arithmetic wraps in 64 bits, done on unsigned values. Function objects, so
// that the operations built on them inline them.
constexpr auto WrapAdd = [](qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
};
constexpr auto WrapSubstract = [](qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
};
constexpr auto WrapMultiply = [](qint64 a, qint64 b) {
    return static_cast<qint64>(static_cast<quint64>(a) * static_cast<quint64>(b));
};
constexpr auto WrapNegate = [](qint64 a) { return static_cast<qint64>(0 - static_cast<quint64>(a)); };

template <class IntOp, class FloatOp>
TccErrorKind CombineNumbers(const TccValue& a, const TccValue& b, TccValue& result, TccErrorKind wrong,
                            IntOp intOp, FloatOp floatOp) {
    if (!a.IsNumber() || !b.IsNumber()) return wrong;
    if (a.Is(TccKind::Integer) && b.Is(TccKind::Integer))
        return Set(result, TccValue::OfInteger(intOp(IntegerOf(a), IntegerOf(b))));
    return SetFloat(result, floatOp(a.NumberAsDouble(), b.NumberAsDouble()), wrong);
}

template <class IntOp, class FloatOp>
TccErrorKind NumberOperation(TMathParser& parser, TccErrorKind wrong, IntOp intOp, FloatOp floatOp) {
    return OnTwo(parser, [=](const TccValue& a, const TccValue& b, TccValue& result) {
        return CombineNumbers(a, b, result, wrong, intOp, floatOp);
    });
}

// One number in, one float out; `function` gives NaN where x lies outside its domain.
template <class Function>
TccErrorKind FloatFunction(TMathParser& parser, TccErrorKind wrong, Function function) {
    return OnOne(parser, [=](const TccValue& x, TccValue& result) {
        if (!x.IsNumber()) return wrong;
        return SetFloat(result, function(x.NumberAsDouble()), wrong);
    });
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

std::partial_ordering NumberOrder(const TccValue& a, const TccValue& b) {
    if (a.Is(TccKind::Integer) && b.Is(TccKind::Integer)) return IntegerOf(a) <=> IntegerOf(b);
    return a.NumberAsDouble() <=> b.NumberAsDouble();
}

std::optional<std::partial_ordering> Order(const TMathParser& parser, const TccValue& a, const TccValue& b,
                                           TCompare how) {
    if (a.IsNumber() && b.IsNumber()) return NumberOrder(a, b);
    if (a.Is(TccKind::String) && b.Is(TccKind::String)) {
        const int c = how == TCompare::Smaller
                          ? parser.TextOf(a).compare(parser.TextOf(b))
                          : AsciiUpperCase(parser.TextOf(a)).compare(AsciiUpperCase(parser.TextOf(b)));
        return c <=> 0;
    }
    const bool equality = how == TCompare::Same || how == TCompare::NotSame;
    if (equality && a.Is(TccKind::Boolean) && b.Is(TccKind::Boolean)) return a.Boolean <=> b.Boolean;
    return std::nullopt;
}

bool Holds(std::partial_ordering o, TCompare how) {
    switch (how) {
    case TCompare::Greater:
        return o > 0;
    case TCompare::Smaller:
        return o < 0;
    case TCompare::NotSame:
        return o != 0;
    case TCompare::Same:
        return o == 0;
    case TCompare::GreaterOrSame:
        return o >= 0;
    case TCompare::SmallerOrSame:
        return o <= 0;
    }
    return false;
}

// Two numbers, the usual operands, are ordered without the general Order.
template <TCompare How> TccErrorKind Compare(TMathParser& parser) {
    const auto compare = [&parser](const TccValue& a, const TccValue& b, TccValue& result) {
        const auto order = a.IsNumber() && b.IsNumber() ? NumberOrder(a, b) : Order(parser, a, b, How);
        if (!order) return K::Error_Wrong_Compare_Operand;
        return Set(result, TccValue::OfBoolean(Holds(*order, How)));
    };
    return OnTwo(parser, compare, TErrorValues::Refused);
}

template <class Logic> TccErrorKind BooleanOperation(TMathParser& parser, TccErrorKind wrong, Logic logic) {
    return OnTwo(parser, [=](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.Is(TccKind::Boolean) || !b.Is(TccKind::Boolean)) return wrong;
        return Set(result, TccValue::OfBoolean(logic(a.Boolean, b.Boolean)));
    });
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
    TccValue counter;
    if (!parser.ExtractElement(counter, aggregate.Kind) || !counter.Is(TccKind::Counter)) {
        aggregate.Kind = K::Error_List_Error_During_Evaluation;
        return aggregate;
    }
    aggregate.Count = counter.Counter;
    for (int i = 0; i < aggregate.Count; ++i) {
        TccValue argument;
        if (!parser.ExtractElement(argument, aggregate.Kind) || argument.Is(TccKind::Error))
            continue; // the kind is already set
        if (!argument.IsNumber()) {
            if (wrong != K::Error_None) aggregate.Kind = wrong;
            continue;
        }
        const double x = argument.NumberAsDouble();
        aggregate.Sum += squares ? x * x : x;
        aggregate.AllIntegers = aggregate.AllIntegers && argument.Is(TccKind::Integer);
    }
    return aggregate;
}

// Takes one operand; an error value counts as an operand, except for the errors that
// say the evaluation itself went wrong.
TccValue TakeAnyOperand(TMathParser& parser, TccErrorKind& kind) {
    TccValue value;
    parser.ExtractElement(value, kind);
    if (kind != K::Error_Memory && kind != K::Error_Major_Internal_Error &&
        kind != K::Error_List_Error_During_Evaluation)
        kind = K::Error_None;
    return value;
}

template <class Predicate> TccErrorKind KindTest(TMathParser& parser, Predicate predicate) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    return Give(parser, TccValue::OfBoolean(predicate(arguments.Items[0])));
}

template <class Change> TccErrorKind TextFunction(TMathParser& parser, TccErrorKind wrong, Change change) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is(TccKind::String)) return wrong;
    return Give(parser, parser.MakeText(change(parser.TextOf(arguments.Items[0]))));
}

// Text, start and count of SUBSTR( and DELETESTR(, checked against the text's bounds.
template <class Cut> TccErrorKind TextRange(TMathParser& parser, TccErrorKind wrong, Cut cut) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, s, n] = arguments.Items;
    if (!t.Is(TccKind::String) || !s.Is(TccKind::Integer) || !n.Is(TccKind::Integer)) return wrong;
    const qint64 length = parser.TextOf(t).size();
    const qint64 start = IntegerOf(s);
    const qint64 count = IntegerOf(n);
    if (start < 1 || start > length || count < 0 || count > length + 1 - start) return wrong;
    return Give(parser, parser.MakeText(cut(parser.TextOf(t), start - 1, count)));
}

TccErrorKind Declare(TMathParser& parser, TccKind kind) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Invalid_Variable_Name;
    const QString& name = parser.TextOf(arguments.Items[0]);
    if (IsBlank(name)) return K::Error_None;
    if (parser.Variables().IndexOf(AsciiUpperCase(name)) >= 0) return K::Error_Redeclared_Variable;
    if (kind == TccKind::Float) parser.SetVar(name, 0.0);
    if (kind == TccKind::Integer) parser.SetVar(name, qint64(0));
    if (kind == TccKind::Boolean) parser.SetVar(name, false);
    if (kind == TccKind::String) parser.SetVar(name, QString());
    return K::Error_None;
}

// A float variable also takes an integer; every other kind only its own.
bool AssignTo(const TMathParser& parser, TccElement& variable, const TccValue& value) {
    if (auto* number = variable.Get<TccEFloat>(); number && value.IsNumber()) {
        number->Value = value.NumberAsDouble();
        return true;
    }
    if (auto* number = variable.Get<TccEInteger>(); number && value.Is(TccKind::Integer)) {
        number->Value = value.Integer;
        return true;
    }
    if (auto* flag = variable.Get<TccEBoolean>(); flag && value.Is(TccKind::Boolean)) {
        flag->Value = value.Boolean;
        return true;
    }
    if (auto* text = variable.Get<TccEString>(); text && value.Is(TccKind::String)) {
        text->Value = parser.TextOf(value);
        return true;
    }
    return false;
}

QString ElementText(const TMathParser& parser, const TccValue& value) {
    switch (value.Kind) {
    case TccKind::Float:
        return FloatToStrGeneral(value.Float);
    case TccKind::Integer:
        return QString::number(value.Integer);
    case TccKind::Boolean:
        return value.Boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TccKind::String:
        return parser.TextOf(value);
    default:
        return TccEError::GetError(value.Error);
    }
}

} // namespace

TccErrorKind OpDummy(TMathParser&) {
    return K::Error_None;
}

TccErrorKind OpPower(TMathParser& parser) {
    return OnTwo(parser, [](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Power_Operand;
        const double value = Power(a.NumberAsDouble(), b.NumberAsDouble());
        // a whole result beyond 64 bits stays the float it is
        qint64 whole = 0;
        if (std::trunc(value + 0.5) == value && DoubleToInt64(value, whole))
            return Set(result, TccValue::OfInteger(whole));
        return SetFloat(result, value, K::Error_Wrong_Power_Operand);
    });
}

TccErrorKind OpSqr(TMathParser& parser) {
    return OnOne(parser, [](const TccValue& x, TccValue& result) {
        if (!x.IsNumber() || x.NumberAsDouble() < 0) return K::Error_Wrong_Power_Operand;
        if (x.Is(TccKind::Integer))
            return Set(result, TccValue::OfInteger(WrapMultiply(IntegerOf(x), IntegerOf(x))));
        return SetFloat(result, x.NumberAsDouble() * x.NumberAsDouble(), K::Error_Wrong_Power_Operand);
    });
}

TccErrorKind OpMultiply(TMathParser& parser) {
    return NumberOperation(parser, K::Error_Wrong_Multiply_Operand, WrapMultiply, std::multiplies<double>());
}

TccErrorKind OpDivide(TMathParser& parser) {
    return OnTwo(parser, [](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Divide_Operand;
        if (b.NumberAsDouble() == 0) return K::Error_Division_By_Zero;
        return SetFloat(result, a.NumberAsDouble() / b.NumberAsDouble(), K::Error_Wrong_Divide_Operand);
    });
}

TccErrorKind OpAdd(TMathParser& parser) {
    return OnTwo(parser, [&parser](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.Is(TccKind::String) || !b.Is(TccKind::String))
            return CombineNumbers(a, b, result, K::Error_Wrong_Add_Operand, WrapAdd, std::plus<double>());
        if (parser.TextOf(a).size() + parser.TextOf(b).size() > MAX_STRING) return K::Error_String_Too_Long;
        return Set(result, parser.MakeText(parser.TextOf(a) + parser.TextOf(b)));
    });
}

TccErrorKind OpSubstract(TMathParser& parser) {
    return NumberOperation(parser, K::Error_Wrong_Substract_Operand, WrapSubstract, std::minus<double>());
}

TccErrorKind OpNegate(TMathParser& parser) {
    return OnOne(parser, [](const TccValue& x, TccValue& result) {
        if (x.Is(TccKind::Integer)) return Set(result, TccValue::OfInteger(WrapNegate(IntegerOf(x))));
        if (x.Is(TccKind::Float)) return Set(result, TccValue::OfFloat(-x.NumberAsDouble()));
        return K::Error_Wrong_Negate_Operand;
    });
}

// Formed in 32 bits like the original product; once the product wraps to 0 it stays 0,
// so the loop ends there instead of running up to a huge argument.
TccErrorKind OpFac(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is(TccKind::Integer)) return K::Error_Wrong_Faculty_Operand;
    const qint32 n = static_cast<qint32>(static_cast<quint32>(IntegerOf(arguments.Items[0])));
    if (n < 1) return K::Error_Wrong_Faculty_Operand;
    quint32 product = 1;
    for (quint32 i = 2; i <= static_cast<quint32>(n) && product != 0; ++i)
        product *= i;
    return Give(parser, TccValue::OfInteger(static_cast<qint32>(product)));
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
    return Give(parser, TccValue::OfFloat(negative ? -a / (b + 1) : a / (b + 1)));
}

TccErrorKind OpDiv(TMathParser& parser) {
    return OnTwo(parser, [](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.Is(TccKind::Integer) || !b.Is(TccKind::Integer)) return K::Error_Wrong_Divide_Operand;
        if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
        // the smallest integer divided by -1 wraps like every other overflow
        if (IntegerOf(b) == -1) return Set(result, TccValue::OfInteger(WrapNegate(IntegerOf(a))));
        return Set(result, TccValue::OfInteger(IntegerOf(a) / IntegerOf(b)));
    });
}

TccErrorKind OpMod(TMathParser& parser) {
    return OnTwo(parser, [](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.Is(TccKind::Integer) || !b.Is(TccKind::Integer)) return K::Error_Wrong_MOD_Operand;
        if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
        if (IntegerOf(b) == -1) return Set(result, TccValue::OfInteger(0));
        return Set(result, TccValue::OfInteger(IntegerOf(a) % IntegerOf(b)));
    });
}

TccErrorKind OpTrunc(TMathParser& parser) {
    return OnOne(parser, [](const TccValue& x, TccValue& result) {
        if (x.Is(TccKind::Integer)) return Set(result, x);
        if (!x.Is(TccKind::Float)) return K::Error_Wrong_TRUNC_Operand;
        return SetTruncated(result, x.NumberAsDouble(), K::Error_Wrong_TRUNC_Operand);
    });
}

TccErrorKind OpRound(TMathParser& parser) {
    return OnOne(parser, [](const TccValue& x, TccValue& result) {
        if (x.Is(TccKind::Integer)) return Set(result, x);
        if (!x.Is(TccKind::Float)) return K::Error_Wrong_ROUND_Operand;
        return SetTruncated(result, x.NumberAsDouble() + 0.5, K::Error_Wrong_ROUND_Operand);
    });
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
    return OnOne(parser, [](const TccValue& x, TccValue& result) {
        if (x.Is(TccKind::Integer))
            return Set(result,
                       TccValue::OfInteger(IntegerOf(x) < 0 ? WrapNegate(IntegerOf(x)) : IntegerOf(x)));
        if (x.Is(TccKind::Float)) return Set(result, TccValue::OfFloat(std::fabs(x.NumberAsDouble())));
        return K::Error_Wrong_Absolute_Parameter;
    });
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
    return OnTwo(parser, [](const TccValue& degree, const TccValue& radicand, TccValue& result) {
        if (!degree.IsNumber() || !radicand.IsNumber()) return K::Error_Wrong_XRoot_Operand;
        const double n = degree.NumberAsDouble();
        const double x = radicand.NumberAsDouble();
        const bool wholeOdd = std::trunc(n) == n && std::fmod(n, 2) != 0;
        if (n == 0 || (x < 0 && !wholeOdd)) return K::Error_Wrong_XRoot_Operand;
        if (x == 0) return Set(result, TccValue::OfFloat(0));
        const double root = std::exp(std::log(std::fabs(x)) / n);
        return SetFloat(result, x < 0 ? -root : root, K::Error_Wrong_XRoot_Operand);
    });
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
    return Give(parser, TccValue::OfInteger(count.Count));
}

TccErrorKind OpBT(TMathParser& parser) {
    return Compare<TCompare::Greater>(parser);
}

TccErrorKind OpST(TMathParser& parser) {
    return Compare<TCompare::Smaller>(parser);
}

TccErrorKind OpNotSame(TMathParser& parser) {
    return Compare<TCompare::NotSame>(parser);
}

TccErrorKind OpSame(TMathParser& parser) {
    return Compare<TCompare::Same>(parser);
}

TccErrorKind OpBTSame(TMathParser& parser) {
    return Compare<TCompare::GreaterOrSame>(parser);
}

TccErrorKind OpSTSame(TMathParser& parser) {
    return Compare<TCompare::SmallerOrSame>(parser);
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
    const TccValue& x = arguments.Items[0];
    if (!x.Is(TccKind::Boolean)) return K::Error_Wrong_NOT_Operand;
    return Give(parser, TccValue::OfBoolean(!x.Boolean));
}

// The two choices may be error values; a chosen error value is simply not given.
TccErrorKind OpIFTE(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    auto takeChoice = [&parser, &kind] {
        TccErrorKind own = K::Error_None;
        TccValue value;
        if (!parser.ExtractElement(value, own)) kind = own;
        return value;
    };
    const TccValue otherwise = takeChoice();
    const TccValue then = takeChoice();
    TccValue condition;
    parser.ExtractElement(condition, kind);
    if (kind != K::Error_None) return kind;
    if (!condition.Is(TccKind::Boolean)) return K::Error_Wrong_IFTE_Parameters;
    parser.InsertElement(K::Error_None, condition.Boolean ? then : otherwise);
    return K::Error_None;
}

TccErrorKind OpUpperCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_UpperCase_Operand, AsciiUpperCase);
}

TccErrorKind OpLowerCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_LowerCase_Operand, AsciiLowerCase);
}

TccErrorKind OpIsStr(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::String); });
}

TccErrorKind OpIsBoolean(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Boolean); });
}

TccErrorKind OpIsNumber(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.IsNumber(); });
}

TccErrorKind OpIsFloat(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Float); });
}

TccErrorKind OpIsInteger(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Integer); });
}

TccErrorKind OpIsError(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    const auto x = TakeAnyOperand(parser, kind);
    if (kind != K::Error_None) return kind;
    return Give(parser, TccValue::OfBoolean(x.Is(TccKind::Error)));
}

TccErrorKind OpStrLen(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Wrong_StrLen_Parameter;
    return Give(parser, TccValue::OfInteger(parser.TextOf(arguments.Items[0]).size()));
}

TccErrorKind OpStrPos(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [sub, t] = arguments.Items;
    if (!sub.Is(TccKind::String) || !t.Is(TccKind::String)) return K::Error_Wrong_STRPOS_Parameter;
    if (parser.TextOf(sub).isEmpty()) return Give(parser, TccValue::OfInteger(0));
    return Give(parser,
                TccValue::OfInteger(
                    AsciiUpperCase(parser.TextOf(t)).indexOf(AsciiUpperCase(parser.TextOf(sub))) + 1));
}

TccErrorKind OpInsertStr(TMathParser& parser) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, piece, p] = arguments.Items;
    if (!t.Is(TccKind::String) || !piece.Is(TccKind::String) || !p.Is(TccKind::Integer))
        return K::Error_Wrong_INSERTSTR_Parameter;
    if (parser.TextOf(t).size() + parser.TextOf(piece).size() > MAX_STRING) return K::Error_String_Too_Long;
    const qint64 at = IntegerOf(p);
    if (at < 1 || at > parser.TextOf(t).size() + 1) return K::Error_Wrong_INSERTSTR_Parameter;
    return Give(parser, parser.MakeText(QString(parser.TextOf(t)).insert(at - 1, parser.TextOf(piece))));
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
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Wrong_Parse_Parameter;
    const QString formula = TrimBlanks(parser.TextOf(arguments.Items[0]));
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
    if (!x.IsValue() && !x.Is(TccKind::Error)) return K::Error_Wrong_Str_Parameter;
    return Give(parser, parser.MakeText(ElementText(parser, x)));
}

TccErrorKind OpAssign(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    parser.MarkReEvaluate();
    const auto& [target, value] = arguments.Items;
    const int index = target.VarIndex;
    if (index >= 0 && index < parser.Variables().Count())
        return AssignTo(parser, parser.Variables().At(index).Value, value) ? K::Error_None
                                                                           : K::Error_Assingment_Not_Valid;
    return target.IsValue() ? K::Error_None : K::Error_Assingment_Not_Valid;
}

TccErrorKind OpEnd(TMathParser& parser) {
    return TakeArguments<1>(parser).Kind;
}

TccErrorKind OpDefFloat(TMathParser& parser) {
    return Declare(parser, TccKind::Float);
}

TccErrorKind OpDefInteger(TMathParser& parser) {
    return Declare(parser, TccKind::Integer);
}

TccErrorKind OpDefBoolean(TMathParser& parser) {
    return Declare(parser, TccKind::Boolean);
}

TccErrorKind OpDefString(TMathParser& parser) {
    return Declare(parser, TccKind::String);
}
