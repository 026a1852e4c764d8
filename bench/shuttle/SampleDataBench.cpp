// The generator of invented persons: persons per second in each language, and the time
// of a language change that builds the English city and bank lists (the first one also
// reads the lists from the resources).
#include "SampleDataGenerator.h"

#include <benchmark/benchmark.h>

namespace {

void FirstSetLanguageEnglish(benchmark::State& state) {
    for (auto _ : state) {
        TDataGenerator generator;
        generator.SetLanguage(TLanguageLocation::en_GB);
        benchmark::DoNotOptimize(generator.CityPosts());
    }
}
BENCHMARK(FirstSetLanguageEnglish)->Iterations(1)->Unit(benchmark::kMillisecond);

void SetLanguageEnglish(benchmark::State& state) {
    TDataGenerator generator;
    for (auto _ : state) {
        generator.SetLanguage(TLanguageLocation::en_GB);
        benchmark::DoNotOptimize(generator.CityPosts());
    }
}
BENCHMARK(SetLanguageEnglish)->Unit(benchmark::kMillisecond);

void GetAPerson(benchmark::State& state, TLanguageLocation language) {
    TDataGenerator generator;
    generator.SetLanguage(language);
    generator.GetAPerson(); // reads the word lists
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.GetAPerson());
    state.counters["persons_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(GetAPerson, Spanish, TLanguageLocation::es_ES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetAPerson, English, TLanguageLocation::en_GB)->Unit(benchmark::kMicrosecond);

} // namespace
