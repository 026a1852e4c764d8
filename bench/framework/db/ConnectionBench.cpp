// Open/close cycles of an embedded connection: time per cycle, and whether memory
// or file handles grow across 1,000 cycles.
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
        for (int i = 0; i < 1000; ++i) {
            controller->OpenConnection();
            controller->Disconnect();
        }
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - memoryBefore);
    state.counters["handle_growth"] = static_cast<double>(OpenHandles() - handlesBefore);
}
BENCHMARK(OpenCloseCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
