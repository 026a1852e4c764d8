#pragma once

#include "Corvelan.Fixed.h"

// Money split and charged to the cent with a single rounding, the one of RoundToCents:
// no four-decimal step in between that could turn 0.01499 into a tie.
// amount / parts (parts > 0).
TFixed CentsShare(TFixed amount, qint64 parts);
// amount x percentage / 100.
TFixed CentsPercentage(TFixed amount, TFixed percentage);
