// The carriers screen on 5,000 carriers: opening it, and showing the file list of a
// carrier with 200 files of 1 MB each.
#include "BenchEnvironment.h"
#include "ControllerTransports.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.CustomView.h"
#include "LogisticsControllers.h"
#include "LogisticsDatabase.h"
#include "MastersScreens.h"
#include "ViewTransports.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct TTransportsScreen {
    TTransportsScreen() {
        db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
            "INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT, CITY, PRI_KILO) VALUES ('T' || :I, "
            "'Carrier ' || :I, IIF(MOD(:I, 7) = 0, 'North', 'South'), MOD(:I, 90) / 10.0); "
            "I = I + 1; END END"));
        const QByteArray megabyte(1024 * 1024, 'x');
        for (int i = 0; i < 200; ++i)
            db.AddTransportFile(QStringLiteral("T1"), QStringLiteral("file%1.pdf").arg(i), megabyte);
        setup = AdminSetup(*system, db.OpenController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    LogisticsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TTransportsScreen& Screen() {
    static TTransportsScreen screen;
    return screen;
}

TTransportsController& Open(TControllersManager& AManager) {
    auto& transports = static_cast<TTransportsController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TTransportsController")));
    QApplication::processEvents();
    return transports;
}

void CarriersScreenOpenedOn5000(benchmark::State& state) {
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TTransportsController& transports = Open(manager);
        state.PauseTiming();
        listed = transports.ListCount();
        transports.View()->close();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["rows"] = listed;
}
BENCHMARK(CarriersScreenOpenedOn5000)->Unit(benchmark::kMillisecond)->Iterations(5);

// From another carrier to the one with the files: the list of 200 names and dates.
void FileListOf200FilesOf1MB(benchmark::State& state) {
    TControllersManager manager;
    TTransportsController& transports = Open(manager);
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        transports.LocateCode(QStringLiteral("T2"));
        state.ResumeTiming();
        transports.LocateCode(QStringLiteral("T1"));
        files = transports.TransportsView()->PanelDocuments->Count();
    }
    state.counters["files"] = files;
    transports.View()->close();
    FlushDeletes();
}
BENCHMARK(FileListOf200FilesOf1MB)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterLogisticsControllers();
    benchmark::Initialize(&argc, argv);
    // The filled database is built before any timing starts.
    Screen();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
