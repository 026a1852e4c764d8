#pragma once

#include "ORMKindRecords.h"

// The sales invoice as a document kind.
const TDocumentKind& InvSlsKind();

// A line of an invoice (LIN_INV_SLS), with the quote, order, manufacturing-order and
// delivery-note lines it came from, and read with it the series, number, reference and
// date of that delivery note.
using TLinInvSlsOrm = TKindLineOrm<&InvSlsKind>;
// A change of state of an invoice (INV_SLS_STATES).
using TInvSlsStateOrm = TKindStateOrm<&InvSlsKind>;
// The header of an invoice (INVOICES_SLS), owning its lines.
using TInvoiceSlsOrm = TKindHeaderOrm<&InvSlsKind, TLinInvSlsOrm>;

// The documents an invoice or its lines may come from, by their codes: the quote, the
// order, the manufacturing order and the delivery note (ID_<code>, LN_<code>).
const QStringList& InvoiceOriginCodes();
// Empties the origin references of an invoice or of an invoice line, and on a line the
// delivery note's data read beside it.
void ClearInvoiceOrigins(TCustomOrm& ARecord);
