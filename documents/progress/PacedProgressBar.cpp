#include "PacedProgressBar.h"

#include <QProgressBar>

#include <algorithm>

void TPacedProgressBar::Start(QProgressBar& ABar, int AMax) {
    ABar.setRange(0, std::max(AMax, 1));
    ABar.setValue(0);
    FDone = 0;
}

bool TPacedProgressBar::Step(QProgressBar& ABar, bool AAlways) {
    FDone = std::min(FDone + 1, ABar.maximum());
    if (!FPaintPace.Due(AAlways || FDone >= ABar.maximum())) return false;
    ABar.setValue(FDone);
    return true;
}
