#pragma once

#include "ORMKindRecords.h"

// The purchase delivery note as a document kind.
const TDocumentKind& DlnPrsKind();

// A line of a purchase delivery note (LIN_DLN_PRS), with the quote and order lines it came from.
using TLinDlnPrsOrm = TKindLineOrm<&DlnPrsKind>;
// A change of state of a purchase delivery note (DLN_PRS_STATES).
using TDlnPrsStateOrm = TKindStateOrm<&DlnPrsKind>;
// The header of a purchase delivery note (DELIVERYN_PRS), owning its lines.
using TDeliveryNPrsOrm = TKindHeaderOrm<&DlnPrsKind, TLinDlnPrsOrm>;
