#pragma once

// The numbering series every new enterprise starts with: two per document kind,
// each naming the series its documents are converted into.

#include "DB_Invoicing_BasicRows.h"

struct TInitialSeries {
    const char* Code;
    const char* Document;
    int Priority;
    TBilingual Name;
    const char* Orders; // target series of conversions; "" where none
    const char* DeliveryNotes;
    const char* Invoices;
    const char* Events;
};

namespace InvoicingInitialSeries {

// 22 series in insertion order.
const QList<TInitialSeries>& Series();

} // namespace InvoicingInitialSeries
