#include "Corvelan.Fixed.h"

#include "Corvelan.Exceptions.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 Int128;

constexpr int MaxScale = 18;
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();

[[noreturn]] void Overflow() {
    throw Exception(QStringLiteral("Numeric overflow: the value is out of range"));
}

[[noreturn]] __attribute__((noinline)) void InvalidScale(int scale) {
    throw Exception(QStringLiteral("Invalid number of decimals: %1").arg(scale));
}

void CheckScale(int scale) {
    if (scale < 0 || scale > MaxScale) [[unlikely]]
        InvalidScale(scale);
}

qint64 Narrow(Int128 value) {
    if (value > Int64Max || value < Int64Min) Overflow();
    return static_cast<qint64>(value);
}

// n / d (d > 0) rounded to nearest, ties to even, with an exact remainder test; twice the
// remainder must fit in T.
template <class T> T HalfEvenQuotient(T n, T d) {
    T q = n / d;
    const T r = n % d;
    const T twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && (q % 2) != 0)) q += n < 0 ? -1 : 1;
    return q;
}

Int128 DivideHalfEven(Int128 n, Int128 d) {
    return HalfEvenQuotient(n, d);
}

// n / d (d > 0) rounded to nearest, ties away from zero, with an exact remainder test; twice
// the remainder must fit in T.
template <class T> T HalfAwayQuotient(T n, T d) {
    T q = n / d;
    const T r = n % d;
    if ((r < 0 ? -r : r) * 2 >= d) q += n < 0 ? -1 : 1;
    return q;
}

// n / d as a fixed-point value, rounded half to even; d may be negative.
TFixed FixedQuotient(Int128 n, qint64 d) {
    if (d == 0) throw Exception(QStringLiteral("Division by zero"));
    return TFixed::FromRaw(Narrow(d < 0 ? DivideHalfEven(-n, -Int128(d)) : DivideHalfEven(n, d)));
}

[[noreturn]] void NotANumber(QStringView text) {
    throw Exception(QStringLiteral("'%1' is not a valid number").arg(text.toString()));
}

// Sign, digits and decimal exponent of a decimal text: value = digits x 10^exponent.
struct TDecimalParts {
    bool Negative = false;
    QString Digits;
    int Exponent = 0;
};

int ReadExponent(QStringView text, qsizetype& i) {
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    const qsizetype start = i;
    int exponent = 0;
    for (; i < text.size() && text[i].isDigit(); ++i)
        exponent = std::min(exponent * 10 + text[i].digitValue(), 100000);
    if (i == start) return std::numeric_limits<int>::min();
    return negative ? -exponent : exponent;
}

TDecimalParts SplitDecimal(QStringView text) {
    const QStringView s = text.trimmed();
    TDecimalParts parts;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) parts.Negative = s[i++] == u'-';
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= u'0' && s[i] <= u'9') {
            parts.Digits.append(s[i]);
            if (point) --parts.Exponent;
        } else if (s[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (parts.Digits.isEmpty()) NotANumber(text);
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        const int exponent = ReadExponent(s, ++i);
        if (exponent == std::numeric_limits<int>::min()) NotANumber(text);
        parts.Exponent += exponent;
    }
    if (i != s.size()) NotANumber(text);
    return parts;
}

// Rounds the digit text to its first `keep` digits, half to even.
Int128 KeepDigits(const QString& digits, qsizetype keep) {
    Int128 value = 0;
    for (qsizetype i = 0; i < keep; ++i) {
        value = value * 10 + digits[i].digitValue();
        if (value > Int128(Int64Max) + 1) Overflow();
    }
    if (keep < 0 || keep >= digits.size()) return value;
    const int first = digits[keep].digitValue();
    bool restNonZero = false;
    for (qsizetype i = keep + 1; i < digits.size() && !restNonZero; ++i)
        restNonZero = digits[i] != u'0';
    if (first > 5 || (first == 5 && (restNonZero || value % 2 != 0))) ++value;
    return value;
}

} // namespace

namespace ScaledDecimal {

qint64 PowerOfTen(int exponent) {
    static constexpr auto powers = [] {
        std::array<qint64, MaxScale + 1> all{};
        all[0] = 1;
        for (size_t i = 1; i < all.size(); ++i)
            all[i] = all[i - 1] * 10;
        return all;
    }();
    CheckScale(exponent);
    return powers[static_cast<size_t>(exponent)];
}

// Plain text ("-12.345", no more decimals than the scale and at most 18 digits once scaled)
// read without a copy of its digits: lists read two such values per row.
static bool ParsePlain(QStringView text, int scale, qint64& value) {
    qsizetype i = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    const qsizetype first = i;
    qint64 magnitude = 0;
    int integer = 0;
    int decimals = -1; // no point yet
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && decimals < 0 && integer > 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9') return false;
        // Counted before it is taken in: 18 digits fit, a 19th could overflow.
        decimals < 0 ? ++integer : ++decimals;
        if (integer + std::max(decimals, 0) > 18) return false;
        magnitude = magnitude * 10 + (c - u'0');
    }
    if (i == first || decimals == 0 || decimals > scale || integer + scale > 18) return false;
    for (int k = std::max(decimals, 0); k < scale; ++k)
        magnitude *= 10;
    value = first > 0 ? -magnitude : magnitude;
    return true;
}

qint64 Parse(QStringView text, int scale) {
    CheckScale(scale);
    if (qint64 value = 0; ParsePlain(text, scale, value)) return value;
    TDecimalParts parts = SplitDecimal(text);
    while (parts.Digits.size() > 1 && parts.Digits.startsWith(u'0'))
        parts.Digits.remove(0, 1);
    const int shift = parts.Exponent + scale;
    Int128 magnitude;
    if (shift >= 0) {
        if (parts.Digits == u"0") return 0;
        if (parts.Digits.size() + shift > 19) Overflow();
        magnitude = KeepDigits(parts.Digits, parts.Digits.size());
        for (int i = 0; i < shift; ++i)
            magnitude *= 10;
    } else {
        const qsizetype keep = parts.Digits.size() + shift;
        magnitude = keep < 0 ? 0 : KeepDigits(parts.Digits, keep);
    }
    return Narrow(parts.Negative ? -magnitude : magnitude);
}

QString Format(qint64 value, int scale) {
    CheckScale(scale);
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    if (digits.size() <= scale) digits.prepend(QString(scale - digits.size() + 1, u'0'));
    if (scale > 0) digits.insert(digits.size() - scale, u'.');
    if (negative) digits.prepend(u'-');
    return digits;
}

QString FormatTrimmed(qint64 value, int scale) {
    QString text = Format(value, scale);
    if (scale == 0) return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

qint64 Rescale(qint64 value, int fromScale, int toScale) {
    CheckScale(fromScale);
    CheckScale(toScale);
    if (toScale == fromScale) return value;
    if (toScale > fromScale) {
        qint64 result;
        if (__builtin_mul_overflow(value, PowerOfTen(toScale - fromScale), &result)) Overflow();
        return result;
    }
    // In 64 bits: the divisor is at most 10^18, so twice the remainder fits.
    return HalfEvenQuotient<qint64>(value, PowerOfTen(fromScale - toScale));
}

qint64 RescaleShown(qint64 value, int fromScale, int toScale) {
    if (toScale >= fromScale) return Rescale(value, fromScale, toScale);
    CheckScale(fromScale);
    CheckScale(toScale);
    return HalfAwayQuotient<qint64>(value, PowerOfTen(fromScale - toScale));
}

qint64 RoundHalfEven(double value) {
    // Exact and independent of the floating-point rounding mode.
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) Overflow();
    return static_cast<qint64>(rounded);
}

} // namespace ScaledDecimal

TFixed TFixed::FromInteger(qint64 value) {
    return FromRaw(Narrow(Int128(value) * Factor));
}

TFixed TFixed::FromDouble(double value) {
    if (!std::isfinite(value)) Overflow();
    return Parse(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

TFixed TFixed::FromScaled(qint64 value, int scale) {
    return FromRaw(ScaledDecimal::Rescale(value, scale, Scale));
}

TFixed TFixed::Parse(QStringView text) {
    return FromRaw(ScaledDecimal::Parse(text, Scale));
}

qint64 TFixed::ToScaled(int scale) const {
    return ScaledDecimal::Rescale(FRaw, Scale, scale);
}

QString TFixed::ToString() const {
    return ScaledDecimal::Format(FRaw, Scale);
}

TFixed FixedSum(TFixed a, TFixed b) {
    qint64 result;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &result)) Overflow();
    return TFixed::FromRaw(result);
}

TFixed FixedDifference(TFixed a, TFixed b) {
    qint64 result;
    if (__builtin_sub_overflow(a.Raw(), b.Raw(), &result)) Overflow();
    return TFixed::FromRaw(result);
}

TFixed FixedProduct(TFixed a, TFixed b) {
    return TFixed::FromRaw(Narrow(DivideHalfEven(Int128(a.Raw()) * b.Raw(), TFixed::Factor)));
}

TFixed PercentageAmount(TFixed amount, TFixed percentage) {
    return TFixed::FromRaw(Narrow(DivideHalfEven(FixedProduct(amount, percentage).Raw(), 100)));
}

TFixed AmountLessPercentage(TFixed amount, TFixed percentage) {
    const Int128 product = FixedProduct(amount, percentage).Raw();
    return TFixed::FromRaw(Narrow(DivideHalfEven(Int128(amount.Raw()) * 100 - product, 100)));
}

TFixed RatioPercentage(TFixed part, TFixed whole) {
    return FixedQuotient(Int128(part.Raw()) * 1000000, whole.Raw());
}

TFixed UnitDivision(TFixed amount, TFixed quantity) {
    return FixedQuotient(Int128(amount.Raw()) * TFixed::Factor, quantity.Raw());
}

TFixed RoundToCents(TFixed amount) {
    return TFixed::FromRaw(Narrow(Int128(ScaledDecimal::RescaleShown(amount.Raw(), TFixed::Scale, 2)) * 100));
}

TFixed RoundToCentsThroughDouble(TFixed amount) {
    constexpr double Exact = 4503599627370496.0; // 2^52: from here on a double holds no fraction
    double cents = (static_cast<double>(amount.Raw()) / 10000.0) * 100.0;
    if (std::fabs(cents) < Exact) cents = static_cast<double>(ScaledDecimal::RoundHalfEven(cents));
    return TFixed::FromRaw(ScaledDecimal::RoundHalfEven(cents * 0.01 * 10000.0));
}

TFixed InvertSign(TFixed a) {
    // Exact negation: going through a double would lose digits above 2^53.
    if (a.Raw() == Int64Min) Overflow();
    return TFixed::FromRaw(-a.Raw());
}
