// Timings of the shipped furniture catalogue: the import of each folder into a fresh copy
// of the enterprise template (goal: under 2 s), its export back into a folder, every table
// as the export screen writes them (goal: under 1 s), and the expansion of each product at
// its defaults on the imported catalogue (goal: under 50 ms each).
#include "CatalogueTemplate.h"
#include "Corvelan.DisplayFormats.h"
#include "ModelConfigurations.h"
#include "ModelExportData.h"
#include "ModelItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ImportFolder(benchmark::State& AState, bool ASpanish) {
    for (auto _ : AState) {
        AState.PauseTiming();
        EnterpriseCopy db;
        QStringList messages;
        AState.ResumeTiming();
        ImportCatalogue(db.DB(), ShippedCatalogueFolder(ASpanish), messages);
        AState.PauseTiming();
        if (!messages.isEmpty()) AState.SkipWithError("the import reported problems");
        AState.ResumeTiming();
    }
}

void ExportFolder(benchmark::State& AState, bool ASpanish) {
    CatalogueCopy db(ASpanish);
    TExportDataModel model(db.DB(), TDisplayFormats(), true);
    qsizetype files = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        QTemporaryDir folder;
        AState.ResumeTiming();
        model.ExportAll(folder.path());
        AState.PauseTiming();
        files = QDir(folder.path()).entryList(QDir::Files).size();
        AState.ResumeTiming();
    }
    AState.counters["files"] = static_cast<double>(files);
}

void ExpandProduct(benchmark::State& AState, const char* ACode) {
    CatalogueCopy db(true);
    TConfigurationsModel model(db.DB(), TDisplayFormats(), true);
    auto item = TItemsModel(db.DB(), TDisplayFormats(), true).GetCurrent(QString::fromLatin1(ACode));
    for (auto _ : AState) {
        TConfigurationsModel::TMembers members;
        model.LoadConfiguration(*item, members, {}, {}, {});
        benchmark::DoNotOptimize(members.size());
    }
}

BENCHMARK_CAPTURE(ImportFolder, BasicDataES, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ImportFolder, BasicDataEN, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExportFolder, BasicDataES, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ExportFolder, BasicDataEN, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ExpandProduct, ARM2P, "ARM2P")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandProduct, MESA, "MESA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandProduct, ESTPARED, "ESTPARED")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandProduct, LIBRERIA, "LIBRERIA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandProduct, CAJONERA, "CAJONERA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandProduct, CAJON, "CAJON")->Unit(benchmark::kMillisecond);

} // namespace
