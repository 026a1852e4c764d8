#pragma once

#include "ORMLinSttCmm.h"

// The header of a commission settlement (SETTLE_COMMISSIONS), owning its lines.
using TSettlCommissionOrm = TKindHeaderOrm<&SttCmmKind, TLinSttCmmOrm>;
