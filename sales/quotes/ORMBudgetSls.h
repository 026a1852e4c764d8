#pragma once

#include "ORMKindRecords.h"

// The sales quote as a document kind.
const TDocumentKind& BdgSlsKind();

// A line of a sales quote (LIN_BDG_SLS).
using TLinBdgSlsOrm = TKindLineOrm<&BdgSlsKind>;
// A change of state of a sales quote (BDG_SLS_STATES).
using TBdgSlsStateOrm = TKindStateOrm<&BdgSlsKind>;
// The header of a sales quote (BUDGETS_SLS), owning its lines.
using TBudgetSlsOrm = TKindHeaderOrm<&BdgSlsKind, TLinBdgSlsOrm>;
