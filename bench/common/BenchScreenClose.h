#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

// The end of an iteration that opened a screen, off the clock: its window closed and the
// controllers and forms whose deletion that left pending freed, so that the next iteration
// opens it again as the first did.
inline void CloseOffTheClock(benchmark::State& AState, QWidget& AWindow) {
    AState.PauseTiming();
    AWindow.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AState.ResumeTiming();
}
