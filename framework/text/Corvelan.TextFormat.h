#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Fills the placeholders of a text ("%s", "%S", "%d") with the values, in order;
// "%%" gives a percent sign. Values beyond the placeholders are ignored (some texts
// do not show every value they are given); a placeholder without a value throws.
QString FormatText(const QString& pattern, const QStringList& values);

// The text with each of its lines broken at blanks into lines of at most AColumns
// characters; a word longer than that stands whole on a line of its own.
QString WrapText(const QString& AText, int AColumns);

// A line of values and the texts between them, "{POSTAL_CODE} - {CITY} ({PROVINCE})", each
// placeholder given AValueOf(its name). An empty (or blank) value goes with the texts that
// stand only for it: the brackets around it, and the separator that would join it to the
// values shown ("Hexham (Northumberland)", "NE46 (Northumberland)", "NE46 - Hexham"); a
// line of empty values is empty. Where values are left out, the next shown value keeps
// the separator before it.
QString ComposeLine(const QString& APattern, const std::function<QString(const QString&)>& AValueOf);
