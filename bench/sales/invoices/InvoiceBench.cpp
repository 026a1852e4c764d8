// A sales invoice: loading one of 1,000 lines, and saving a new one of 500 lines (header,
// lines and number in one transaction), on a copy of the documents template.
#include "ControllerSeries.h"
#include "DocumentsDatabase.h"
#include "ModelInvoicesSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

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

void LoadInvoiceOf1000Lines(benchmark::State& state) {
    TInvoices invoices;
    auto stored = NewInvoice(QStringLiteral("I1"), 1000);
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
BENCHMARK(LoadInvoiceOf1000Lines)->Unit(benchmark::kMillisecond);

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

} // namespace
