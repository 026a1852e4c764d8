#pragma once

// The wall time of one piece of work, in milliseconds.

#include <QElapsedTimer>

#include <functional>

inline double Milliseconds(const std::function<void()>& AWork) {
    QElapsedTimer clock;
    clock.start();
    AWork();
    return clock.nsecsElapsed() / 1e6;
}
