// The bulk price editor on 20,000 active items: the search (count and rows), a
// percentage over every row, the formula over every row, and the save of every price; and
// the save of 5,000 prices that each save changes again.
#include "BulkPriceOperations.h"
#include "BulkPricesDatabase.h"
#include "ModelBulkPrices.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 20000;
const QString Retail = QStringLiteral("RETAIL");

struct TBulkPrices {
    // Every second item priced, or every item.
    explicit TBulkPrices(int AItems = Items, bool AEveryItemPriced = false) {
        db.AddSchema(Retail);
        db.AddItems(AItems);
        db.Exec(
            QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) "
                           "SELECT 'RETAIL', CD_ITEM, 10 FROM ITEMS WHERE MOD(CAST(SUBSTRING(CD_ITEM FROM 2) "
                           "AS INTEGER), %1) = 0")
                .arg(AEveryItemPriced ? 1 : 2));
        criteria.New();
        criteria.Field(QStringLiteral("CD_SCHEMA")).SetAsString(Retail);
        criteria.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I*"));
        criteria.Post();
    }

    int Search() {
        int count = 0;
        model.ClearResults();
        model.ExecuteSearch(criteria, QStringLiteral("CD_ITEM"), count);
        return count;
    }

    BulkPricesDatabase db;
    TBulkPricesModel model{db.DB(), TDisplayFormats(), true};
    TBulkPriceSearchOrm criteria{TDisplayFormats()};
};

void SearchOf20000Items(benchmark::State& state) {
    TBulkPrices prices;
    int count = 0;
    for (auto _ : state)
        count = prices.Search();
    state.counters["rows"] = count;
}
BENCHMARK(SearchOf20000Items)->Unit(benchmark::kMillisecond);

void PercentageOn20000Rows(benchmark::State& state) {
    TBulkPrices prices;
    prices.Search();
    for (auto _ : state)
        ApplyToEveryPrice(prices.model, TPriceOperation::IncrementPercentage, TFixed::FromInteger(1));
    state.counters["rows"] = prices.model.List().RowCount();
}
BENCHMARK(PercentageOn20000Rows)->Unit(benchmark::kMillisecond);

void FormulaOn20000Rows(benchmark::State& state) {
    TBulkPrices prices;
    prices.Search();
    for (auto _ : state)
        ApplyFormula(prices.model, QStringLiteral("PRICE*1.01+DIM_X"));
    state.counters["rows"] = prices.model.List().RowCount();
}
BENCHMARK(FormulaOn20000Rows)->Unit(benchmark::kMillisecond);

void SaveOf20000ChangedPrices(benchmark::State& state) {
    TBulkPrices prices;
    prices.Search();
    ApplyToEveryPrice(prices.model, TPriceOperation::IncrementValue, TFixed::FromInteger(1));
    int written = 0;
    for (auto _ : state)
        written = prices.model.SaveChanges().Written;
    state.counters["written"] = written;
}
BENCHMARK(SaveOf20000ChangedPrices)->Unit(benchmark::kMillisecond);

// 5,000 stored prices, each save a new price on every row.
void SaveOf5000ChangedPrices(benchmark::State& state) {
    TBulkPrices prices(5000, true);
    prices.Search();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ApplyToEveryPrice(prices.model, TPriceOperation::IncrementValue, TFixed::FromInteger(1));
        state.ResumeTiming();
        written = prices.model.SaveChanges().Written;
    }
    state.counters["written"] = written;
}
BENCHMARK(SaveOf5000ChangedPrices)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
