#pragma once

#include "Corvelan.Fixed.h"

#include <vector>

// The one rounding of a figure from the four decimals it is worked out with to what is
// stored, shown, printed and split. Its column keeps it rounded half to even to the
// column's decimals; what is shown, printed and split is that stored value to the decimals
// shown (to the cent for money), half away from zero, whether the figure is still being
// worked on or was read back: 4409.3846 is stored as 4409.385 and is 4409.39 on the screen,
// on paper and in its receivables, before and after it is stored.

// The decimals of the amount, percentage and quantity columns.
constexpr int FigureColumnDecimals = 3;

// The figure as its column keeps it.
TFixed StoredFigure(TFixed working, int columnDecimals = FigureColumnDecimals);
// The figure as it is shown, printed and split: its stored value to the cent.
TFixed FigureCents(TFixed working, int columnDecimals = FigureColumnDecimals);
// amount / parts (parts > 0) and amount x percentage / 100, worked out with four decimals as
// every figure is, then to the cent.
TFixed CentsShare(TFixed amount, qint64 parts);
TFixed CentsPercentage(TFixed amount, TFixed percentage);
// Figures to the cent that add up to `whole` (a whole number of cents) from working parts:
// each part's own cents, then the cents they miss or exceed one at a time to the part that
// lies furthest below (or above) its share of the whole, the first such part on a tie. The
// parts are left as they are when their cents add up already.
std::vector<TFixed> CentsAddingUpTo(TFixed whole, const std::vector<TFixed>& parts,
                                    int columnDecimals = FigureColumnDecimals);
