// Time of the whole system-database creation (twelve tables with their names, then
// the generators and triggers) on a fresh embedded Firebird database.
#include "DB_Corvelan.h"
#include "DB_Corvelan_Sequencers.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class TStep> void Run(TDBController& db) {
    TStep step;
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.Execute();
}

void CreateSystemDatabase(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<TestDatabase>();
        state.ResumeTiming();
        Run<TDB_Corvelan>(database->DB());
        Run<TDB_Corvelan_Sequencers>(database->DB());
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateSystemDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
