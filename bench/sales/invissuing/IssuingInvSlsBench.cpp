// The sales invoice issuing tool: the selection of invoices by state and two filters over
// 10,000 and 100,000 invoices, and the journal-entry step of 1,000 invoices (load, lock, write the
// entry through a link kept in memory, store the identifier and the converted state with
// its history row), on a copy of the enterprise template. The second reports the longest
// gap between two invoices, the time the progress display waits for its next repaint.
#include "ControllerWorkflows.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "InvoiceSlsRuns.h"
#include "ModelInvoicesSls.h"
#include "ModelIssuingInvSls.h"
#include "ReceivablesTestData.h"
#include "SalesBookEntry.h"
#include "TestTemplates.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const TDisplayFormats Formats;

class TNoProgress final : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override {}
    bool CancelRequested() const override { return false; }
};

// An accounting that keeps its entries in memory.
class TMemoryBookEntry final : public ISalesBookEntry {
public:
    void SetShowMessage(TShowMessageEvent) override {}
    bool ConnectToAccounting() override { return true; }
    bool BookEntryPreviouslyExists(int) override { return false; }
    int DeleteCurrentBookEntryFor(int) override { return -1; }
    QString GenerateSalesBookEntry(const TInvoiceSlsOrm&, int) override { return QString::number(++FLast); }
    void StartAccountingTransaction() override {}
    void CommitAccounting() override {}
    void RollbackAccounting() override {}
    void StartSavepoint() override {}
    void ReleaseSavepoint() override {}
    void RollbackToSavepoint() override {}

private:
    int FLast = 0;
};

// 10^ADigits invoices of 50 customers in series F1 and F2, a quarter ready and the rest in course.
void AddInvoices(EnterpriseCopy& ADb, int ADigits) {
    for (int i = 0; i < 50; ++i)
        AddTestCustomer(ADb, QStringLiteral("C%1").arg(i), QStringLiteral("Customer %1").arg(i), "NULL",
                        "NULL");
    ADb.Exec("UPDATE CUSTOMERS SET ACCOUNTING = '4300000001'");
    AddTestInvoiceSeries(ADb);
    ADb.Exec(
        "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES ('F2', 'INV_SLS', "
        "'Invoices 2', 'N', 'Y')");
    ADb.Exec("CREATE TABLE BENCH_DIGITS (D INTEGER)");
    for (int d = 0; d < 10; ++d)
        ADb.Exec(QStringLiteral("INSERT INTO BENCH_DIGITS VALUES (%1)").arg(d));
    QStringList digits{QStringLiteral("A.D")};
    QStringList tables{QStringLiteral("BENCH_DIGITS A")};
    for (int i = 1; i < ADigits; ++i) {
        const QChar alias(u'A' + i);
        digits << QStringLiteral("%1 * %2.D").arg(static_cast<int>(std::pow(10, i))).arg(alias);
        tables << QStringLiteral("BENCH_DIGITS %1").arg(alias);
    }
    ADb.Exec(
        QStringLiteral(
            "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_CUSTOMER, "
            "DS_CUSTOMER, HIS_DOCUMENT, ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, "
            "IS_EXPORT, "
            "PRICE_TYPE, IMP_NET, IMP_TOTAL) SELECT LPAD(N, 32, '0'), IIF(MOD(N, 2) = 0, 'F1', 'F2'), N + 1, "
            "DATE '2025-01-01' + MOD(N, 300), 'C' || MOD(N, 50), 'Muebles Sur ' || N, IIF(MOD(N, 3) = 0, "
            "'PED-', 'ALB-') || N, 'N', 'N', 'N', IIF(MOD(N, 4) = 0, 'READY', 'IN_COURSE'), 'N', 'N', "
            "10 + MOD(N, 90), 12 + MOD(N, 90) FROM (SELECT %1 AS N FROM %2) Q")
            .arg(digits.join(QStringLiteral(" + ")), tables.join(QStringLiteral(", "))));
}

// Goal at 100,000 invoices: under 300 ms.
void SelectionOfInvoicesWithAStateAndTwoFilters(benchmark::State& state) {
    EnterpriseCopy db;
    AddInvoices(db, static_cast<int>(std::log10(state.range(0))));
    auto setup = NewReceivablesSetup(db);
    TIssuingInvSlsModel model(*setup->DBController(), Formats, true);
    TFilterIssuingInvSlsOrm filter(Formats);
    filter.New();
    filter.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
    filter.Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("F1"));
    filter.Field(QStringLiteral("HIS_DOCUMENT")).SetAsString(QStringLiteral("PED-%"));
    filter.Post();
    size_t rows = 0;
    for (auto _ : state) {
        TNoProgress progress;
        rows = model.GetDocuments(filter, *setup, progress).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(SelectionOfInvoicesWithAStateAndTwoFilters)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void JournalEntriesOf1000Invoices(benchmark::State& state) {
    EnterpriseCopy db;
    AddInvoices(db, 3);
    db.Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'IN_COURSE'");
    auto setup = NewReceivablesSetup(db);
    TWorkflowsController workflow(*setup);
    workflow.SetDocumentType(QStringLiteral("INV_SLS"));
    TInvSlsModel invoices(*setup->DBController(), Formats, true);
    TMemoryBookEntry link;
    qint64 longestStep = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        for (int n = 0; n < 1000; ++n) {
            const auto invoice = invoices.LoadDocument(QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0')));
            InvoiceSlsRuns::TBookEntryRequest request;
            request.SeenState = QStringLiteral("IN_COURSE");
            request.ConvertedState = QStringLiteral("READY");
            InvoiceSlsRuns::WriteBookEntry(*setup, invoices, workflow, link, *invoice, request);
            longestStep = std::max(longestStep, step.restart());
        }
        state.PauseTiming();
        db.Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'IN_COURSE', ID_BOOK_ENTRY = NULL");
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = static_cast<double>(longestStep);
}
BENCHMARK(JournalEntriesOf1000Invoices)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
