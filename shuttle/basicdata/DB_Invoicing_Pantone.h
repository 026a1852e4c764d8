#pragma once

// The colour-code reference read by the colour master: Pantone codes with their
// screen colours, "#FF" (opaque) and six hexadecimal digits of red, green and blue.

#include <QList>

struct TPantoneEntry {
    const char* Code; // padded with blanks to seven characters
    const char* Hex;
};

namespace InvoicingPantone {

// 937 entries, in table order; every code unique once trimmed.
const QList<TPantoneEntry>& Entries();

} // namespace InvoicingPantone
