// The shared screens of the documents: 100,000 steps of the progress window with its
// event processing (window shown), opening the workflow editor over 200 states and
// 50 users, and one drop of a state on its steps.
#include "BenchScreenMain.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerWorkflowsEditor.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "ViewWorkflows.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The system's timers, and a time that moves a second per reading, so the progress
// window shows from its third step on.
class TFastClock : public TClock {
public:
    QDateTime Now() const override { return FStart.addSecs(++FReadings); }
    std::unique_ptr<TClockTimer> CreateTimer() override { return FSystem->CreateTimer(); }

private:
    std::shared_ptr<TClock> FSystem = TClock::CreateSystem();
    QDateTime FStart = QDateTime(QDate(2024, 1, 1), QTime(9, 0));
    mutable qint64 FReadings = 0;
};

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_StepUp100000(benchmark::State& state) {
    TClock::Set(std::make_shared<TFastClock>());
    TSetup setup;
    TControllersManager manager;
    for (auto _ : state) {
        TLargeProcessMonitorScope progress(manager, setup, QStringLiteral("Bench"), 100000);
        for (int step = 0; step < 100000; ++step)
            progress->StepUp();
        state.counters["shown"] = progress->Showing();
    }
    FlushDeletes();
    TClock::Set(nullptr);
}
BENCHMARK(BM_StepUp100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Receivables with 20 steps among 200 states, and 50 users.
struct TLargeWorkflow {
    TLargeWorkflow() {
        for (const char* kind : {"EVT_COL", "ORD_SLS"})
            Db.Exec(QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES "
                                   "('%1', 'R', 'READY')")
                        .arg(QLatin1String(kind)));
        for (int i = Db.Count("SELECT COUNT(*) FROM DOC_STATES"); i < 200; ++i)
            Db.Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES (:prmC, :prmC)",
                    {{"prmC", QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))}});
        for (int i = Db.Count("SELECT COUNT(*) FROM USERS"); i < 50; ++i)
            Db.Exec("INSERT INTO USERS (CD_USER) VALUES (:prmU)",
                    {{"prmU", QStringLiteral("USER%1").arg(i)}});
        for (const char* kind : {"EVT_COL", "ORD_SLS"})
            for (int i = 1; i <= 20; ++i)
                Db.Exec(
                    "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:prmK, :prmS, :prmN)",
                    {{"prmK", QLatin1String(kind)},
                     {"prmS", QStringLiteral("S%1").arg(i + 100, 3, 10, QLatin1Char('0'))},
                     {"prmN", i}});
    }
    TWorkflowsEditorController* Open(const QString& AClass = QStringLiteral("TWorkflowEvtColController")) {
        const int index = Manager.Instantiate(TControllerClass::Named(AClass), *Setup, false);
        return static_cast<TWorkflowsEditorController*>(&Manager.Controllers(index));
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TControllersManager Manager;
};

void BM_OpenEditor200States50Users(benchmark::State& state) {
    TLargeWorkflow workflow;
    for (auto _ : state) {
        workflow.Open()->CloseView();
        FlushDeletes();
    }
}
BENCHMARK(BM_OpenEditor200States50Users)->Unit(benchmark::kMillisecond)->Iterations(10);

// The sales-order editor also fills its four conversion combos.
void BM_OpenOrderEditor200States50Users(benchmark::State& state) {
    TLargeWorkflow workflow;
    for (auto _ : state) {
        workflow.Open(QStringLiteral("TWorkflowOrdSlsController"))->CloseView();
        FlushDeletes();
    }
}
BENCHMARK(BM_OpenOrderEditor200States50Users)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DropAState(benchmark::State& state) {
    TLargeWorkflow workflow;
    TWorkflowsView* view = workflow.Open()->WorkflowsView();
    view->BtnModify->click();
    int next = 150;
    for (auto _ : state) {
        QMimeData data;
        data.setData(QLatin1String(DocStateMime), QStringLiteral("S%1").arg(next++).toUtf8());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->ListBoxWorkflow->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->ListBoxWorkflow->viewport(), &drop);
    }
    state.counters["steps"] = view->ListBoxWorkflow->count();
    view->BtnCancel->click();
}
BENCHMARK(BM_DropAState)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] { RegisterDocumentsControllers(); });
}
