#include "ScriptCurrency.h"

#include <cmath>
#include <limits>

namespace ScriptCurrency {

namespace {

__extension__ typedef __int128 TWide;

constexpr double TwoPow63 = 9223372036854775808.0;

std::optional<qint64> Narrow(TWide value) {
    if (value > TWide(std::numeric_limits<qint64>::max()) ||
        value < TWide(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return static_cast<qint64>(value);
}

// Quotient of value / divisor rounded half to even (divisor > 0).
TWide DivideHalfEven(TWide value, TWide divisor) {
    TWide quotient = value / divisor;
    TWide remainder = value % divisor;
    TWide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += value < 0 ? -1 : 1;
    return quotient;
}

double RoundHalfEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    return floor;
}

} // namespace

std::optional<qint64> FromDouble(double value) {
    double scaled = RoundHalfEven(value * double(TScriptCurrency::Scale));
    if (!std::isfinite(scaled) || scaled >= TwoPow63 || scaled < -TwoPow63) return std::nullopt;
    return static_cast<qint64>(scaled);
}

std::optional<qint64> FromInteger(qint64 value) {
    return Narrow(TWide(value) * TScriptCurrency::Scale);
}

double ToDouble(qint64 scaled) {
    return double(scaled) / double(TScriptCurrency::Scale);
}

std::optional<qint64> Add(qint64 a, qint64 b) {
    return Narrow(TWide(a) + b);
}

std::optional<qint64> Subtract(qint64 a, qint64 b) {
    return Narrow(TWide(a) - b);
}

std::optional<qint64> Multiply(qint64 a, qint64 b) {
    return Narrow(DivideHalfEven(TWide(a) * b, TScriptCurrency::Scale));
}

qint64 Round(qint64 scaled) {
    return static_cast<qint64>(DivideHalfEven(scaled, TScriptCurrency::Scale));
}

qint64 Trunc(qint64 scaled) {
    return scaled / TScriptCurrency::Scale;
}

QString ToText(qint64 scaled) {
    const bool negative = scaled < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(scaled) : quint64(scaled);
    QString text = QString::number(magnitude / TScriptCurrency::Scale);
    quint64 fraction = magnitude % TScriptCurrency::Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace ScriptCurrency
