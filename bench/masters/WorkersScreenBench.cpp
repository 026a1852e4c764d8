// The workers screen on 10,000 workers: opening it, a three-word search, and one Next
// step on the edit page.
#include "BenchEnvironment.h"
#include "ControllerWorkers.h"
#include "Corvelan.CustomView.h"
#include "DMWorkers.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "ViewWorkers.h"
#include "WorkersDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

const QString Words = QStringLiteral("carpenter north 77");

struct TWorkersScreen {
    TWorkersScreen() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        db.AddCategory(QStringLiteral("CARP"), QStringLiteral("Carpenter"));
        db.AddCategory(QStringLiteral("APP"), QStringLiteral("Apprentice"));
        db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
            "INSERT INTO WORKERS (CD_WORKER, DS_WORKER, ACTIVE, CITY, CD_CATEGORY) VALUES ('W' || :I, "
            "'Worker ' || :I, 'Y', IIF(MOD(:I, 7) = 0, 'North', 'South'), IIF(MOD(:I, 2) = 0, 'CARP', "
            "'APP')); "
            "I = I + 1; END END"));
        // As at start-up: the search texts follow the default search.
        SynchronizeSearchTexts(db.DB(), {DMWorkers::SearchTextSource()});
        setup = AdminSetup(*system, db.NewController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    WorkersDatabase db;
    std::unique_ptr<TSetup> setup;
};

TWorkersScreen& Screen() {
    static TWorkersScreen screen;
    return screen;
}

TWorkersController& Open(TControllersManager& AManager) {
    auto& workers = static_cast<TWorkersController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TWorkersController")));
    QApplication::processEvents();
    return workers;
}

void WorkersScreenOpenedOn10000(benchmark::State& state) {
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TWorkersController& workers = Open(manager);
        state.PauseTiming();
        // Counting reads every row; the screen reads them as the grid scrolls.
        listed = workers.ListCount();
        workers.View()->close();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["rows"] = listed;
}
BENCHMARK(WorkersScreenOpenedOn10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void ThreeWordSearchOn10000(benchmark::State& state) {
    TControllersManager manager;
    TWorkersController& workers = Open(manager);
    for (auto _ : state) {
        workers.WorkersView()->EditSearch->setText(Words);
        workers.WorkersView()->ImageRefresh->click();
    }
    state.counters["rows"] = workers.ListCount();
    workers.View()->close();
    FlushDeletes();
}
BENCHMARK(ThreeWordSearchOn10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void NextStepOn10000(benchmark::State& state) {
    TControllersManager manager;
    TWorkersController& workers = Open(manager);
    workers.WorkersView()->ShowEditPage();
    for (auto _ : state)
        workers.WorkersView()->BtnNext->click();
    workers.View()->close();
    FlushDeletes();
}
BENCHMARK(NextStepOn10000)->Unit(benchmark::kMillisecond)->Iterations(200);

void ModelSearchOn10000(benchmark::State& state) {
    TWorkersModel model(*Screen().setup->DBController(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state) {
        model.ExecuteSearch(Words);
        for (found = 0; !model.Eof(); model.Next())
            ++found;
    }
    state.counters["rows"] = found;
}
BENCHMARK(ModelSearchOn10000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    // The filled database is built before any timing starts.
    Screen();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
