#pragma once

#include "ORMKindRecords.h"

// The purchase quote as a document kind.
const TDocumentKind& BdgPrsKind();

// A line of a purchase quote (LIN_BDG_PRS).
using TLinBdgPrsOrm = TKindLineOrm<&BdgPrsKind>;
// A change of state of a purchase quote (BDG_PRS_STATES).
using TBdgPrsStateOrm = TKindStateOrm<&BdgPrsKind>;
// The header of a purchase quote (BUDGETS_PRS), owning its lines.
using TBudgetPrsOrm = TKindHeaderOrm<&BdgPrsKind, TLinBdgPrsOrm>;
