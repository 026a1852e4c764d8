// The data cleanup over 1,000 delivery notes of 10 lines, 100 of them with a 1 MB
// attachment: the export plus the import into a fresh enterprise, and the clean-up.
#include "CleanupDatabase.h"
#include "ModelCleanupData.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace CleanupDatabase;

struct TFilled {
    TFilled() {
        TTransaction transaction(Db.DB());
        AddCustomer(Db, QStringLiteral("C1"), QStringLiteral("Cliente"));
        AddPaymentForm(Db, QStringLiteral("P1"), QStringLiteral("Contado"));
        for (int n = 1; n <= 1000; ++n)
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

void ExportAndImport1000Documents(benchmark::State& state) {
    TFilled filled;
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
BENCHMARK(ExportAndImport1000Documents)->Unit(benchmark::kMillisecond)->Iterations(1);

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
