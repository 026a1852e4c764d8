// The main of the benchmarks that work on embedded databases.
#include "BenchEnvironment.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    FreeBenchFixtures();
    return 0;
}
