#pragma once

#include "Corvelan.JsonMarshal.h"

#include <QDateTime>

// Ready-made converters for TJsonMarshal. None is registered by the framework: a class
// that wants one registers it for its own field.

// A string list as the array of its strings, and back.
extern const TStringsConverter StringListConverter;
extern const TStringsReverter StringListReverter;
// A QDateTime field as "yyyy-mm-dd hh:nn:ss" and back. The reverter reads the pieces
// at their fixed positions and leaves the field as it was when they make no date-time.
extern const TTextConverter ISODateTimeConverter;
extern const TTextReverter ISODateTimeReverter;
// A QString field with every "\" written as "*", and back.
extern const TTextConverter WinPathConverter;
extern const TTextReverter WinPathReverter;

// Day zero of the day-number date-time (30 December 1899, midnight): the "0" that an
// empty date-time field holds.
QDateTime ZeroDateTime();
