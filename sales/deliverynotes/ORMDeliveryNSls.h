#pragma once

#include "ORMKindRecords.h"

// The sales delivery note as a document kind.
const TDocumentKind& DlnSlsKind();

// A line of a delivery note (LIN_DLN_SLS), with the quote, order and manufacturing-order
// lines it came from.
using TLinDlnSlsOrm = TKindLineOrm<&DlnSlsKind>;
// A change of state of a delivery note (DLN_SLS_STATES).
using TDlnSlsStateOrm = TKindStateOrm<&DlnSlsKind>;
// The header of a delivery note (DELIVERYN_SLS), owning its lines.
using TDeliveryNSlsOrm = TKindHeaderOrm<&DlnSlsKind, TLinDlnSlsOrm>;
