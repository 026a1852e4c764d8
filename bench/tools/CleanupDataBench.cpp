// The data cleanup over 100 and 1,000 delivery notes of 10 lines, one in ten with a 1 MB
// attachment: the export plus the import into a fresh enterprise (growth from 100 to 1,000:
// at most x12), and the clean-up.
#include "CleanupDatabase.h"
#include "ModelCleanupData.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace CleanupDatabase;

struct TFilled {
    explicit TFilled(int ANotes = 1000) {
        TTransaction transaction(Db.DB());
        AddCustomer(Db, QStringLiteral("C1"), QStringLiteral("Cliente"));
        AddPaymentForm(Db, QStringLiteral("P1"), QStringLiteral("Contado"));
        for (int n = 1; n <= ANotes; ++n)
            AddDeliveryNote(Db, QStringLiteral("WS1"), n, 10, n % 10 == 0 ? 1024 * 1024 : 0);
        transaction.Commit();
    }
    std::unique_ptr<TCleanupDataModel> Model(TestDatabase& ADB) const {
        auto model =
            std::make_unique<TCleanupDataModel>(ADB.DB(), TDisplayFormats(), true, SettingsIn(Folder));
        model->FExternalDBFileName = QStringLiteral("CLEANUP.gdb");
        return model;
    }
    QTemporaryDir Folder;
    EnterpriseCopy Db;
};

void ExportAndImportDocuments(benchmark::State& state) {
    TFilled filled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto model = filled.Model(filled.Db);
        model->ExportToNewExternalDatabase(QStringLiteral("WS1"), QStringLiteral("IS1"));
        state.counters["export_ms"] = static_cast<double>(clock.restart());
        EnterpriseCopy fresh;
        auto importer = filled.Model(fresh);
        importer->ConnectToExternalDatabase();
        clock.restart();
        importer->ImportData(QStringLiteral("WS1"), QStringLiteral("IS1"));
        state.counters["import_ms"] = static_cast<double>(clock.elapsed());
        state.counters["forced_writes"] = fresh.DB().ForcedWrites();
        state.counters["lines"] = static_cast<double>(Count(fresh.DB(), QStringLiteral("LIN_DLN_SLS")));
    }
}
BENCHMARK(ExportAndImportDocuments)
    ->ArgName("notes")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void CleanUp1000Documents(benchmark::State& state) {
    TFilled filled;
    auto model = filled.Model(filled.Db);
    model->ExportToNewExternalDatabase(QStringLiteral("WS1"), QStringLiteral("IS1"));
    for (auto _ : state) {
        const TCleanupCounts counts = model->CleanExportedData(QStringLiteral("WS1"), QStringLiteral("IS1"));
        state.counters["deleted"] = counts.DeliveryNotes;
    }
}
BENCHMARK(CleanUp1000Documents)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
