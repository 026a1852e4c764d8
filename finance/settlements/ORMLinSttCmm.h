#pragma once

#include "ORMKindRecords.h"
#include "SttCmmKind.h"

// One line of a settlement (LIN_STT_CMM): a settled document with its base, percentage
// and commission; LN_STT_CMM is -1 until the line is stored.
using TLinSttCmmOrm = TKindLineOrm<&SttCmmKind>;
