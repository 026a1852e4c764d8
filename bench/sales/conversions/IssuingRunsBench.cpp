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

// Ten customers paying in three instalments; ADocuments ready notes of three lines in series
// WS1 (invoiced into IS1), or ready invoices in series IS1 (receivables into ES1).
struct TIssuingData {
    TIssuingData() {
        for (int i = 0; i < 10; ++i)
            AddTestCustomer(Db, QStringLiteral("C%1").arg(i), QStringLiteral("Customer %1").arg(i), "5",
                            "NULL");
        AddTestPaymentForm(Db, QStringLiteral("P3"), "3", "30", "30", "NULL");
        CreateBenchDigits(Db);
        Setup = NewReceivablesSetup(Db);
    }
    void AddNotes(int ADocuments) {
        Db.Exec(
            QStringLiteral(
                "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
                "CD_CUSTOMER, DS_CUSTOMER, CD_PAYMENT_FORM, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, "
                "PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) SELECT 'N' || N, 'WS1', "
                "N + 1, DATE '2026-01-02' + MOD(N, 300), 'READY', 'C' || MOD(N, 10), 'Customer ' || "
                "MOD(N, 10), 'P3', 'N', 'N', 'N', 'N', 'N', 'N', 60, 72.6 FROM ") +
            BenchNumbers(4) + QStringLiteral(" NOTES WHERE N < %1").arg(ADocuments));
        Db.Exec(
            QStringLiteral(
                "INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, DESCRIPTION, QTY_QUANTITY, PRI_UNIT, "
                "IMP_NET, CD_TAX, PRC_TAX, IMP_TAX, IMP_TOTAL, APPLY_SURCHARGE) SELECT 'N' || NOTES.N, "
                "LINES.D + 1, 'Oak table ' || LINES.D, 2, 10, 20, '1', 21, 4.2, 24.2, 'N' FROM ") +
            BenchNumbers(4) +
            QStringLiteral(" NOTES, BENCH_DIGITS LINES WHERE NOTES.N < %1 AND LINES.D < 3").arg(ADocuments));
    }
    void AddInvoices(int ADocuments) {
        Db.Exec(QStringLiteral(
                    "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_CUSTOMER, "
                    "DS_CUSTOMER, IBAN, ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, "
                    "IS_EXPORT, PRICE_TYPE, CD_PAYMENT_FORM, IMP_NET, IMP_TOTAL) SELECT 'V' || N, 'IS1', "
                    "N + 1, DATE '2026-01-02' + MOD(N, 300), 'C' || MOD(N, 10), 'Customer ' || MOD(N, 10), "
                    "'ES11', 'N', 'N', 'N', 'READY', 'N', 'N', 'P3', 100, 121 FROM ") +
                BenchNumbers(4) + QStringLiteral(" INVOICES WHERE N < %1").arg(ADocuments));
    }

    EnterpriseCopy Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

template <class TTool> TTool& Open(TIssuingData& AData) {
    const int index =
        AData.Manager.Instantiate(TControllerClass::Named(TTool::ClassName), *AData.Setup, true);
    return static_cast<TTool&>(AData.Manager.Controllers(index));
}

// The entry of the tool's states list that stands for READY.
template <class TTool> int ReadyEntry(TTool& ATool, const QComboBox& AStates) {
    for (int i = 0; i < AStates.count(); ++i)
        if (ATool.Model().GetSelectedCD_DOC_STATE(i) == QLatin1String("READY")) return i;
    return -1;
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
            auto& tool = Open<TIssuingDlnSlsController>(AData);
            TIssuingDlnSlsView* view = tool.IssuingView();
            const int ready = ReadyEntry(tool, *view->ComboBoxDS_DOC_STATE);
            view->ComboBoxDS_DOC_STATE->setCurrentIndex(ready);
            emit view->ComboBoxDS_DOC_STATE->activated(ready);
            view->BtnExecSelection->click();
            view->RadioBtnNotGrouped->click();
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
