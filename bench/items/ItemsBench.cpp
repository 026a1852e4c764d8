// The item master at 50,000 items: the list scanned plainly and searched for one, three
// and five words (three and five also at 5,000 items; goal at 50,000: under 150 ms), one
// item read by its code, an item priced over 500 members, and the grid's display texts.
#include "BenchEnvironment.h"
#include "FilledItems.h"
#include "ItemSearchTexts.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int Items = 50000;

struct TItemsFixture {
    explicit TItemsFixture(int AItems) {
        FillItems(db, AItems);
        // As the program does at start-up.
        SynchronizeItemsSearchTexts(db.DB());
        model = std::make_unique<TItemsModel>(db.DB(), TDisplayFormats(), true);
    }

    ItemsDatabase db;
    std::unique_ptr<TItemsModel> model;
};

// The items, 50,000 unless the benchmark asks for another count, filled once per count.
TItemsFixture& Fixture(int AItems = Items) {
    static std::map<int, std::unique_ptr<TItemsFixture>> fixtures;
    if (fixtures.empty()) FreeAtBenchEnd([] { fixtures.clear(); });
    std::unique_ptr<TItemsFixture>& fixture = fixtures[AItems];
    if (!fixture) fixture = std::make_unique<TItemsFixture>(AItems);
    return *fixture;
}

void ItemListPlainScan(benchmark::State& state) {
    TItemsModel& model = *Fixture().model;
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        model.ReadWholeList();
    }
    state.counters["rows"] = model.List().Count();
}
BENCHMARK(ItemListPlainScan)->Unit(benchmark::kMillisecond);

void ItemListSearchOfThreeWords(benchmark::State& state) {
    TItemsModel& model = *Fixture(static_cast<int>(state.range(0))).model;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("oak table white"));
        model.ReadWholeList();
    }
    state.counters["rows"] = model.List().Count();
}
BENCHMARK(ItemListSearchOfThreeWords)->Arg(5000)->Arg(Items)->Unit(benchmark::kMillisecond);

// The same search as the list screen shows it: its first rows read, the rest as the user
// scrolls to them.
void ItemListShownAfterThreeWords(benchmark::State& state) {
    TItemsModel& model = *Fixture(static_cast<int>(state.range(0))).model;
    for (auto _ : state)
        model.ExecuteSearch(QStringLiteral("oak table white"));
    state.counters["rows"] = model.List().Count();
}
BENCHMARK(ItemListShownAfterThreeWords)->Arg(5000)->Arg(Items)->Unit(benchmark::kMillisecond);

// One word, and five words of which some are short and sit inside codes and numbers.
void ItemListSearch(benchmark::State& state, const QString& AText) {
    TItemsModel& model = *Fixture(static_cast<int>(state.range(0))).model;
    for (auto _ : state) {
        model.ExecuteSearch(AText);
        model.ReadWholeList();
    }
    state.counters["rows"] = model.List().Count();
}
BENCHMARK_CAPTURE(ItemListSearch, OneWord, QStringLiteral("walnut"))
    ->Arg(Items)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ItemListSearch, FiveWords, QStringLiteral("oak table white i00 17"))
    ->Arg(5000)
    ->Arg(Items)
    ->Unit(benchmark::kMillisecond);

void CurrentItemByCode(benchmark::State& state) {
    TItemsModel& model = *Fixture().model;
    int i = 0;
    for (auto _ : state) {
        auto item = model.GetCurrent(QStringLiteral("i%1").arg(1 + (i++ * 7919) % Items, 6, 10, QChar(u'0')));
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(CurrentItemByCode)->Unit(benchmark::kMillisecond);

void EvaluateOver500Members(benchmark::State& state) {
    TItemOrm item{TDisplayFormats()};
    item.Edit();
    item.Field(QStringLiteral("FORMULA_CALC_PRICE")).SetAsString(QStringLiteral("SUM_PRICES * 1.2 + DIM_X"));
    item.Field(QStringLiteral("FORMULA_CALC_COST")).SetAsString(QStringLiteral("CALC_PRICE / 2 + SUM_COSTS"));
    for (int i = 0; i < 500; ++i) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        member->Edit();
        member->Field(QStringLiteral("PRICE")).SetAsInteger(i);
        member->Field(QStringLiteral("COST")).SetAsInteger(i / 2);
        item.Configuration().push_back(std::move(member));
    }
    for (auto _ : state)
        item.Evaluate();
}
BENCHMARK(EvaluateOver500Members)->Unit(benchmark::kMillisecond);

void DisplayTextsPerCell(benchmark::State& state) {
    TItemsModel& model = *Fixture().model;
    model.ExecuteSearch(QString());
    const TItemsListModel& list = model.List();
    QList<int> columns;
    for (const QString& name : TItemsListModel::ShowColumns())
        columns << list.ColumnIndex(name);
    int row = 0;
    qint64 cells = 0;
    for (auto _ : state) {
        for (int column : columns)
            benchmark::DoNotOptimize(list.data(list.index(row, column)));
        row = (row + 1) % list.Count();
        cells += columns.size();
    }
    state.SetItemsProcessed(cells);
    state.counters["per_cell_us"] =
        benchmark::Counter(double(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DisplayTextsPerCell)->Unit(benchmark::kMicrosecond);

} // namespace
