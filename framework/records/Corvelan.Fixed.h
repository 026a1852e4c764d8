#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>

// Amounts, prices, quantities and percentages: a 64-bit integer holding the value
// times 10^4. Text conversions are exact (no double on the way); rounding is half
// to even; a result outside the 64-bit range raises Exception, it never wraps.
class TFixed {
public:
    static constexpr int Scale = 4;
    static constexpr qint64 Factor = 10000;

    constexpr TFixed() = default;
    static constexpr TFixed FromRaw(qint64 raw) {
        TFixed value;
        value.FRaw = raw;
        return value;
    }
    static TFixed FromInteger(qint64 value);
    // Through the shortest text of the double, so 0.1 is exactly 0.1000.
    static TFixed FromDouble(double value);
    // A value held with `scale` decimals (3, 7, 8 ...), rounded half to even.
    static TFixed FromScaled(qint64 value, int scale);
    // "-1234.5", "+0.00015", "1e3"; more than four decimals are rounded half to even.
    static TFixed Parse(QStringView text);

    constexpr qint64 Raw() const { return FRaw; }
    // The value with `scale` decimals, rounded half to even when `scale` < 4.
    qint64 ToScaled(int scale) const;
    double ToDouble() const { return static_cast<double>(FRaw) / Factor; }
    // Exact text with four decimals, "37.5000".
    QString ToString() const;
    constexpr bool IsZero() const { return FRaw == 0; }

    friend constexpr bool operator==(TFixed, TFixed) = default;
    friend constexpr auto operator<=>(TFixed, TFixed) = default;

private:
    qint64 FRaw = 0;
};

Q_DECLARE_METATYPE(TFixed)

// The arithmetic of the document totals, one function per rule; A and B are the
// scaled integers of the operands. Every division is exact with the tie decided
// half to even; a double would miss some ties (9999.905 is 9999.90499... there).
// a + b and a - b, exact.
TFixed FixedSum(TFixed a, TFixed b);
TFixed FixedDifference(TFixed a, TFixed b);
// A x B / 10^4 through 128 bits, rounded half to even with an exact tie test.
TFixed FixedProduct(TFixed a, TFixed b);
// a x p / 100: the fixed-point product Q, then Q / 100 rounded.
TFixed PercentageAmount(TFixed amount, TFixed percentage);
// a - a x p / 100: the fixed-point product Q, then (100 A - Q) / 100 rounded once.
TFixed AmountLessPercentage(TFixed amount, TFixed percentage);
// a / b x 100: A x 10^6 / B rounded. Exact, as every division here: 613.0016 of 1280 is
// 47.8908, a tie to even, where doubles would give 47.8907.
TFixed RatioPercentage(TFixed part, TFixed whole);
// a / q: A x 10^4 / Q rounded, the quantity exact too.
TFixed UnitDivision(TFixed amount, TFixed quantity);
// The value to the cent as a shown value rounds: half away from zero on the exact value,
// 4409.385 -> 4409.39, -0.015 -> -0.02. A working value goes to the cent through its
// column first (FigureCents, Corvelan.FixedCents.h).
TFixed RoundToCents(TFixed amount);
// The running gross of a sales order, in the steps of double arithmetic: v = A / 10^4,
// v x 100 rounded half to even (left as it is from 2^52 on), x 0.01, x 10^4 rounded.
// 290.225 -> 290.23 (v x 100 is 29022.500000000004), 0.025 -> 0.02, 1.005 -> 1.00.
TFixed RoundToCentsThroughDouble(TFixed amount);
// -a.
TFixed InvertSign(TFixed a);

// Decimals held as an integer with a given number of decimals (0 to 18); the
// record fields keep amounts, prices and dimensions this way.
namespace ScaledDecimal {

// Exact parse; digits beyond `scale` are rounded half to even.
qint64 Parse(QStringView text, int scale);
// Exactly `scale` decimals: Format(12345, 3) is "12.345".
QString Format(qint64 value, int scale);
// Trailing zeros and a bare point dropped: "37.5", "12".
QString FormatTrimmed(qint64 value, int scale);
// Exact when growing the scale; half to even when reducing it, as a column keeps a value.
qint64 Rescale(qint64 value, int fromScale, int toScale);
// Exact when growing the scale; half away from zero when reducing it, as a value is shown
// and printed.
qint64 RescaleShown(qint64 value, int fromScale, int toScale);
// Nearest whole number, ties to even; Exception outside the 64-bit range.
qint64 RoundHalfEven(double value);
qint64 PowerOfTen(int exponent);

} // namespace ScaledDecimal

inline TFixed operator+(TFixed a, TFixed b) {
    return FixedSum(a, b);
}
inline TFixed operator-(TFixed a, TFixed b) {
    return FixedDifference(a, b);
}
inline TFixed operator-(TFixed a) {
    return InvertSign(a);
}
