#pragma once

#include "ORMKindRecords.h"

// The sales order as a document kind.
const TDocumentKind& OrdSlsKind();

// A line of a sales order (LIN_ORD_SLS), with the quote line it came from.
using TLinOrdSlsOrm = TKindLineOrm<&OrdSlsKind>;
// A change of state of a sales order (ORD_SLS_STATES).
using TOrdSlsStateOrm = TKindStateOrm<&OrdSlsKind>;
// The header of a sales order (ORDERS_SLS), owning its lines.
using TOrderSlsOrm = TKindHeaderOrm<&OrdSlsKind, TLinOrdSlsOrm>;
