// 10,000 customers: constructing the model (the lookup lists open when first used),
// finding one customer by code, and a search of five words over the list.
#include "FilledCustomers.h"
#include "ModelCustomers.h"

#include <benchmark/benchmark.h>

namespace {

void ConstructCustomersModelOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    for (auto _ : state) {
        TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        benchmark::DoNotOptimize(model.Eof());
    }
}
BENCHMARK(ConstructCustomersModelOver10000)->Unit(benchmark::kMillisecond);

void GetCurrentByCodeOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    int found = 0;
    for (auto _ : state)
        found += !model.GetCurrent(QStringLiteral("c07777"))->FCD_CUSTOMER->IsNull();
    state.counters["found"] = found > 0;
}
BENCHMARK(GetCurrentByCodeOver10000)->Unit(benchmark::kMillisecond);

void FiveWordSearchOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    int rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("north number 777 carpentry madrid"));
        rows = 0;
        for (; !model.Eof(); model.Next())
            ++rows;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(FiveWordSearchOver10000)->Unit(benchmark::kMillisecond);

} // namespace
