// Synonyms of 30 formula fields: the headless lookup as an expansion makes it (built,
// asked once, freed), and the synonyms screen opened on them.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ConfigMemberFields.h"
#include "ControllerSynonyms.h"
#include "Corvelan.CustomView.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "MnfCatalogsDatabase.h"
#include "ModelSynonyms.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct TSynonymsOf30Fields {
    TSynonymsOf30Fields() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        int row = 0;
        for (const QString& field : ConfigMemberFormulaFieldNames()) {
            ++row;
            db.AddSynonym(field, QStringLiteral("NAME_%1").arg(row),
                          row % 2 ? QVariant(QStringLiteral("OTHER_%1").arg(row)) : QVariant());
        }
        setup = AdminSetup(*system, db.NewController());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    MnfCatalogsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TSynonymsOf30Fields& Synonyms() {
    static TSynonymsOf30Fields synonyms;
    return synonyms;
}

void GetSynonymsOf30RowsHeadlessConstructionIncluded(benchmark::State& state) {
    TSetup& setup = *Synonyms().setup;
    qsizetype entries = 0;
    for (auto _ : state) {
        const TSynonymsService service(setup);
        const auto synonyms = std::make_shared<const TSynonymDictionary>(service.GetSynonyms());
        entries = synonyms->size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(GetSynonymsOf30RowsHeadlessConstructionIncluded)->Unit(benchmark::kMillisecond);

void GetSynonymsOf30RowsFromAKeptModel(benchmark::State& state) {
    TSynonymsModel model(*Synonyms().setup->DBController(), TDisplayFormats(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.GetSynonyms());
}
BENCHMARK(GetSynonymsOf30RowsFromAKeptModel)->Unit(benchmark::kMillisecond);

void SynonymsScreenOpenedOn30Rows(benchmark::State& state) {
    TSynonymsOf30Fields& synonyms = Synonyms();
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TMasterDataController&>(
            OpenScreen(manager, *synonyms.setup, QStringLiteral("TSynonymsController")));
        QApplication::processEvents();
        listed = screen.ListCount();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["rows"] = listed;
}
BENCHMARK(SynonymsScreenOpenedOn30Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
