// A sales invoice: loading one of 1,000 or 10,000 lines, and saving a new one of 500 lines (header,
// lines and number in one transaction), on a copy of the documents template; a search of
// the invoice list with three words and three filters over 100,000 invoices, on a copy of
// the enterprise template; two workstations saving 1,000 invoices each in one series; a
// state change with its history row; and a file of 50 MB attached.
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.AttachedFiles.h"
#include "Corvelan.Query.h"
#include "DocumentsDatabase.h"
#include "InvoiceTestData.h"
#include "ModelBudgetsSls.h"
#include "ModelInvoicesSls.h"
#include "ModelToolsSearchs.h"
#include "QuoteTestData.h"
#include "ReceivablesTestData.h"
#include "SalesDocumentTestData.h"
#include "SalesListQueries.h"
#include "TestTemplates.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TInvoiceSlsOrm> NewInvoice(const QString& AId, int ALines) {
    auto invoice = std::make_unique<TInvoiceSlsOrm>(Formats);
    FillTestSalesHeader(*invoice, InvSlsKind(), AId, QStringLiteral("F"));
    for (int i = 1; i <= ALines; ++i)
        AddTestSalesLine(*invoice, QStringLiteral("Oak table %1").arg(i), QString::number(i % 7 + 1),
                         QStringLiteral("%1.25").arg(i % 90 + 10));
    CalculateTestDocument(*invoice, InvSlsKind());
    return invoice;
}

struct TInvoices {
    DocumentsDatabase Db;
    bool Tables =
        (Db.AddNumberKey(DocumentTypes::InvSls), CreateQuoteLineTables(Db),
         AddTestWorkflow(Db, DocumentTypes::InvSls),
         Db.Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, "
                                "COUNTER) VALUES ('F', 'INV_SLS', 'Invoices', 'N', 'Y', 0)")),
         true);
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    TInvSlsModel Model{*Setup->DBController(), Formats, true};

    void SaveNew(TInvoiceSlsOrm& AInvoice) {
        TInvSlsModel::SetNewSerialNumber(Series, AInvoice, QStringLiteral("F"));
        Model.SaveDocument(Series, AInvoice, TNumbering::nmFix, true);
    }
};

void LoadInvoiceOfLines(benchmark::State& state) {
    TInvoices invoices;
    auto stored = NewInvoice(QStringLiteral("I1"), static_cast<int>(state.range(0)));
    invoices.SaveNew(*stored);
    qsizetype lines = 0;
    for (auto _ : state) {
        auto invoice = invoices.Model.LoadDocument(QStringLiteral("I1"));
        lines = invoice->LineCount();
        state.PauseTiming(); // freeing the invoice is not part of loading it
        invoice.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
// Goal at 1,000 lines: under 50 ms.
BENCHMARK(LoadInvoiceOfLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SaveNewInvoiceOf500Lines(benchmark::State& state) {
    TInvoices invoices;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto invoice = NewInvoice(QStringLiteral("S%1").arg(++n), 500);
        state.ResumeTiming();
        invoices.SaveNew(*invoice);
    }
}
BENCHMARK(SaveNewInvoiceOf500Lines)->Unit(benchmark::kMillisecond)->Iterations(20);

// A stored invoice moved back and forth between two states, each move with its history
// row, as the next-state menu does it.
void InvoiceStateChange(benchmark::State& state) {
    TInvoices invoices;
    auto stored = NewInvoice(QStringLiteral("I1"), 10);
    invoices.SaveNew(*stored);
    TWorkflowsController workflow(*invoices.Setup);
    workflow.SetDocumentType(DocumentTypes::InvSls);
    bool ready = false;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("IN_COURSE");
        const QString to = ready ? QStringLiteral("IN_COURSE") : QStringLiteral("READY");
        if (!workflow.ChangeStateTo(from, QStringLiteral("I1"), to)) state.SkipWithError("state not changed");
        ready = !ready;
    }
    state.counters["history"] =
        static_cast<double>(invoices.Db.Count(QStringLiteral("SELECT COUNT(*) FROM INV_SLS_STATES")));
}
BENCHMARK(InvoiceStateChange)->Unit(benchmark::kMillisecond);

// A file of 50 MB attached to a stored invoice, as the Documents tab's import stores it:
// read whole, then written with its name and date.
void AttachA50MBFileToAnInvoice(benchmark::State& state) {
    TInvoices invoices;
    auto stored = NewInvoice(QStringLiteral("I1"), 1);
    invoices.SaveNew(*stored);
    invoices.Db.DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_BENCH_FILES_INV_SLS"));
    invoices.Db.DB().ExecuteDirect(QStringLiteral(
        "CREATE TRIGGER TR_BENCH_FILES_INV_SLS FOR FILES_INV_SLS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
        "IF (NEW.ID_FILE_INV_SLS IS NULL) THEN NEW.ID_FILE_INV_SLS = GEN_ID(SQ_BENCH_FILES_INV_SLS, 1); "
        "END"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Plano del taller.pdf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("the file could not be written");
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>((i * 31 + i / 977) & 0xff);
        for (int mb = 0; mb < 50; ++mb)
            file.write(block);
    }
    TAttachedFiles files(*invoices.Setup->DBController(), DocumentFilesTable(InvSlsKind()));
    files.SetOwner(QStringLiteral("I1"));
    for (auto _ : state)
        files.Import(path);
    state.counters["files"] =
        static_cast<double>(invoices.Db.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_INV_SLS")));
}
BENCHMARK(AttachA50MBFileToAnInvoice)->Unit(benchmark::kMillisecond)->Iterations(3);

void TwoWorkstationsSaving1000InvoicesEach(benchmark::State& state) {
    TInvoices invoices;
    qsizetype failures = 0;
    for (auto _ : state)
        failures = SaveInvoicesFromTwoConnections(invoices.Db, 1000).size();
    const qint64 stored = invoices.Db.Count(QStringLiteral("SELECT COUNT(*) FROM INVOICES_SLS"));
    const qint64 numbers =
        invoices.Db.Count(QStringLiteral("SELECT COUNT(DISTINCT NM_INV_SLS) FROM INVOICES_SLS"));
    state.counters["invoices_per_second"] =
        benchmark::Counter(static_cast<double>(stored), benchmark::Counter::kIsRate);
    state.counters["duplicates"] = static_cast<double>(stored - numbers);
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(TwoWorkstationsSaving1000InvoicesEach)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void SearchOf100000InvoicesWithThreeFilters(benchmark::State& state) {
    EnterpriseCopy db;
    for (int i = 0; i < 50; ++i)
        AddTestCustomer(db, QStringLiteral("C%1").arg(i), QStringLiteral("Customer %1").arg(i), "NULL",
                        "NULL");
    AddTestInvoiceSeries(db);
    db.Exec("CREATE TABLE BENCH_DIGITS (D INTEGER)");
    for (int d = 0; d < 10; ++d)
        db.Exec(QStringLiteral("INSERT INTO BENCH_DIGITS VALUES (%1)").arg(d));
    db.Exec(
        "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_CUSTOMER, DS_CUSTOMER, "
        "HIS_DOCUMENT, ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE, "
        "IMP_TOTAL) SELECT LPAD(N, 32, '0'), 'F1', N + 1, DATE '2025-01-01' + MOD(N, 300), 'C' || MOD(N, "
        "50), "
        "IIF(MOD(N, 7) = 0, 'Maderas del Norte ', 'Muebles Sur ') || N, IIF(MOD(N, 3) = 0, 'PED-', 'ALB-') "
        "|| N, "
        "'N', 'N', 'N', 'IN_COURSE', 'N', 'N', 10 + MOD(N, 90) FROM (SELECT A.D + 10 * B.D + 100 * C.D + "
        "1000 * E.D + 10000 * F.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E, "
        "BENCH_DIGITS F) Q");
    // The default searches and the kept search texts, as start-up makes them.
    RegisterSalesListQueries();
    CheckSearchDefinitionsAtStartUp(db.DB(), Formats);
    SynchronizeSalesSearchTexts(db.DB());

    TInvSlsModel model(db.DB(), Formats, true);
    auto filter = std::make_unique<TFilterDocsSlsOrm>(Formats);
    filter->Edit();
    filter->FCD_SERIES->SetAsString("F1");
    filter->FCD_DOC_STATE->SetAsString("IN_COURSE");
    filter->FCD_CUSTOMER->SetAsString("C14");
    filter->Post();
    model.SetFilter(std::move(filter));
    qint64 rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch("maderas norte ped");
        rows = 0;
        for (TQuery& list = model.List(); !list.Eof(); list.Next())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(SearchOf100000InvoicesWithThreeFilters)->Unit(benchmark::kMillisecond);

} // namespace
