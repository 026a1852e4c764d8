#pragma once

#include "Corvelan.DBTypes.h"

#include <QStringList>
#include <QVariantMap>

class TFilterDlnSlsOrm;

// The statements of the delivery-note lines still to invoice.
namespace DMGetLinsDlnSls {

// A statement with the values of its parameters.
struct TStatement {
    QStringList SQL;
    QVariantMap Params;
};

// The lines of the filter's customer that no invoice line took whole, ordered by
// series, note number and line number, in the engine's dialect. AMarked: the enterprise
// keeps the note lines' marks of invoice lines (InvoicedNoteMarks.h).
TStatement PendingLines(const TFilterDlnSlsOrm& AFilter, TDBType ADBType, bool AMarked = false);

} // namespace DMGetLinsDlnSls
