// A code catalogue of 10,000 rows: opening its model and reading the whole list, as
// the screen does on opening and after a change of language; and a search of five
// words over it.
#include "BenchDigits.h"
#include "CataloguesDatabase.h"
#include "ModelCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

struct TFilledCatalogue {
    TFilledCatalogue() {
        CreateBenchDigits(Db);
        Db.Exec(
            QStringLiteral("INSERT INTO CATEGORIES (CD_CATEGORY, DS_CATEGORY) "
                           "SELECT LPAD(N, 5, '0'), 'Category number ' || N || ' of the north zone' "
                           "FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N "
                           "FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E) ROWS_MADE"));
    }
    CataloguesDatabase Db;
};

// The rows from the current one on, each read as the list's record.
int ReadRows(TCategoriesModel& AModel) {
    int rows = 0;
    for (; !AModel.Eof(); AModel.Next())
        rows += AModel.GetCurrentRecord() != nullptr;
    return rows;
}

int ReadAll(TCategoriesModel& AModel) {
    AModel.Refresh();
    return ReadRows(AModel);
}

void OpenCatalogueOf10000RowsAndReadTheList(benchmark::State& state) {
    TFilledCatalogue catalogue;
    int rows = 0;
    for (auto _ : state) {
        TCategoriesModel model(catalogue.Db.DB(), TDisplayFormats(), true);
        rows = ReadAll(model);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(OpenCatalogueOf10000RowsAndReadTheList)->Unit(benchmark::kMillisecond);

void RebuildTheListOf10000Rows(benchmark::State& state) {
    TFilledCatalogue catalogue;
    TCategoriesModel model(catalogue.Db.DB(), TDisplayFormats(), true);
    int rows = 0;
    for (auto _ : state)
        rows = ReadAll(model);
    state.counters["rows"] = rows;
}
BENCHMARK(RebuildTheListOf10000Rows)->Unit(benchmark::kMillisecond);

void FiveWordSearchOver10000Rows(benchmark::State& state) {
    TFilledCatalogue catalogue;
    TCategoriesModel model(catalogue.Db.DB(), TDisplayFormats(), true);
    int rows = 0;
    for (auto _ : state) {
        // The search opens the list on its first row; the screen reads it from there
        // without running the statement again.
        model.ExecuteSearch(QStringLiteral("north number 77 category zone"));
        rows = ReadRows(model);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(FiveWordSearchOver10000Rows)->Unit(benchmark::kMillisecond);

} // namespace
