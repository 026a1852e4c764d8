// The settlement screen over 10,000 settlements: opening the list, showing a settlement of
// 50 lines and 10 history rows, and accepting a new settlement of 500 lines (its save).
#include "BenchScreenMain.h"
#include "ControllerSettlCommissions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "FinanceControllers.h"
#include "ModelAgents.h"
#include "SettlementsDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TFilled {
    TFilled() {
        Db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE L INTEGER; BEGIN WHILE (I <= 10000) DO BEGIN "
            "INSERT INTO SETTLE_COMMISSIONS (ID_STT_CMM, CD_SERIES, NM_STT_CMM, DTE_STT_CMM, CD_DOC_STATE, "
            "CD_AGENT, DS_AGENT, IS_GROUP, WITHHOLDING_PAYED, IMP_NET, IMP_TOTAL) VALUES "
            "(LPAD(:I, 32, '0'), 'L02', :I, CURRENT_DATE, 'IN_COURSE', 'A1', 'Agent A1', 'N', 'N', 10, 10); "
            "IF (:I <= 2) THEN BEGIN L = 1; WHILE (L <= 50) DO BEGIN "
            "INSERT INTO LIN_STT_CMM (ID_STT_CMM, LN_STT_CMM, CD_CUSTOMER, DS_CUSTOMER, LN_GROUP, IMP_BASE, "
            "PRC_COMMISSION, IMP_COMMISSION) VALUES (LPAD(:I, 32, '0'), :L, 'C' || :L, 'Customer', 'P', 100, "
            "5, 5); "
            "L = L + 1; END L = 1; WHILE (L <= 10) DO BEGIN "
            "INSERT INTO STT_CMM_STATES (ID_STT_CMM, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES "
            "(LPAD(:I, 32, '0'), DATEADD(:L HOUR TO TIMESTAMP '2024-01-01 08:00'), 'IN_COURSE', "
            "(SELECT FIRST 1 CD_USER FROM USERS ORDER BY CD_USER)); "
            "L = L + 1; END END I = I + 1; END END"));
        Db.AddLoggedUser();
        Setup = Db.NewSetup();
        Manager = std::make_unique<TControllersManager>();
    }
    ~TFilled() {
        Manager.reset();
        FlushDeletes();
    }

    TSettlCommissionsController& Open() {
        const int index = Manager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSettlCommissionsController")), *Setup, true);
        return static_cast<TSettlCommissionsController&>(Manager->Controllers(index));
    }

    SettlementsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TControllersManager> Manager;
};

// Freed before the application ends: its screens and connections need it.
TFilled& Filled() {
    static std::unique_ptr<TFilled> filled;
    if (!filled) {
        filled = std::make_unique<TFilled>();
        FreeAtBenchEnd([] { filled.reset(); });
    }
    return *filled;
}

void OpenTheListOf10000(benchmark::State& state) {
    TFilled& filled = Filled();
    for (auto _ : state) {
        TSettlCommissionsController& screen = filled.Open();
        state.PauseTiming();
        if (screen.ListRows()->rowCount() == 0) state.SkipWithError("nothing listed");
        screen.DocumentView()->close();
        FlushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheListOf10000)->Unit(benchmark::kMillisecond)->Iterations(10);

void ShowASettlementOf50LinesAnd10States(benchmark::State& state) {
    TFilled& filled = Filled();
    TSettlCommissionsController& screen = filled.Open();
    QTableView* grid = screen.DocumentView()->GridMain;
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        grid->setCurrentIndex(screen.ListRows()->index(row, 1));
    }
    state.counters["lines"] =
        screen.ShowDocument() ? static_cast<double>(screen.ShowDocument()->LineCount()) : 0;
    screen.DocumentView()->close();
    FlushDeletes();
}
BENCHMARK(ShowASettlementOf50LinesAnd10States)->Unit(benchmark::kMillisecond)->Iterations(50);

// The screen on the settlements, a new one of agent A1 typed with 500 lines by each call.
struct TTyping {
    explicit TTyping(TFilled& AFilled)
        : Screen(AFilled.Open()), View(Screen.DocumentView()),
          Agents(*AFilled.Setup->DBController(), AFilled.Setup->DisplayFormats(), true) {
        Agents.Situate(QStringLiteral("A1"));
        Agent = Agents.GetCurrent();
    }
    ~TTyping() {
        View->close();
        FlushDeletes();
    }

    void NewOf500Lines() {
        View->BtnNew->click();
        Screen.OnClick_OK_Agentes(Agent.get());
        for (int i = 0; i < 500; ++i) {
            TCustomOrm& line = Screen.LinesEditing()->NewLine();
            line.Field(QStringLiteral("IMP_BASE")).SetAsString(QStringLiteral("1234.5"));
            Screen.LinesEditing()->Accept();
        }
        Screen.LinesChanged();
    }

    TSettlCommissionsController& Screen;
    TDocumentView* View;
    TAgentsModel Agents;
    std::unique_ptr<TCustomOrm> Agent;
};

void AcceptANewSettlementOf500Lines(benchmark::State& state) {
    TTyping typing(Filled());
    for (auto _ : state) {
        state.PauseTiming();
        typing.NewOf500Lines();
        state.ResumeTiming();
        typing.View->BtnAccept->click();
        if (typing.View->Mode() != TMode::fmView) {
            state.SkipWithError(qPrintable(QStringLiteral("not stored: ") + typing.View->StatusText()));
            break;
        }
    }
}
BENCHMARK(AcceptANewSettlementOf500Lines)->Unit(benchmark::kMillisecond)->Iterations(10);

// The save the Accept runs (header, lines and number in one transaction), on the document
// typed on the screen; the list and the redraw after it are not counted.
void SaveOfTheAcceptOfANewSettlementOf500Lines(benchmark::State& state) {
    TTyping typing(Filled());
    TSettlCommissionsController& screen = typing.Screen;
    for (auto _ : state) {
        state.PauseTiming();
        typing.NewOf500Lines();
        auto& settlement = static_cast<TSettlCommissionOrm&>(*screen.EditDocument());
        settlement.Post();
        state.ResumeTiming();
        screen.Model().SaveDocument(screen.Series(), settlement, TNumbering::nmFix, true);
        state.PauseTiming();
        typing.View->BtnCancel->click();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveOfTheAcceptOfANewSettlementOf500Lines)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] { RegisterFinanceControllers(); });
}
