#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportData.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>
#include <variant>

// A failure of a report: a bad template, a bad expression, missing data or a failed export.
class EReportError : public Exception {
public:
    using Exception::Exception;
};

// The template itself fails: it does not load, or it does not run over the data handed to it.
class EReportTemplateError : public EReportError {
public:
    using EReportError::EReportError;
};

__extension__ using TReportInt128 = __int128;

// An exact decimal with ten fractional digits, wide enough for any amount a report sums.
class TReportDecimal {
public:
    static constexpr int Scale = 10;

    TReportDecimal() = default;
    static TReportDecimal FromInteger(qint64 value);
    static TReportDecimal FromDouble(double value);
    // C-locale text: optional sign, digits, optional "." and digits, optional exponent.
    static std::optional<TReportDecimal> FromText(QStringView text);

    TReportDecimal operator+(const TReportDecimal& other) const;
    TReportDecimal operator-(const TReportDecimal& other) const;
    TReportDecimal operator*(const TReportDecimal& other) const;
    TReportDecimal operator/(const TReportDecimal& other) const;
    TReportDecimal operator-() const;
    auto operator<=>(const TReportDecimal& other) const = default;

    bool IsZero() const { return FRaw == 0; }
    bool IsNegative() const { return FRaw < 0; }
    // Rounded half to even to `decimals` places (0 to 10).
    TReportDecimal Rounded(int decimals) const;
    // Rounded half away from zero, as a value is shown and printed (2.345 -> 2.35).
    TReportDecimal RoundedShown(int decimals) const;
    double ToDouble() const;
    qint64 ToInteger() const; // truncated
    // Digits with "." and no trailing zeros: "12.5", "-3", "0.0001".
    QString ToText() const;
    // Integer digits and exactly `decimals` fraction digits of the absolute value, rounded.
    void Digits(int decimals, QString& integerPart, QString& fractionPart) const;
    // The value as an integer with as many of its decimals as 18 digits hold (into
    // `decimals`), rounded half to even: the form the shared number formats take.
    qint64 ToScaled(int& decimals) const;

private:
    explicit TReportDecimal(TReportInt128 raw) : FRaw(raw) {}
    TReportInt128 FRaw = 0;
};

// How numbers and dates look when a template does not say otherwise.
struct TReportFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QString DateFormat = QStringLiteral("dd/MM/yyyy");
    QString DateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm");
    QString TimeFormat = QStringLiteral("HH:mm");
    // The display formats a text names ("amount", "price", "date", ...): the enterprise's
    // when the caller hands them over, so reports show figures as the screens do.
    TDisplayFormats Display = TDisplayFormats();

    // The locale's separators in place of these; a separator a single character cannot
    // hold keeps the one before.
    void UseSeparatorsOf(const QLocale& locale);
    // Every number of the report, the display formats' included, is written with these.
    TNumberSeparators Separators() const;
};

// A value inside the expression evaluator.
class TReportValue {
public:
    enum class TKind { Null, Text, Number, Date, DateTime, Time, Boolean, Bytes };

    TReportValue() = default;
    TReportValue(QString text) : FData(std::move(text)) {}
    TReportValue(TReportDecimal number) : FData(number) {}
    TReportValue(QDate date) : FData(date) {}
    TReportValue(QDateTime dateTime) : FData(std::move(dateTime)) {}
    TReportValue(QTime time) : FData(time) {}
    TReportValue(bool flag) : FData(flag) {}
    TReportValue(QByteArray bytes) : FData(std::move(bytes)) {}

    // A dataset value; `type` tells how a text holding a number or a date is meant.
    static TReportValue FromVariant(const QVariant& value, TReportFieldType type);

    TKind Kind() const { return TKind(FData.index()); }
    bool IsNull() const { return Kind() == TKind::Null; }
    bool IsNumber() const { return Kind() == TKind::Number; }
    bool IsText() const { return Kind() == TKind::Text; }

    // Conversions raise EReportError when the value cannot be read as asked.
    TReportDecimal AsNumber() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    // The day of a date or date and time, without passing through the local time.
    QDate AsDate() const;
    QByteArray AsBytes() const;
    // The text shown when no format is given.
    QString DisplayText(const TReportFormatSettings& formats) const;
    // For comparisons: -1, 0 or 1; raises when the kinds cannot be compared.
    int Compare(const TReportValue& other) const;
    bool Equals(const TReportValue& other) const;

private:
    std::variant<std::monostate, QString, TReportDecimal, QDate, QDateTime, QTime, bool, QByteArray> FData;
};

// "#,##0.00" style masks, rounded half away from zero as every shown value is (a stored
// 4409.385 prints as 4409.39, as the screens show it): optional literal prefix and suffix
// around a pattern of "#", "0",
// "," (grouping) and "." (decimal point).
QString FormatReportNumber(const TReportDecimal& value, const QString& mask,
                           const TReportFormatSettings& formats);
// Qt date/time format strings ("dd/MM/yyyy HH:mm").
QString FormatReportDate(const TReportValue& value, const QString& mask);
