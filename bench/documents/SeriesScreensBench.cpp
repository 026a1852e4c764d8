// The series and document-states screens over 10,000 rows: rebuilding the list with the
// refresh button, and a search of five words over the states.
#include "BenchDigits.h"
#include "ControllerDocStates.h"
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 10,000 numbers from the cross join of four tables of digits.
const QString TenThousand = BenchNumbers(4);

struct TFilledDatabase {
    TFilledDatabase() {
        CreateBenchDigits(Db);
        // Codes of three characters: the series take base-36 digits.
        Db.Exec(QStringLiteral(
                    "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
                    "ACTIVE) SELECT SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N / 1296, "
                    "36) + 1 FOR 1) || SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N / 36, "
                    "36) + 1 FOR 1) || SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N, 36) + "
                    "1 FOR 1), 'EVT_COL', 'Receivables ' || N || ' of the north zone', MOD(N, 7), N, "
                    "'N', 'Y' FROM ") +
                TenThousand + QStringLiteral(" ROWS_MADE WHERE N > 0"));
        Db.Exec(QStringLiteral(
                    "INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) SELECT 'ST' || LPAD(N, 5, '0'), "
                    "'State ' || N || ' of north zone' FROM ") +
                TenThousand + QStringLiteral(" ROWS_MADE"));
        Setup = Db.NewSetup();
    }
    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

TMasterDataController& Open(const QString& AClass) {
    TFilledDatabase& database = Filled();
    const int index = database.Manager.Instantiate(TControllerClass::Named(AClass), *database.Setup, true);
    return static_cast<TMasterDataController&>(database.Manager.Controllers(index));
}

void RebuildTheList(benchmark::State& state, const QString& AClass) {
    TMasterDataController& screen = Open(AClass);
    for (auto _ : state)
        screen.MasterView()->ImageRefresh->click();
    state.counters["rows"] = screen.ListCount();
    screen.MasterView()->close();
    FlushDeletes();
}

void BM_RebuildTheListOf10000Series(benchmark::State& state) {
    RebuildTheList(state, QStringLiteral("TSeriesEvtColController"));
}
BENCHMARK(BM_RebuildTheListOf10000Series)->Unit(benchmark::kMillisecond);

void BM_RebuildTheListOf10000States(benchmark::State& state) {
    RebuildTheList(state, QStringLiteral("TDocStatesController"));
}
BENCHMARK(BM_RebuildTheListOf10000States)->Unit(benchmark::kMillisecond);

void FiveWordSearchOver10000States(benchmark::State& state, const QString& AText) {
    TMasterDataController& screen = Open(QStringLiteral("TDocStatesController"));
    screen.MasterView()->EditSearch->setText(AText);
    for (auto _ : state)
        screen.MasterView()->ImageRefresh->click();
    state.counters["rows"] = screen.ListCount();
    screen.MasterView()->close();
    FlushDeletes();
}

void BM_FiveWordSearchOver10000States(benchmark::State& state) {
    FiveWordSearchOver10000States(state, QStringLiteral("state 77 of north zone"));
}
BENCHMARK(BM_FiveWordSearchOver10000States)->Unit(benchmark::kMillisecond);

// Words that may overlap ("st" in "state") keep their orders as alternatives.
void BM_FiveOverlappingWordsOver10000States(benchmark::State& state) {
    FiveWordSearchOver10000States(state, QStringLiteral("state 77 north zone st"));
}
BENCHMARK(BM_FiveOverlappingWordsOver10000States)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterDocumentsControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
