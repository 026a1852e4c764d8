#pragma once

#include "ORMKindRecords.h"
#include "SttCmmKind.h"

// A change of state of a settlement (STT_CMM_STATES), read with the settlement's number
// and the state's description.
using TSttCmmStateOrm = TKindStateOrm<&SttCmmKind>;
