#pragma once

#include "Corvelan.Fixed.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// How numbers and dates are shown: thirteen format texts, copied into every record
// and model. The enterprise's parameters replace the defaults at start-up.
struct TDisplayFormats {
    QString IntegerFormat;
    QString DecimalFormat;
    QString CodeFormat;
    QString PercentFormat;
    QString PriceFormat;
    QString ImportFormat;
    QString QuantityFormat;
    QString DateFormat;
    QString TimeFormat;
    QString DateTimeFormat;
    QString DimensionsFormat;
    QString PositionsFormat;
    QString RotationsFormat;

    // The defaults; the argument is ignored.
    explicit TDisplayFormats(const QString& DummyPrm = QString());
    // Every format empty.
    static TDisplayFormats Empty();

    bool operator==(const TDisplayFormats&) const = default;
};

// The separators and names of the user's locale, used by every display text and every
// number the user types; setting it makes it Qt's default locale too. Until set, the
// process's default locale. Machine texts (scripts, files, SQL) never use it.
QLocale DisplayLocale();
void SetDisplayLocale(const QLocale& locale);

// Number formats: "0" digit, "#" optional digit, "," grouping, "." decimal point,
// quoted or other characters literal, up to three sections "positive;negative;zero"
// (an empty section falls back to the first). Rounding is half away from zero on the
// decimal digits; a double is taken with 15 significant digits.
QString FormatFloat(const QString& format, double value, const QLocale& locale = DisplayLocale());
QString FormatFixed(const QString& format, TFixed value, const QLocale& locale = DisplayLocale());
// A value held as an integer with `scale` decimals, formatted exactly.
QString FormatDecimal(const QString& format, qint64 value, int scale,
                      const QLocale& locale = DisplayLocale());

// The characters a number is written with: a locale's, or those a report names.
struct TNumberSeparators {
    QString Decimal;
    QString Group;
    QString Minus;

    static TNumberSeparators Of(const QLocale& locale);
};
QString FormatDecimal(const QString& format, qint64 value, int scale, const TNumberSeparators& separators);

// A number the user typed with the locale's separators, in the C form ("-1234.5"); the
// thousands separator is taken only between groups of three integer digits after a first
// group of one to three that is not "0", so a number written the other locale's way is
// refused, never misread. Digits, sign and separators only: an exponent ("1e3") is
// refused too. None when it is no number the locale writes.
std::optional<QString> ReadUserNumber(const QString& text, const QLocale& locale = DisplayLocale());
// The decimals of a C-form number, trailing zeros left out (they lose nothing).
qsizetype SignificantDecimals(const QString& plain);

// Date formats: d dd ddd dddd ddddd dddddd, m mm mmm mmmm, yy yyyy, h hh, n nn,
// s ss, z zzz, t tt, c, am/pm a/p ampm, quoted literals. "m"/"mm" right after an
// hour or right before a seconds token is minutes ("hh:mm", "mm:ss").
QString FormatDateTime(const QString& format, const QDateTime& value,
                       const QLocale& locale = DisplayLocale());
