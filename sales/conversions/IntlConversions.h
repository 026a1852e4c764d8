#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The refusals of the conversion service, Spanish for every Spanish language code and
// English otherwise.
struct TIntlConversions {
    explicit TIntlConversions(TLanguageLocation ALanguage);

    QString TextInvoiceClosedForLines;
    QString TextDeliveryNoteInvoiced; // %1 the note's series and number
    QString TextLineWithoutQuantity;  // %1 the line's number, %2 the document's series and number
};
