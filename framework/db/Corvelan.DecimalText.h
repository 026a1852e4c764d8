#pragma once

#include <QString>

// Rounds a decimal text (digits, optional point, optional exponent) to `scale`
// places, half away from zero. Used to recover exact NUMERIC values from the
// driver's text.
QString RoundDecimalText(const QString& text, int scale);
// The same text from the driver's double without printing it first, when the double
// holds a whole number of units of the scale (at most 15 digits); empty otherwise.
QString ScaledIntegerText(double value, int scale);
