#pragma once

#include <QElapsedTimer>

// When the progress of work of many small steps is painted: painting every step would take
// longer than the steps, so it paints the first, one at least RepaintMs after the last it
// painted, and the last.
class TPaintPace {
public:
    static constexpr int RepaintMs = 50;
    // Whether this step is painted; ALast for the last step, always painted.
    bool Due(bool ALast);

private:
    QElapsedTimer FPainted;
};
