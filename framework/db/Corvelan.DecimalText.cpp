#include "Corvelan.DecimalText.h"

#include <algorithm>
#include <cmath>

namespace {

bool IncrementDigits(QString& digits) {
    for (qsizetype i = digits.length() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = QLatin1Char('0');
    }
    return true; // carried out of the leftmost digit
}

} // namespace

QString ScaledIntegerText(double value, int scale) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (scale < 0 || scale > 9 || !std::isfinite(value)) return {};
    const double scaled = value * powers[scale];
    const double units = std::nearbyint(scaled);
    // Beyond 15 digits, or with more decimals than the scale, the text is rounded instead.
    if (std::abs(units) >= 1e15 || std::abs(scaled - units) > 1e-3) return {};
    const qint64 whole = static_cast<qint64>(units);
    const QString digits =
        QString::number(whole < 0 ? -whole : whole).rightJustified(scale + 1, QLatin1Char('0'));
    QString text = whole < 0 ? QStringLiteral("-") : QString();
    text += digits.left(digits.size() - scale);
    if (scale > 0) text += QLatin1Char('.') + digits.right(scale);
    return text;
}

namespace {

// Whether the text already reads as the rounding writes it: an optional minus on a value
// that is not zero, the integer part without leading zeros, then exactly `scale` decimals.
// Most values a query reads are so.
bool IsRoundedDecimalText(const QString& text, int scale) {
    const qsizetype size = text.size();
    qsizetype at = size > 0 && text[0] == QLatin1Char('-') ? 1 : 0;
    const qsizetype integer = at;
    while (at < size && text[at].isDigit() && text[at].unicode() < 128)
        ++at;
    const qsizetype integerDigits = at - integer;
    if (integerDigits == 0 || (integerDigits > 1 && text[integer] == QLatin1Char('0'))) return false;
    if (scale > 0) {
        if (at >= size || text[at] != QLatin1Char('.')) return false;
        ++at;
    }
    const qsizetype fraction = at;
    while (at < size && text[at].isDigit() && text[at].unicode() < 128)
        ++at;
    if (at != size || at - fraction != scale) return false;
    if (integer == 0) return true;
    for (qsizetype i = integer; i < size; ++i)
        if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('.')) return true;
    return false; // a negative zero is written without its minus
}

} // namespace

QString RoundDecimalText(const QString& text, int scale) {
    if (IsRoundedDecimalText(text, scale)) return text;
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    int exponent = 0;
    const qsizetype e = s.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponent = s.mid(e + 1).toInt(&ok);
        if (!ok) return text;
        s.truncate(e);
    }
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    QString digits = dot < 0 ? s : s.left(dot) + s.mid(dot + 1);
    if (digits.isEmpty()) return text;
    for (const QChar c : digits)
        if (!c.isDigit()) return text;
    qsizetype intLength = (dot < 0 ? s.length() : dot) + exponent;
    if (intLength < 0) {
        digits.prepend(QString(-intLength, QLatin1Char('0')));
        intLength = 0;
    }
    if (intLength > digits.length()) digits.append(QString(intLength - digits.length(), QLatin1Char('0')));
    const qsizetype keep = intLength + scale;
    if (digits.length() < keep) digits.append(QString(keep - digits.length(), QLatin1Char('0')));
    const bool roundUp = digits.length() > keep && digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp && IncrementDigits(digits)) {
        digits.prepend(QLatin1Char('1'));
        ++intLength;
    }
    QString integer = digits.left(intLength);
    while (integer.length() > 1 && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer.isEmpty()) integer = QStringLiteral("0");
    const QString fraction = digits.mid(intLength);
    const bool isZero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    QString result = (negative && !isZero) ? QStringLiteral("-") : QString();
    result += integer;
    if (scale > 0) result += QLatin1Char('.') + fraction;
    return result;
}
