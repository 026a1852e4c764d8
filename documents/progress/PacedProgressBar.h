#pragma once

#include "Corvelan.PaintPace.h"

class QProgressBar;

// The steps of a run of many small ones on a tool's own progress bar: each is counted at
// once, but the bar moves only at the pace (TPaintPace), since each of its moves paints it
// at once.
class TPacedProgressBar {
public:
    // The bar from 0 to AMax (1 at least), no step done.
    void Start(QProgressBar& ABar, int AMax);
    // One step more, never past the bar's maximum; true, with the bar moved, when the pace
    // is due: the last step and an AAlways step are.
    bool Step(QProgressBar& ABar, bool AAlways = false);

private:
    TPaintPace FPaintPace;
    int FDone = 0;
};
