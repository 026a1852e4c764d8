// The numbering of documents: the first free number when 10,000 consecutive numbers
// are taken (one query, against the step-by-step count of each number), and two
// connections saving 1,000 quotes each in one series (throughput, duplicates).
#include "ControllerSeries.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Taken = 10000;

// Series A holds quotes 1 to 10,000.
struct TTakenNumbers {
    TTakenNumbers() {
        Db.AddNumberKey(DocumentTypes::BdgSls);
        Db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, "
                           "CD_CUSTOMER, ACCOUNT_BLOCKED, "
                           "SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE) VALUES ('Q' "
                           "|| :I, 'A', :I, "
                           "CURRENT_TIMESTAMP, 'C1', 'N', 'N', 'N', 'READY', 'N', 'N'); I = I + 1; END END")
                .arg(Taken));
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
};

void FixNumberOver10000Taken(benchmark::State& state) {
    TTakenNumbers taken;
    int number = 0;
    for (auto _ : state)
        number = taken.Series.FixNumber(QStringLiteral("A"), 1);
    state.counters["number"] = number;
}
BENCHMARK(FixNumberOver10000Taken)->Unit(benchmark::kMillisecond);

// The same search one number at a time, as a counting query per number.
void StepByStepOver10000Taken(benchmark::State& state) {
    TTakenNumbers taken;
    int number = 0;
    for (auto _ : state)
        for (number = 1; taken.Series.Model().ExistsNumber(QStringLiteral("A"), number);)
            ++number;
    state.counters["number"] = number;
    state.counters["queries"] = number;
}
BENCHMARK(StepByStepOver10000Taken)->Unit(benchmark::kMillisecond)->Iterations(1);

void TwoConnectionsSaving1000Each(benchmark::State& state) {
    constexpr int each = 1000;
    qint64 stored = 0;
    qint64 distinct = 0;
    qsizetype failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DocumentsDatabase db;
        db.AddNumberKey(DocumentTypes::BdgSls);
        state.ResumeTiming();
        failures = SaveQuotesFromTwoConnections(db, each).size();
        state.PauseTiming();
        stored = db.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS"));
        distinct = db.Count(QStringLiteral("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS"));
        state.ResumeTiming();
    }
    state.counters["saves_per_s"] =
        benchmark::Counter(2.0 * each, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["stored"] = static_cast<double>(stored);
    state.counters["duplicates"] = static_cast<double>(stored - distinct);
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(TwoConnectionsSaving1000Each)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
