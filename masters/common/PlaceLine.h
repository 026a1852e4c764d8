#pragma once

#include <QString>

class TCustomOrm;

// The place line of an address, "postal code - city (province)", from the record's
// POSTAL_CODE, CITY and PROVINCE; an empty one takes its separator with it.
inline const QString PlaceLinePattern = QStringLiteral("{POSTAL_CODE} - {CITY} ({PROVINCE})");
QString PlaceLine(const TCustomOrm& ARecord);
