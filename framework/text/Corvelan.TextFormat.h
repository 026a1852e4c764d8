#pragma once

#include <QString>
#include <QStringList>

// Fills the placeholders of a text ("%s", "%S", "%d") with the values, in order;
// "%%" gives a percent sign. Values beyond the placeholders are ignored (some texts
// do not show every value they are given); a placeholder without a value throws.
QString FormatText(const QString& pattern, const QStringList& values);

// The text with each of its lines broken at blanks into lines of at most AColumns
// characters; a word longer than that stands whole on a line of its own.
QString WrapText(const QString& AText, int AColumns);
