#include "Corvelan.PaintPace.h"

bool TPaintPace::Due(bool ALast) {
    if (FPainted.isValid() && FPainted.elapsed() < RepaintMs && !ALast) return false;
    FPainted.start();
    return true;
}
