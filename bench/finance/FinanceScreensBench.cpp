// The receivables screen opened on 20,000 receivables and a move from one to the next (its
// history and files read), and the event types and enterprise banks screens opened on
// 2,000 rows each, on a copy of the enterprise template.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerBanksEnterprise.h"
#include "ControllerEventTypes.h"
#include "ControllerEventsCol.h"
#include "Corvelan.CustomView.h"
#include "FinanceControllers.h"
#include "MastersScreens.h"
#include "TestTemplates.h"
#include "ViewEventsCol.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

struct TFinanceScreens {
    TFinanceScreens() {
        db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S VARCHAR(15); BEGIN "
            "SELECT FIRST 1 CD_DOC_STATE FROM DOC_STATES INTO :S; "
            "WHILE (I < 20000) DO BEGIN "
            "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, DTE_DUE, "
            "CD_CUSTOMER, DS_CUSTOMER, IMP_EVENT, CD_DOC_STATE) VALUES (LPAD(:I, 32, '0'), 'ES1', :I + 1, "
            "'2026-01-01', DATEADD(MOD(:I, 365) DAY TO DATE '2026-01-01'), 'C' || MOD(:I, 50), "
            "'Customer ' || MOD(:I, 50), MOD(:I, 1000) + 0.5, :S); "
            "IF (I < 2000) THEN BEGIN "
            "INSERT INTO EVENT_TYPES (CD_EVENT_TYPE) VALUES ('T' || :I); "
            "INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK, SWIFT, IBAN) VALUES ('B' || :I, 'Bank ' || :I, "
            "'SW' || :I, 'ES' || LPAD(:I, 22, '0')); END "
            "I = I + 1; END END"));
        // The screens keep their layouts in the enterprise under the user logged in.
        db.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        setup = AdminSetup(*system, db.OpenController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    EnterpriseCopy db;
    std::unique_ptr<TSetup> setup;
};

TFinanceScreens& Screens() {
    static TFinanceScreens screens;
    return screens;
}

TModuleController& Open(TControllersManager& AManager, const char* AClass) {
    auto& screen =
        static_cast<TModuleController&>(OpenScreen(AManager, *Screens().setup, QLatin1String(AClass)));
    QApplication::processEvents();
    return screen;
}

void Opened(benchmark::State& state, const char* AClass) {
    for (auto _ : state) {
        TControllersManager manager;
        TModuleController& screen = Open(manager, AClass);
        CloseOffTheClock(state, *screen.View());
    }
}

void ReceivablesScreenOpenedOn20000(benchmark::State& state) {
    Opened(state, "TEventsColController");
}
BENCHMARK(ReceivablesScreenOpenedOn20000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The next receivable shown: its record, state history and files read.
void ReceivableCursorMove(benchmark::State& state) {
    TControllersManager manager;
    auto& screen = static_cast<TEventsColController&>(Open(manager, "TEventsColController"));
    for (auto _ : state) {
        screen.OnClick_Next();
        state.PauseTiming();
        if (screen.ListRows()->rowCount() > 150) screen.OnClick_First();
        state.ResumeTiming();
    }
    screen.View()->close();
    FlushDeletes();
}
BENCHMARK(ReceivableCursorMove)->Unit(benchmark::kMillisecond)->Iterations(100);

void EventTypesScreenOpenedOn2000(benchmark::State& state) {
    Opened(state, "TEventTypesController");
}
BENCHMARK(EventTypesScreenOpenedOn2000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BanksScreenOpenedOn2000(benchmark::State& state) {
    Opened(state, "TBanksEnterpriseController");
}
BENCHMARK(BanksScreenOpenedOn2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterFinanceControllers();
    benchmark::Initialize(&argc, argv);
    // The filled database is built before any timing starts.
    Screens();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
