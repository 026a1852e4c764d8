// The whole build of the enterprise general tables on a fresh embedded Firebird
// database, ten times in a row: time per build, and whether memory or file handles
// grow from one build to the next.
#include "DB_Invoicing_Create.h"
#include "ProcessUsage.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BuildOnce(TestDatabase& database) {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &database.DB();
    builder.Execute();
}

void BuildGeneralTablesTenTimes(benchmark::State& state) {
    {
        TestDatabase warmUp; // the first build loads the engine
        BuildOnce(warmUp);
    }
    const long memoryBefore = ResidentKilobytes();
    const long handlesBefore = OpenHandles();
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<TestDatabase>();
        state.ResumeTiming();
        BuildOnce(*database);
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - memoryBefore);
    state.counters["handle_growth"] = static_cast<double>(OpenHandles() - handlesBefore);
}
BENCHMARK(BuildGeneralTablesTenTimes)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
