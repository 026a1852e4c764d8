#pragma once

#include "Corvelan.Fixed.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// The text forms a generated OpenSCAD script is written with: C locale, exact decimals.
namespace OpenSCADText {

// Two decimals, "." and no grouping, rounded half to even: 1200 -> "1200.00".
QString Measure(TFixed AValue);
// A computed value held with the four decimals of the fixed-point type, halves to even.
TFixed FromComputed(double AValue);
// Every character other than an ASCII letter or digit becomes "_"; same length.
QString Identifier(const QString& AText);
// A name OpenSCAD reads as a variable: valid names unchanged, others through Identifier.
QString VariableName(const QString& AName);
// A value inside double quotes: quote and backslash escaped, a line break written "\n"
// so that the value stays on its line.
QString Quoted(const QString& AValue);
// A text inside a block comment: "*/" cannot end it, line breaks become blanks.
QString InComment(const QString& AText);
// The text followed by blanks up to AWidth characters.
QString Padded(const QString& AText, int AWidth);
// The script text of a memo as lines; CR LF and LF both end a line.
QStringList LinesOf(const QString& AText);
// The lines joined by CR LF, with one after the last, as UTF-8.
QByteArray FileBytes(const QStringList& ALines);

} // namespace OpenSCADText

namespace OpenSCADText {

// The format with each "%f", "%s" or "%d" replaced, in order, by the next value.
QString Filled(const QString& AFormat, std::initializer_list<QString> AValues);

} // namespace OpenSCADText
