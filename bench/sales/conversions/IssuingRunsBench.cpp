// The batch runs of the two issuing tools as a user starts them, on a copy of the enterprise
// template: delivery notes in the ready state invoiced with the delivery-note issuing tool
// (one invoice per note, through the conversion service), and the receivables of invoices
// in the ready state made with the invoice issuing tool (three each, through the planner
// the program registers at start-up). Each is timed from the click to the run's last
// result shown, at 100 and 1,000 documents (goals at 1,000: under 5 s and under 2 s).
#include "BenchDigits.h"
#include "BenchScreenMain.h"
#include "ControllerBudgetsSls.h"
#include "ControllerIssuingDlnSls.h"
#include "ControllerIssuingInvSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "DocumentsControllers.h"
#include "FinanceControllers.h"
#include "IssuingData.h"
#include "ReceivablesTestData.h"
#include "SalesConversions.h"
#include "TestTemplates.h"
#include "ViewIssuingDlnSls.h"
#include "ViewIssuingInvSls.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a run starts from: its tool's window and the button the user clicks.
struct TRun {
    QWidget* View;
    QPushButton* Start;
};

// One run, timed from the click to the last result shown: the data made and the tool prepared
// before (APrepare), what the run made counted after (ACount).
template <class TPrepare, class TCount>
qint64 TimeTheRun(benchmark::State& AState, TPrepare APrepare, TCount ACount) {
    qint64 made = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        TIssuingData data;
        const TRun run = APrepare(data, static_cast<int>(AState.range(0)));
        AState.ResumeTiming();
        run.Start->click();
        AState.PauseTiming();
        made = ACount(data);
        run.View->close();
        FlushDeletes();
        AState.ResumeTiming();
    }
    return made;
}

void InvoiceReadyNotes(benchmark::State& state) {
    QString last;
    const qint64 invoices = TimeTheRun(
        state,
        [&last](TIssuingData& AData, int ADocuments) {
            AData.AddNotes(ADocuments);
            TIssuingDlnSlsView* view = ReadyToInvoice(AData);
            QObject::connect(view->BtnInvoicing, &QPushButton::clicked, view,
                             [view, &last] { last = view->MemoResults->toPlainText().section(u'\n', -1); });
            return TRun{view, view->BtnInvoicing};
        },
        [](TIssuingData& AData) {
            return AData.Db.Count(QStringLiteral("SELECT COUNT(*) FROM INVOICES_SLS"));
        });
    state.counters["invoices"] = static_cast<double>(invoices);
    if (invoices != state.range(0) || last != TIssuingDlnSlsController::TextEndOfInvoicing)
        state.SkipWithError(qPrintable(QStringLiteral("not every note was invoiced: ") + last));
}
BENCHMARK(InvoiceReadyNotes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReceivablesOfReadyInvoices(benchmark::State& state) {
    const qint64 receivables = TimeTheRun(
        state,
        [](TIssuingData& AData, int ADocuments) {
            AData.AddInvoices(ADocuments);
            auto& tool = Open<TIssuingInvSlsController>(AData);
            TIssuingInvSlsView* view = tool.IssuingView();
            const int ready = ReadyEntry(tool, *view->ComboDocStates);
            view->ComboDocStates->setCurrentIndex(ready);
            emit view->ComboDocStates->activated(ready);
            view->BtnQuery->click();
            view->BtnSelectAll->click();
            return TRun{view, view->BtnGenerateEvents};
        },
        [](TIssuingData& AData) {
            return AData.Db.Count(QStringLiteral("SELECT COUNT(*) FROM EVENTS_COLLECTION"));
        });
    state.counters["receivables"] = static_cast<double>(receivables);
    if (receivables != 3 * state.range(0)) state.SkipWithError("not every invoice got its receivables");
}
BENCHMARK(ReceivablesOfReadyInvoices)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] {
        RegisterSalesControllers();
        RegisterDocumentsControllers();
        RegisterFinanceControllers();
        RegisterSalesConversions();
    });
}
