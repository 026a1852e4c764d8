// Open/close cycles of an embedded connection, 100 and 1,000 of them: time per cycle, and
// whether memory or file handles grow across them.
#include "ProcessUsage.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void OpenCloseCycles(benchmark::State& state) {
    TestDatabase database;
    auto controller = database.NewController();
    controller->OpenConnection();
    controller->Disconnect();
    const long memoryBefore = ResidentKilobytes();
    const long handlesBefore = OpenHandles();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            controller->OpenConnection();
            controller->Disconnect();
        }
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - memoryBefore);
    state.counters["handle_growth"] = static_cast<double>(OpenHandles() - handlesBefore);
    state.counters["ms_per_cycle"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OpenCloseCycles)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(100)->Arg(1000);

} // namespace
