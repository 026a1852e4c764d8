// The bulk items screen's model on 20,000 active items: the search, a value change over
// every row, and the save of 5,000 changed items in one transaction.
#include "BulkItemsDatabase.h"
#include "ModelBulkItems.h"

#include <benchmark/benchmark.h>

namespace {

struct TBulkItems {
    explicit TBulkItems(int AItems) {
        db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                           "WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX, CD_FAMILY, DIM_X) "
                           "VALUES ('B' || LPAD(:I, 5, '0'), 'Y', 'Item ' || :I, 'G', 'F01', :I / 10.0); "
                           "I = I + 1; END END")
                .arg(AItems));
        criteria.New();
        criteria.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("B*"));
        criteria.Post();
    }

    int Search() {
        int count = 0;
        QStringList memo;
        model.ClearResults();
        model.ExecuteSearch(criteria, memo, QStringLiteral("CD_ITEM"), count);
        return count;
    }

    BulkItemsDatabase db;
    TBulkItemsModel model{db.DB(), TDisplayFormats(), true};
    TBulkItemSearchOrm criteria{TDisplayFormats()};
};

void SearchOf20000Items(benchmark::State& state) {
    TBulkItems items(20000);
    int count = 0;
    for (auto _ : state)
        count = items.Search();
    state.counters["rows"] = count;
}
BENCHMARK(SearchOf20000Items)->Unit(benchmark::kMillisecond);

void ValueChangeOn20000Rows(benchmark::State& state) {
    TBulkItems items(20000);
    items.Search();
    for (auto _ : state)
        items.model.ChangeValue(TValueChanged::vcDIM_Y, QStringLiteral("7.25"));
    state.counters["rows"] = items.model.RowCount();
}
BENCHMARK(ValueChangeOn20000Rows)->Unit(benchmark::kMillisecond);

void SaveOf5000ChangedItems(benchmark::State& state) {
    TBulkItems items(5000);
    items.Search();
    int round = 0;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        items.model.ChangeValue(TValueChanged::vcDIM_Z, QString::number(++round));
        state.ResumeTiming();
        written = items.model.SaveChanges().Updated;
    }
    state.counters["written"] = written;
}
BENCHMARK(SaveOf5000ChangedItems)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
