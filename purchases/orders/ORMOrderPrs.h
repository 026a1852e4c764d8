#pragma once

#include "ORMKindRecords.h"

// The purchase order as a document kind.
const TDocumentKind& OrdPrsKind();

// A line of a purchase order (LIN_ORD_PRS), with the quote line it came from.
using TLinOrdPrsOrm = TKindLineOrm<&OrdPrsKind>;
// A change of state of a purchase order (ORD_PRS_STATES).
using TOrdPrsStateOrm = TKindStateOrm<&OrdPrsKind>;
// The header of a purchase order (ORDERS_PRS), owning its lines.
using TOrderPrsOrm = TKindHeaderOrm<&OrdPrsKind, TLinOrdPrsOrm>;
