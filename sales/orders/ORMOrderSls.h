#pragma once

#include "ORMDocumentRecords.h"

// The sales order as a document kind.
const TDocumentKind& OrdSlsKind();

// A line of a sales order (LIN_ORD_SLS), with the quote line it came from.
using TLinOrdSlsOrm = TDocumentLineOrm<&OrdSlsKind>;
// A change of state of a sales order (ORD_SLS_STATES).
using TOrdSlsStateOrm = TDocumentStateOrm<&OrdSlsKind>;
// The header of a sales order (ORDERS_SLS), owning its lines.
using TOrderSlsOrm = TDocumentHeaderOrm<&OrdSlsKind, TLinOrdSlsOrm>;
