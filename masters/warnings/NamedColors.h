#pragma once

#include <QList>
#include <QString>

// A colour the warnings chooser offers, by name: ARGB, alpha in the top byte.
struct TNamedColor {
    const char* Name;
    quint32 Argb;
};

// The named colours, "Null" (fully transparent) first, then alphabetically.
const QList<TNamedColor>& NamedColors();
// A colour as the database keeps it: the ARGB value read as a signed 32-bit integer.
inline qint32 StoredColor(quint32 AArgb) {
    return static_cast<qint32>(AArgb);
}
