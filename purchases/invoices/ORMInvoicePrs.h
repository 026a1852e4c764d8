#pragma once

#include "ORMKindRecords.h"

// The purchase invoice as a document kind.
const TDocumentKind& InvPrsKind();

// A line of a purchase invoice (LIN_INV_PRS), with the quote, order and delivery-note lines it came from.
using TLinInvPrsOrm = TKindLineOrm<&InvPrsKind>;
// A change of state of a purchase invoice (INV_PRS_STATES).
using TInvPrsStateOrm = TKindStateOrm<&InvPrsKind>;
// The header of a purchase invoice (INVOICES_PRS), owning its lines.
using TInvoicePrsOrm = TKindHeaderOrm<&InvPrsKind, TLinInvPrsOrm>;
