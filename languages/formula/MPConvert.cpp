#include "MPConvert.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int SignificantDigits = 15;
constexpr double TwoPow63 = 9223372036854775808.0;

std::string TrimmedUtf8(const QString& text) {
    return text.trimmed().toStdString();
}

// Where the digits of a signed number text begin; npos when no digit or point follows the
// sign (so "inf", "nan" and doubled signs are refused).
size_t DigitsStart(const std::string& text) {
    const size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const bool digits =
        at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.');
    return digits ? at : std::string::npos;
}

// The significant digits of a magnitude and the decimal exponent of the first one.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

// |value| through to_chars in scientific notation: with `precision` digits after the
// first, or without it the shortest digits that read back to the same double.
TDecimal ToDecimal(double value, std::optional<int> precision = std::nullopt) {
    char buffer[64];
    const auto result = precision ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                  std::chars_format::scientific, *precision)
                                  : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                  std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    TDecimal decimal;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') decimal.Digits += text[i];
    decimal.Exponent = std::stoi(text.substr(e + 1));
    return decimal;
}

// Every digit of |value|, the smallest integer included.
TDecimal ToDecimal(qint64 value) {
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    TDecimal decimal{std::to_string(magnitude), 0};
    decimal.Exponent = static_cast<int>(decimal.Digits.size()) - 1;
    return decimal;
}

// Rounds half away from zero so that `kept` digits remain; a carry adds a leading digit.
void RoundDigits(TDecimal& decimal, int kept) {
    if (kept >= static_cast<int>(decimal.Digits.size())) return;
    if (kept < 0) {
        decimal.Digits = "0";
        return;
    }
    const bool up = decimal.Digits[static_cast<size_t>(kept)] >= '5';
    decimal.Digits.resize(static_cast<size_t>(kept));
    if (up) {
        int i = kept - 1;
        while (i >= 0 && decimal.Digits[static_cast<size_t>(i)] == '9')
            decimal.Digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++decimal.Digits[static_cast<size_t>(i)];
        else {
            decimal.Digits.insert(decimal.Digits.begin(), '1');
            ++decimal.Exponent;
        }
    }
    if (decimal.Digits.empty()) decimal.Digits = "0";
}

QString NonFiniteText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString WithoutTrailingZeros(QString digits) {
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

struct TPattern {
    QString Prefix;
    QString Suffix;
    int IntegerMinimum = 0;
    int FractionMinimum = 0;
    int FractionMaximum = 0;
    bool Groups = false;
};

bool IsPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

TPattern ParsePattern(const QString& pattern) {
    TPattern parsed;
    qsizetype first = 0;
    while (first < pattern.size() && !IsPlaceholder(pattern[first]) && pattern[first] != u'.')
        ++first;
    qsizetype last = pattern.size();
    while (last > first && !IsPlaceholder(pattern[last - 1]) && pattern[last - 1] != u'.')
        --last;
    parsed.Prefix = pattern.left(first);
    parsed.Suffix = pattern.mid(last);
    bool inFraction = false;
    bool zeroSeen = false;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = pattern[i];
        if (c == u'.') {
            inFraction = true;
        } else if (c == u',') {
            parsed.Groups = parsed.Groups || !inFraction;
        } else if (inFraction && IsPlaceholder(c)) {
            ++parsed.FractionMaximum;
            if (c == u'0') parsed.FractionMinimum = parsed.FractionMaximum;
        } else if (IsPlaceholder(c)) {
            zeroSeen = zeroSeen || c == u'0';
            if (zeroSeen) ++parsed.IntegerMinimum;
        }
    }
    return parsed;
}

QString GroupThousands(const QString& digits) {
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += u',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

bool TextToFloat(const QString& text, double& value) {
    const std::string plain = TrimmedUtf8(text);
    const size_t at = DigitsStart(plain);
    if (at == std::string::npos) return false;
    double magnitude = 0;
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data() + at, end, magnitude);
    if (result.ec != std::errc() || result.ptr != end) return false;
    value = plain[0] == '-' ? -magnitude : magnitude;
    return true;
}

bool TextToInteger(const QString& text, qint64& value) {
    const std::string plain = TrimmedUtf8(text);
    const size_t at = DigitsStart(plain);
    if (at == std::string::npos) return false;
    // from_chars reads the minus sign itself, not the plus sign
    const size_t from = plain[0] == '+' ? 1 : 0;
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data() + from, end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool DoubleToInt64(double value, qint64& result) {
    if (!std::isfinite(value)) return false;
    const double truncated = std::trunc(value);
    if (truncated < -TwoPow63 || truncated >= TwoPow63) return false;
    result = static_cast<qint64>(truncated);
    return true;
}

QString FloatToStrGeneral(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return QStringLiteral("0");
    const TDecimal decimal = ToDecimal(value, SignificantDigits - 1);
    const QString digits = WithoutTrailingZeros(QString::fromStdString(decimal.Digits));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int e = decimal.Exponent;
    if (e < -5 || e >= SignificantDigits) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1) mantissa += u'.' + digits.mid(1);
        return sign + mantissa + u'E' + QString::number(e);
    }
    if (e < 0) return sign + QStringLiteral("0.") + QString(-e - 1, u'0') + digits;
    const QString integerPart = digits.left(e + 1).leftJustified(e + 1, u'0');
    const QString fraction = digits.mid(e + 1);
    return sign + integerPart + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

namespace {

// The decimal digits of a number written after a parsed pattern.
QString FormatDecimal(const TPattern& parsed, TDecimal decimal, bool negative) {
    RoundDigits(decimal, decimal.Exponent + 1 + parsed.FractionMaximum);
    const bool isZero = decimal.Digits.find_first_not_of('0') == std::string::npos;
    const QString digits = QString::fromStdString(decimal.Digits);
    const int integerCount = isZero ? 0 : decimal.Exponent + 1;

    QString integerPart =
        integerCount > 0 ? digits.left(integerCount).leftJustified(integerCount, u'0') : QString();
    if (integerPart.size() < parsed.IntegerMinimum)
        integerPart = integerPart.rightJustified(parsed.IntegerMinimum, u'0');
    if (parsed.Groups) integerPart = GroupThousands(integerPart);

    QString fraction;
    if (!isZero && parsed.FractionMaximum > 0) {
        const QString leadingZeros(qMax(0, -integerCount), u'0');
        fraction = (leadingZeros + digits.mid(qMax(0, integerCount))).left(parsed.FractionMaximum);
    }
    fraction = fraction.leftJustified(parsed.FractionMaximum, u'0');
    while (fraction.size() > parsed.FractionMinimum && fraction.endsWith(u'0'))
        fraction.chop(1);

    if (integerPart.isEmpty() && fraction.isEmpty()) return QString();
    const QString sign = negative && !isZero ? QStringLiteral("-") : QString();
    const QString point = fraction.isEmpty() ? QString() : QStringLiteral(".");
    return parsed.Prefix + sign + integerPart + point + fraction + parsed.Suffix;
}

} // namespace

QString FormatFloat(const QString& pattern, double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return FormatDecimal(ParsePattern(pattern), value == 0 ? TDecimal{"0", 0} : ToDecimal(value), value < 0);
}

QString FormatInteger(const QString& pattern, qint64 value) {
    return FormatDecimal(ParsePattern(pattern), ToDecimal(value), value < 0);
}
