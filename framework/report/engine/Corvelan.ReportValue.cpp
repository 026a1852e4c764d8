#include "Corvelan.ReportValue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

TReportInt128 Pow10(int exponent) {
    TReportInt128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

const TReportInt128 One = Pow10(TReportDecimal::Scale);
constexpr int MaxDigits = 37;

[[noreturn]] void Overflow() {
    throw EReportError(QStringLiteral("A number of the report is too large"));
}

// q rounded half to even after dividing by `divisor` (> 0).
TReportInt128 DivideRounded(TReportInt128 dividend, TReportInt128 divisor) {
    TReportInt128 q = dividend / divisor;
    const TReportInt128 r = dividend % divisor;
    const TReportInt128 twice = (r < 0 ? -r : r) * 2;
    if (twice > divisor || (twice == divisor && q % 2 != 0)) q += dividend < 0 ? -1 : 1;
    return q;
}

// q rounded half away from zero after dividing by `divisor` (> 0).
TReportInt128 DivideRoundedAway(TReportInt128 dividend, TReportInt128 divisor) {
    TReportInt128 q = dividend / divisor;
    const TReportInt128 r = dividend % divisor;
    if ((r < 0 ? -r : r) * 2 >= divisor) q += dividend < 0 ? -1 : 1;
    return q;
}

QString Int128ToText(TReportInt128 value) {
    if (value == 0) return QStringLiteral("0");
    QString digits;
    while (value > 0) {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    }
    return digits;
}

QString GroupDigits(const QString& digits, QChar separator) {
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

bool IsPatternChar(QChar c) {
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

} // namespace

TReportDecimal TReportDecimal::FromInteger(qint64 value) {
    return TReportDecimal(TReportInt128(value) * One);
}

TReportDecimal TReportDecimal::FromDouble(double value) {
    if (!std::isfinite(value))
        throw EReportError(QStringLiteral("The number %1 cannot be shown in a report").arg(value));
    // Through the shortest text form, so 0.1 stays 0.1.
    if (const auto number = FromText(QString::number(value, 'g', QLocale::FloatingPointShortest)))
        return *number;
    Overflow();
}

std::optional<TReportDecimal> TReportDecimal::FromText(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    TReportInt128 mantissa = 0;
    int digits = 0, fraction = 0;
    bool seenPoint = false, any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c.isDigit()) {
            any = true;
            if (digits == 0 && c == u'0' && !seenPoint) continue;
            if (digits >= MaxDigits) return std::nullopt;
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            ++digits;
            if (seenPoint) ++fraction;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || exponent > MaxDigits || exponent < -MaxDigits) return std::nullopt;
        i = text.size();
    }
    if (i != text.size()) return std::nullopt;
    const int shift = Scale - fraction + exponent;
    if (shift >= 0) {
        if (digits + shift > MaxDigits) return std::nullopt;
        mantissa *= Pow10(shift);
    } else {
        mantissa = -shift > MaxDigits ? 0 : DivideRounded(mantissa, Pow10(-shift));
    }
    return TReportDecimal(negative ? -mantissa : mantissa);
}

TReportDecimal TReportDecimal::operator+(const TReportDecimal& other) const {
    TReportInt128 result;
    if (__builtin_add_overflow(FRaw, other.FRaw, &result)) Overflow();
    return TReportDecimal(result);
}

TReportDecimal TReportDecimal::operator-(const TReportDecimal& other) const {
    return *this + (-other);
}

TReportDecimal TReportDecimal::operator-() const {
    return TReportDecimal(-FRaw);
}

TReportDecimal TReportDecimal::operator*(const TReportDecimal& other) const {
    TReportInt128 product;
    if (!__builtin_mul_overflow(FRaw, other.FRaw, &product))
        return TReportDecimal(DivideRounded(product, One));
    // Split one factor so the intermediate stays in range.
    const TReportInt128 whole = FRaw / One, part = FRaw % One;
    TReportInt128 high, low;
    if (__builtin_mul_overflow(whole, other.FRaw, &high) || __builtin_mul_overflow(part, other.FRaw, &low))
        Overflow();
    return TReportDecimal(high) + TReportDecimal(DivideRounded(low, One));
}

TReportDecimal TReportDecimal::operator/(const TReportDecimal& other) const {
    if (other.FRaw == 0) throw EReportError(QStringLiteral("Division by zero in a report expression"));
    TReportInt128 scaled;
    if (__builtin_mul_overflow(FRaw, One, &scaled)) Overflow();
    const bool negative = (other.FRaw < 0);
    const TReportInt128 quotient = DivideRounded(scaled, negative ? -other.FRaw : other.FRaw);
    return TReportDecimal(negative ? -quotient : quotient);
}

TReportDecimal TReportDecimal::Rounded(int decimals) const {
    decimals = std::clamp(decimals, 0, Scale);
    const TReportInt128 factor = Pow10(Scale - decimals);
    return TReportDecimal(DivideRounded(FRaw, factor) * factor);
}

TReportDecimal TReportDecimal::RoundedShown(int decimals) const {
    decimals = std::clamp(decimals, 0, Scale);
    const TReportInt128 factor = Pow10(Scale - decimals);
    return TReportDecimal(DivideRoundedAway(FRaw, factor) * factor);
}

double TReportDecimal::ToDouble() const {
    return ToText().toDouble();
}

qint64 TReportDecimal::ToInteger() const {
    return qint64(FRaw / One);
}

void TReportDecimal::Digits(int decimals, QString& integerPart, QString& fractionPart) const {
    decimals = std::clamp(decimals, 0, Scale);
    TReportInt128 raw = Rounded(decimals).FRaw;
    if (raw < 0) raw = -raw;
    integerPart = Int128ToText(raw / One);
    fractionPart = Int128ToText(raw % One).rightJustified(Scale, u'0').left(decimals);
}

qint64 TReportDecimal::ToScaled(int& decimals) const {
    QString integer, fraction;
    Digits(Scale, integer, fraction);
    decimals = std::clamp(18 - int(integer.size()), 0, int(Scale));
    Rounded(decimals).Digits(decimals, integer, fraction);
    const qint64 digits = (integer + fraction).toLongLong();
    return IsNegative() ? -digits : digits;
}

QString TReportDecimal::ToText() const {
    QString integer, fraction;
    Digits(Scale, integer, fraction);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = FRaw < 0 ? QStringLiteral("-") + integer : integer;
    return fraction.isEmpty() ? text : text + u'.' + fraction;
}

TReportValue TReportValue::FromVariant(const QVariant& value, TReportFieldType type) {
    if (value.isNull() || !value.isValid()) return {};
    switch (type) {
    case TReportFieldType::Number: {
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return TReportDecimal::FromDouble(value.toDouble());
        const auto number = TReportDecimal::FromText(value.toString());
        if (!number) throw EReportError(QStringLiteral("\"%1\" is not a number").arg(value.toString()));
        return *number;
    }
    case TReportFieldType::Date:
        return value.toDate();
    case TReportFieldType::DateTime:
        return value.toDateTime();
    case TReportFieldType::Time:
        return value.toTime();
    case TReportFieldType::Boolean:
        return value.toBool();
    case TReportFieldType::Bytes:
        return value.toByteArray();
    case TReportFieldType::Text:
        break;
    }
    return value.toString();
}

TReportDecimal TReportValue::AsNumber() const {
    switch (Kind()) {
    case TKind::Number:
        return std::get<TReportDecimal>(FData);
    case TKind::Null:
        return {};
    case TKind::Boolean:
        return TReportDecimal::FromInteger(std::get<bool>(FData) ? 1 : 0);
    case TKind::Text:
        if (const auto number = TReportDecimal::FromText(std::get<QString>(FData))) return *number;
        break;
    default:
        break;
    }
    throw EReportError(QStringLiteral("\"%1\" is not a number").arg(DisplayText({})));
}

bool TReportValue::AsBoolean() const {
    switch (Kind()) {
    case TKind::Null:
        return false;
    case TKind::Boolean:
        return std::get<bool>(FData);
    case TKind::Number:
        return !std::get<TReportDecimal>(FData).IsZero();
    case TKind::Text:
        return !std::get<QString>(FData).isEmpty();
    default:
        return true;
    }
}

QDate TReportValue::AsDate() const {
    if (Kind() == TKind::Date) return std::get<QDate>(FData);
    return AsDateTime().date();
}

QDateTime TReportValue::AsDateTime() const {
    switch (Kind()) {
    case TKind::Date:
        return std::get<QDate>(FData).startOfDay();
    case TKind::DateTime:
        return std::get<QDateTime>(FData);
    case TKind::Time:
        return QDateTime(QDate(1899, 12, 30), std::get<QTime>(FData));
    case TKind::Text: {
        const QDateTime parsed = QDateTime::fromString(std::get<QString>(FData), Qt::ISODate);
        if (parsed.isValid()) return parsed;
        break;
    }
    case TKind::Null:
        return {};
    default:
        break;
    }
    throw EReportError(QStringLiteral("\"%1\" is not a date").arg(DisplayText({})));
}

QByteArray TReportValue::AsBytes() const {
    if (Kind() == TKind::Bytes) return std::get<QByteArray>(FData);
    if (Kind() == TKind::Text) return std::get<QString>(FData).toUtf8();
    return {};
}

void TReportFormatSettings::UseSeparatorsOf(const QLocale& locale) {
    if (locale.decimalPoint().size() == 1) DecimalSeparator = locale.decimalPoint().at(0);
    if (locale.groupSeparator().size() == 1) ThousandSeparator = locale.groupSeparator().at(0);
}

TNumberSeparators TReportFormatSettings::Separators() const {
    return {QString(DecimalSeparator), QString(ThousandSeparator), QStringLiteral("-")};
}

QString TReportValue::DisplayText(const TReportFormatSettings& formats) const {
    switch (Kind()) {
    case TKind::Null:
        return {};
    case TKind::Text:
        return std::get<QString>(FData);
    case TKind::Number: {
        QString text = std::get<TReportDecimal>(FData).ToText();
        return text.replace(u'.', formats.DecimalSeparator);
    }
    case TKind::Date:
        return std::get<QDate>(FData).toString(formats.DateFormat);
    case TKind::DateTime:
        return std::get<QDateTime>(FData).toString(formats.DateTimeFormat);
    case TKind::Time:
        return std::get<QTime>(FData).toString(formats.TimeFormat);
    case TKind::Boolean:
        return std::get<bool>(FData) ? QStringLiteral("True") : QStringLiteral("False");
    case TKind::Bytes: {
        // A long text kept in a BLOB column prints as its text; an image or other binary
        // content prints nothing.
        const QByteArray& bytes = std::get<QByteArray>(FData);
        return bytes.contains('\0') ? QString() : QString::fromUtf8(bytes);
    }
    }
    return {};
}

int TReportValue::Compare(const TReportValue& other) const {
    const auto sign = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    if (IsNull() || other.IsNull()) return sign(!IsNull(), !other.IsNull());
    if (IsText() && other.IsText())
        return sign(std::get<QString>(FData).compare(std::get<QString>(other.FData)), 0);
    if (IsNumber() || other.IsNumber()) return sign(AsNumber(), other.AsNumber());
    if (Kind() == TKind::Boolean && other.Kind() == TKind::Boolean)
        return sign(std::get<bool>(FData), std::get<bool>(other.FData));
    if (Kind() == TKind::Bytes || other.Kind() == TKind::Bytes)
        throw EReportError(QStringLiteral("Pictures cannot be compared"));
    return sign(AsDateTime(), other.AsDateTime());
}

bool TReportValue::Equals(const TReportValue& other) const {
    if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
    if (Kind() == TKind::Bytes && other.Kind() == TKind::Bytes)
        return std::get<QByteArray>(FData) == std::get<QByteArray>(other.FData);
    return Compare(other) == 0;
}

QString FormatReportNumber(const TReportDecimal& value, const QString& mask,
                           const TReportFormatSettings& formats) {
    qsizetype first = 0;
    while (first < mask.size() && !(mask[first] == u'#' || mask[first] == u'0' || mask[first] == u'.'))
        ++first;
    if (first == mask.size()) first = -1;
    if (first < 0) return value.ToText().replace(u'.', formats.DecimalSeparator);
    qsizetype last = first;
    for (qsizetype i = first; i < mask.size() && IsPatternChar(mask[i]); ++i)
        last = i;
    const QString pattern = mask.mid(first, last - first + 1);
    const qsizetype point = pattern.indexOf(u'.');
    const QString integerPattern = point < 0 ? pattern : pattern.left(point);
    const QString fractionPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const int minDecimals = int(fractionPattern.count(u'0'));
    const int maxDecimals = minDecimals + int(fractionPattern.count(u'#'));
    const int minIntegerDigits = int(integerPattern.count(u'0'));

    int scale = 0;
    const qint64 scaled = value.ToScaled(scale);
    const int decimals = std::min(maxDecimals, scale);
    const qint64 shown = ScaledDecimal::RescaleShown(scaled, scale, decimals);
    const QString digits = ScaledDecimal::Format(shown < 0 ? -shown : shown, decimals);
    QString integer = decimals > 0 ? digits.section(u'.', 0, 0) : digits;
    QString fraction = decimals > 0 ? digits.section(u'.', 1) : QString();
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (integer == QStringLiteral("0") && minIntegerDigits == 0) integer.clear();
    integer = integer.rightJustified(minIntegerDigits, u'0');
    if (integerPattern.contains(u',')) integer = GroupDigits(integer, formats.ThousandSeparator);
    QString number = fraction.isEmpty() ? integer : integer + formats.DecimalSeparator + fraction;
    const bool isZero = shown == 0;
    const QString sign = value.IsNegative() && !isZero ? QStringLiteral("-") : QString();
    return sign + mask.left(first) + number + mask.mid(last + 1);
}

QString FormatReportDate(const TReportValue& value, const QString& mask) {
    if (value.IsNull()) return {};
    switch (value.Kind()) {
    case TReportValue::TKind::Date:
        return value.AsDate().toString(mask);
    case TReportValue::TKind::Time:
        return value.AsDateTime().time().toString(mask);
    default:
        return value.AsDateTime().toString(mask);
    }
}
