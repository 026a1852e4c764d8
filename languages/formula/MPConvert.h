#pragma once

#include <QString>
#include <QtGlobal>

// Number and text conversions of the formula language. All of them use the C notation
// ("." as decimal point, no group separators) whatever the process locale.

// A decimal number with optional sign, fraction and exponent, blanks around allowed.
bool TextToFloat(const QString& text, double& value);
// A decimal whole number with optional sign, blanks around allowed.
bool TextToInteger(const QString& text, qint64& value);
// The value truncated toward zero; false when it is not finite or beyond 64 bits.
bool DoubleToInt64(double value, qint64& result);
// The general notation with at most 15 significant digits ("0.5", "1E20", "1.5E-7").
QString FloatToStrGeneral(double value);
// The value written after a numeric pattern: "0" a required digit, "#" an optional one,
// "." the decimal point, "," group separators; other characters are copied around the number.
// A float starts from the shortest digits that read back to the same double, so the
// pattern rounds the value itself and no digit limit applies.
QString FormatFloat(const QString& pattern, double value);
// The same for an integer, from all its digits.
QString FormatInteger(const QString& pattern, qint64 value);
