#pragma once

#include "MPConvert.h"
#include "MPElements.h"

#include <cmath>
#include <compare>
#include <functional>
#include <limits>
#include <numbers>
#include <utility>

// What the operations do to plain values (no error values, no counters), shared by the
// general run of a formula and its numeric run. Each sets `result` and gives Error_None,
// or gives the error kind it met and leaves `result` alone. Inline: the numeric run
// builds its hot operations on them.
namespace FormulaValues {

using K = TccErrorKind;

// Unary and binary operations as the numeric run holds them.
using TUnary = TccErrorKind (*)(const TccValue& x, TccValue& result);
using TBinary = TccErrorKind (*)(const TccValue& a, const TccValue& b, TccValue& result);

// An operation as a type of its own, so that the templates taking it inline it (through a
// function pointer they could not).
template <auto Operation> struct TInlined {
    template <class... T> TccErrorKind operator()(T&&... arguments) const {
        return Operation(std::forward<T>(arguments)...);
    }
};

inline qint64 IntegerOf(const TccValue& value) {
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

inline TccErrorKind Set(TccValue& result, const TccValue& value) {
    result = value;
    return K::Error_None;
}

// A float that is not finite gives the operation's error.
inline TccErrorKind SetFloat(TccValue& result, double value, TccErrorKind wrong) {
    if (!std::isfinite(value)) return wrong;
    return Set(result, TccValue::OfFloat(value));
}

// A float turned into an integer; out of range or not finite gives the operation's error.
inline TccErrorKind SetTruncated(TccValue& result, double value, TccErrorKind wrong) {
    qint64 whole = 0;
    if (!DoubleToInt64(value, whole)) return wrong;
    return Set(result, TccValue::OfInteger(whole));
}

template <class IntOp, class FloatOp>
TccErrorKind CombineNumbers(const TccValue& a, const TccValue& b, TccValue& result, TccErrorKind wrong,
                            IntOp intOp, FloatOp floatOp) {
    if (!a.IsNumber() || !b.IsNumber()) return wrong;
    if (a.Is(TccKind::Integer) && b.Is(TccKind::Integer))
        return Set(result, TccValue::OfInteger(intOp(IntegerOf(a), IntegerOf(b))));
    return SetFloat(result, floatOp(a.NumberAsDouble(), b.NumberAsDouble()), wrong);
}

inline TccErrorKind AddNumbers(const TccValue& a, const TccValue& b, TccValue& result) {
    return CombineNumbers(a, b, result, K::Error_Wrong_Add_Operand, WrapAdd, std::plus<double>());
}

inline TccErrorKind SubstractNumbers(const TccValue& a, const TccValue& b, TccValue& result) {
    return CombineNumbers(a, b, result, K::Error_Wrong_Substract_Operand, WrapSubstract,
                          std::minus<double>());
}

inline TccErrorKind MultiplyNumbers(const TccValue& a, const TccValue& b, TccValue& result) {
    return CombineNumbers(a, b, result, K::Error_Wrong_Multiply_Operand, WrapMultiply,
                          std::multiplies<double>());
}

inline TccErrorKind DivideNumbers(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Divide_Operand;
    if (b.NumberAsDouble() == 0) return K::Error_Division_By_Zero;
    return SetFloat(result, a.NumberAsDouble() / b.NumberAsDouble(), K::Error_Wrong_Divide_Operand);
}

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline double IntPower(double base, qint64 exponent) {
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

inline double Power(double a, double b) {
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    if (a == 0) return NaN; // zero to a negative power
    if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) return IntPower(a, static_cast<qint64>(b));
    return std::exp(b * std::log(a)); // NaN for a negative base
}

inline TccErrorKind PowerOf(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Power_Operand;
    const double value = Power(a.NumberAsDouble(), b.NumberAsDouble());
    // a whole result beyond 64 bits stays the float it is
    qint64 whole = 0;
    if (std::trunc(value + 0.5) == value && DoubleToInt64(value, whole))
        return Set(result, TccValue::OfInteger(whole));
    return SetFloat(result, value, K::Error_Wrong_Power_Operand);
}

inline TccErrorKind SqrOf(const TccValue& x, TccValue& result) {
    if (!x.IsNumber() || x.NumberAsDouble() < 0) return K::Error_Wrong_Power_Operand;
    if (x.Is(TccKind::Integer))
        return Set(result, TccValue::OfInteger(WrapMultiply(IntegerOf(x), IntegerOf(x))));
    return SetFloat(result, x.NumberAsDouble() * x.NumberAsDouble(), K::Error_Wrong_Power_Operand);
}

inline TccErrorKind NegateOf(const TccValue& x, TccValue& result) {
    if (x.Is(TccKind::Integer)) return Set(result, TccValue::OfInteger(WrapNegate(IntegerOf(x))));
    if (x.Is(TccKind::Float)) return Set(result, TccValue::OfFloat(-x.NumberAsDouble()));
    return K::Error_Wrong_Negate_Operand;
}

inline TccErrorKind DivOf(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.Is(TccKind::Integer) || !b.Is(TccKind::Integer)) return K::Error_Wrong_Divide_Operand;
    if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
    // the smallest integer divided by -1 wraps like every other overflow
    if (IntegerOf(b) == -1) return Set(result, TccValue::OfInteger(WrapNegate(IntegerOf(a))));
    return Set(result, TccValue::OfInteger(IntegerOf(a) / IntegerOf(b)));
}

inline TccErrorKind ModOf(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.Is(TccKind::Integer) || !b.Is(TccKind::Integer)) return K::Error_Wrong_MOD_Operand;
    if (IntegerOf(b) == 0) return K::Error_Division_By_Zero;
    if (IntegerOf(b) == -1) return Set(result, TccValue::OfInteger(0));
    return Set(result, TccValue::OfInteger(IntegerOf(a) % IntegerOf(b)));
}

inline TccErrorKind TruncOf(const TccValue& x, TccValue& result) {
    if (x.Is(TccKind::Integer)) return Set(result, x);
    if (!x.Is(TccKind::Float)) return K::Error_Wrong_TRUNC_Operand;
    return SetTruncated(result, x.NumberAsDouble(), K::Error_Wrong_TRUNC_Operand);
}

inline TccErrorKind RoundOf(const TccValue& x, TccValue& result) {
    if (x.Is(TccKind::Integer)) return Set(result, x);
    if (!x.Is(TccKind::Float)) return K::Error_Wrong_ROUND_Operand;
    return SetTruncated(result, x.NumberAsDouble() + 0.5, K::Error_Wrong_ROUND_Operand);
}

inline TccErrorKind AbsOf(const TccValue& x, TccValue& result) {
    if (x.Is(TccKind::Integer))
        return Set(result, TccValue::OfInteger(IntegerOf(x) < 0 ? WrapNegate(IntegerOf(x)) : IntegerOf(x)));
    if (x.Is(TccKind::Float)) return Set(result, TccValue::OfFloat(std::fabs(x.NumberAsDouble())));
    return K::Error_Wrong_Absolute_Parameter;
}

// One number in, one float out; `function` gives NaN where x lies outside its domain.
template <TccErrorKind Wrong, double (*Function)(double)>
TccErrorKind FloatOf(const TccValue& x, TccValue& result) {
    if (!x.IsNumber()) return Wrong;
    return SetFloat(result, Function(x.NumberAsDouble()), Wrong);
}

inline double Exp(double x) {
    return std::exp(x);
}
inline double Ln(double x) {
    return x > 0 ? std::log(x) : NaN;
}
inline double Log(double x) {
    return x > 0 ? std::log(x) / std::log(10.0) : NaN;
}
inline double Frac(double x) {
    return x - std::trunc(x);
}
inline double Cos(double x) {
    return std::cos(x);
}
inline double Sin(double x) {
    return std::sin(x);
}
inline double Tan(double x) {
    const double cosine = std::cos(x);
    return cosine == 0 ? NaN : std::sin(x) / cosine;
}
inline double Sqrt(double x) {
    return x < 0 ? NaN : std::sqrt(x);
}
inline double Atan(double x) {
    return std::atan(x);
}
inline double Asin(double x) {
    if (x < -1 || x > 1) return NaN;
    if (x == 1 || x == -1) return x * std::numbers::pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}
inline double Acos(double x) {
    if (x < -1 || x > 1) return NaN;
    if (x == 0) return std::numbers::pi / 2;
    const double angle = std::atan(std::sqrt(1 - x * x) / x);
    return x < 0 ? angle + std::numbers::pi : angle;
}

inline TccErrorKind XRootOf(const TccValue& degree, const TccValue& radicand, TccValue& result) {
    if (!degree.IsNumber() || !radicand.IsNumber()) return K::Error_Wrong_XRoot_Operand;
    const double n = degree.NumberAsDouble();
    const double x = radicand.NumberAsDouble();
    const bool wholeOdd = std::trunc(n) == n && std::fmod(n, 2) != 0;
    if (n == 0 || (x < 0 && !wholeOdd)) return K::Error_Wrong_XRoot_Operand;
    if (x == 0) return Set(result, TccValue::OfFloat(0));
    const double root = std::exp(std::log(std::fabs(x)) / n);
    return SetFloat(result, x < 0 ? -root : root, K::Error_Wrong_XRoot_Operand);
}

// Texts or booleans, or numbers, compared; unordered where the kinds do not match.
enum class TCompare { Greater, Smaller, NotSame, Same, GreaterOrSame, SmallerOrSame };

inline std::partial_ordering NumberOrder(const TccValue& a, const TccValue& b) {
    if (a.Is(TccKind::Integer) && b.Is(TccKind::Integer)) return IntegerOf(a) <=> IntegerOf(b);
    return a.NumberAsDouble() <=> b.NumberAsDouble();
}

inline bool Holds(std::partial_ordering o, TCompare how) {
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

// Two numbers compared; any other pair is for the general comparison.
template <TCompare How> TccErrorKind CompareNumbers(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.IsNumber() || !b.IsNumber()) return K::Error_Wrong_Compare_Operand;
    return Set(result, TccValue::OfBoolean(Holds(NumberOrder(a, b), How)));
}

template <TccErrorKind Wrong, bool (*Logic)(bool, bool)>
TccErrorKind BooleansOf(const TccValue& a, const TccValue& b, TccValue& result) {
    if (!a.Is(TccKind::Boolean) || !b.Is(TccKind::Boolean)) return Wrong;
    return Set(result, TccValue::OfBoolean(Logic(a.Boolean, b.Boolean)));
}

inline bool Or(bool a, bool b) {
    return a || b;
}
inline bool Xor(bool a, bool b) {
    return a != b;
}
inline bool And(bool a, bool b) {
    return a && b;
}

// The sum of the arguments of a call with a variable number of them, added one by one
// from the last argument to the first.
struct TAggregate {
    double Sum = 0;
    int Count = 0;
    bool AllIntegers = true;
    TccErrorKind Kind = K::Error_None;
};

// A plain value as the next argument; `wrong` is set for one that is no number, unless
// it is Error_None (NELEM( counts anything).
inline void Aggregate(TAggregate& aggregate, const TccValue& argument, TccErrorKind wrong, bool squares) {
    if (!argument.IsNumber()) {
        if (wrong != K::Error_None) aggregate.Kind = wrong;
        return;
    }
    const double x = argument.NumberAsDouble();
    aggregate.Sum += squares ? x * x : x;
    aggregate.AllIntegers = aggregate.AllIntegers && argument.Is(TccKind::Integer);
}

inline TccErrorKind SumOf(const TAggregate& sum, TccValue& result) {
    if (sum.Kind != K::Error_None) return sum.Kind;
    if (sum.AllIntegers) return SetTruncated(result, sum.Sum, K::Error_Wrong_SUM_Operand);
    return SetFloat(result, sum.Sum, K::Error_Wrong_SUM_Operand);
}

inline TccErrorKind SqrSumOf(const TAggregate& sum, TccValue& result) {
    if (sum.Kind != K::Error_None) return sum.Kind;
    if (sum.AllIntegers) return SetTruncated(result, sum.Sum + 0.5, K::Error_Wrong_SqrSum_Operand);
    return SetFloat(result, sum.Sum, K::Error_Wrong_SqrSum_Operand);
}

inline TccErrorKind AvgOf(const TAggregate& sum, TccValue& result) {
    if (sum.Kind != K::Error_None) return sum.Kind;
    return SetFloat(result, sum.Sum / sum.Count, K::Error_Wrong_AVG_Operand);
}

inline TccErrorKind NelemOf(const TAggregate& count, TccValue& result) {
    if (count.Kind != K::Error_None) return count.Kind;
    return Set(result, TccValue::OfInteger(count.Count));
}

} // namespace FormulaValues
