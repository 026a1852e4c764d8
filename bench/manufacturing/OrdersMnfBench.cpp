// A manufacturing order of 20 lines with 100 components each (2,000 components): its
// load with every line's tree, its store in one transaction, and its deep copy, also of an
// order of 2 lines (200 components) beside it.
#include "OrdersMnfDatabase.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int Lines = 20;
constexpr int Parents = 10; // per line
constexpr int Children = 9; // per parent

void AddTree(TLinOrdMnfOrm& line) {
    const auto add = [&line](TCmpOrdMnfList& list, const QString& code) -> TCmpOrdMnfOrm& {
        TCmpOrdMnfOrm& component = *list.emplace_back(std::make_unique<TCmpOrdMnfOrm>(TDisplayFormats()));
        component.New();
        component.Field(QStringLiteral("ID_ORD_MNF")).Assign(line.Field(QStringLiteral("ID_ORD_MNF")));
        component.Field(QStringLiteral("LN_PARENT")).SetAsInteger(-1);
        component.Field(QStringLiteral("LN_COMPOSITION")).SetAsInteger(-1);
        component.Field(QStringLiteral("ANNULLED")).SetAsString(QStringLiteral("N"));
        component.Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
        component.Field(QStringLiteral("DS_COMPONENT")).SetAsString(QStringLiteral("Board ") + code);
        component.Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(2);
        component.Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("600.5"));
        component.Field(QStringLiteral("PRICE")).SetAsString(QStringLiteral("12.25"));
        component.Field(QStringLiteral("MNF_PATH")).SetAsString(QStringLiteral("A1-B2"));
        component.Post();
        component.LineState = rsNew;
        return component;
    };
    for (int p = 0; p < Parents; ++p) {
        TCmpOrdMnfOrm& parent = add(line.Composition(), QStringLiteral("P"));
        for (int c = 0; c < Children; ++c)
            add(parent.Composition(), c % 2 ? QStringLiteral("P1") : QStringLiteral("Q"));
    }
}

struct TOrderFixture {
    TOrderFixture() {
        setup = db.NewSetup();
        series = std::make_unique<TSeriesController>(*setup);
        model = std::make_unique<TOrdersMnfModel>(*setup->DBController(), TDisplayFormats(), true);
        stored = Order(QStringLiteral("LOADED"));
        model->SaveDocument(*series, *stored, TNumbering::nmFix, true);
        auto small = Order(QStringLiteral("LOADED200"), 2);
        WriteInEdit(*small, [&] { small->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(2); });
        model->SaveDocument(*series, *small, TNumbering::nmFix, true);
    }

    std::unique_ptr<TOrderMnfOrm> Order(const QString& id, int lines = Lines) {
        auto order = NewOrder(id);
        for (int i = 0; i < lines; ++i) {
            TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Line %1").arg(i + 1));
            AddTree(line);
            line.SetSaveDeploy(true);
        }
        Calculate(*order);
        return order;
    }
    std::unique_ptr<TOrderMnfOrm> Load(const QString& id = QStringLiteral("LOADED")) {
        auto order = model->LoadDocument(id);
        for (const auto& line : order->Lines)
            model->LoadComposition(*line);
        return order;
    }

    OrdersMnfDatabase db;
    std::unique_ptr<TSetup> setup;
    std::unique_ptr<TSeriesController> series;
    std::unique_ptr<TOrdersMnfModel> model;
    std::unique_ptr<TOrderMnfOrm> stored;
};

TOrderFixture& Fixture() {
    static TOrderFixture fixture;
    return fixture;
}

int Components(const TCmpOrdMnfList& list) {
    int count = 0;
    for (const auto& component : list)
        count += 1 + Components(component->Composition());
    return count;
}

int Components(const TOrderMnfOrm& order) {
    int count = 0;
    for (const auto& line : order.Lines)
        count += Components(line->Composition());
    return count;
}

void LoadOrderOfTwoThousandComponents(benchmark::State& state) {
    TOrderFixture& fixture = Fixture();
    for (auto _ : state) {
        auto order = fixture.Load();
        if (Components(*order) != Lines * Parents * (Children + 1)) state.SkipWithError("tree incomplete");
    }
}
BENCHMARK(LoadOrderOfTwoThousandComponents)->Unit(benchmark::kMillisecond);

void StoreOrderOfTwoThousandComponents(benchmark::State& state) {
    TOrderFixture& fixture = Fixture();
    static int made = 0; // the benchmark runs several times in one program
    for (auto _ : state) {
        state.PauseTiming();
        auto order = fixture.stored->Clone();
        WriteInEdit(*order, [&] {
            order->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(QStringLiteral("STORED%1").arg(++made));
            order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(made + 1);
        });
        for (const auto& line : order->Lines) {
            line->LineState = rsNew;
            line->SetSaveDeploy(true);
        }
        state.ResumeTiming();
        fixture.model->SaveDocument(*fixture.series, *order, TNumbering::nmFix, true);
    }
}
BENCHMARK(StoreOrderOfTwoThousandComponents)->Unit(benchmark::kMillisecond);

void CloneOrderOfTwoThousandComponents(benchmark::State& state) {
    auto order = Fixture().Load();
    for (auto _ : state)
        benchmark::DoNotOptimize(order->Clone());
}
BENCHMARK(CloneOrderOfTwoThousandComponents)->Unit(benchmark::kMillisecond);

// The growth with the components: 200 and 2,000.
void CloneOrderOfComponents(benchmark::State& state) {
    auto order =
        Fixture().Load(state.range(0) == 200 ? QStringLiteral("LOADED200") : QStringLiteral("LOADED"));
    if (Components(*order) != state.range(0)) state.SkipWithError("tree incomplete");
    for (auto _ : state)
        benchmark::DoNotOptimize(order->Clone());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CloneOrderOfComponents)->ArgName("components")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What one loaded component takes: the object itself and what it holds on the heap, over
// copies of the values alone of the first component of the loaded order.
void ComponentRecordMemory(benchmark::State& state) {
    auto order = Fixture().Load();
    const TCmpOrdMnfOrm& source = *order->Lines.front()->Composition().front();
    constexpr int Copies = 1000;
    double heap = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TCmpOrdMnfOrm>> copies;
        copies.reserve(Copies);
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < Copies; ++i)
            copies.push_back(source.CopyOfRecord());
        heap = static_cast<double>(mallinfo2().uordblks - before) / Copies;
    }
    // The same copies once each has written a value: then each holds all its values itself.
    double own = 0;
    {
        std::vector<std::unique_ptr<TCmpOrdMnfOrm>> copies;
        copies.reserve(Copies);
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < Copies; ++i) {
            copies.push_back(source.CopyOfRecord());
            TCmpOrdMnfOrm& copy = *copies.back();
            WriteInEdit(copy, [&] { copy.Field(QStringLiteral("LN_COMPOSITION")).SetAsInteger(i); });
        }
        own = static_cast<double>(mallinfo2().uordblks - before) / Copies;
    }
    state.counters["fields"] = source.DataSet().FieldCount();
    state.counters["sizeof"] = sizeof(TCmpOrdMnfOrm);
    state.counters["heap_bytes"] = heap;
    state.counters["heap_bytes_own_values"] = own;
}
BENCHMARK(ComponentRecordMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
