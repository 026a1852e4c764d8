// Open/close cycles of an embedded connection, 100 and 1,000 of them: time per cycle, and
// whether memory or file handles grow across them.
#include "Milliseconds.h"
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
    double milliseconds = 0;
    for (auto _ : state)
        milliseconds += Milliseconds([&] {
            for (int i = 0; i < state.range(0); ++i) {
                controller->OpenConnection();
                controller->Disconnect();
            }
        });
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - memoryBefore);
    state.counters["handle_growth"] = static_cast<double>(OpenHandles() - handlesBefore);
    state.counters["ms_per_cycle"] =
        milliseconds / static_cast<double>(state.range(0) * static_cast<int64_t>(state.iterations()));
}
BENCHMARK(OpenCloseCycles)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(100)->Arg(1000);

} // namespace
