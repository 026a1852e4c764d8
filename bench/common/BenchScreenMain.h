#pragma once

#include "BenchEnvironment.h"
#include "Corvelan.CustomView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark of screens: offscreen unless a platform is named, the benchmarks'
// environment, no animations, the screens ARegister registers, then the benchmarks.
template <class TRegister> int RunScreenBenchmarks(int argc, char** argv, TRegister ARegister) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    ARegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeBenchFixtures();
    return 0;
}
