// The conversion service on the other chains: a purchase quote of 500 lines into a
// purchase invoice and a manufacturing order of 200 lines into a sales invoice, each in
// one transaction that the caller commits, as the convert commands run them.
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ConversionsTestData.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelOrdersMnf.h"
#include "PurchaseQuoteTestData.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <benchmark/benchmark.h>

namespace {

const TDisplayFormats Formats;

void AddLines(THeaderOrm& ADocument, int ALines) {
    for (int i = 1; i <= ALines; ++i)
        AddTestSalesLine(ADocument, QStringLiteral("Oak table %1").arg(i), QString::number(i % 7 + 1),
                         QStringLiteral("%1.25").arg(i % 90 + 10));
}

void ConvertIn1Transaction(benchmark::State& AState, TSetup& ASetup, const char* AMember,
                           const QString& AId) {
    TConversionsController service(ASetup);
    const TConversionMember& member = *FindConversionMember(QLatin1String(AMember));
    for (auto _ : AState) {
        TTransaction transaction(*ASetup.DBController());
        benchmark::DoNotOptimize(service.Convert(member, AId));
        transaction.Commit();
    }
}

void PurchaseQuoteOf500LinesToInvoice(benchmark::State& AState) {
    DocumentsDatabase db;
    CreatePurchaseQuoteTables(db);
    db.AddNumberKey(DocumentTypes::InvPrs);
    AddTestWorkflow(db, DocumentTypes::InvPrs);
    AddConversionSeries(db, "PQ", "BDG_PRS", "", "", "PF");
    AddConversionSeries(db, "PF", "INV_PRS");
    const std::unique_ptr<TSetup> setup = db.NewSetup();
    TSeriesController series(*setup);
    auto quote = NewTestPurchaseQuote(QStringLiteral("QUOTE-1"), QStringLiteral("PQ"));
    AddLines(*quote, 500);
    CalculateTestDocument(*quote, BdgPrsKind());
    TBudgetsPrsModel(*setup->DBController(), Formats, true)
        .SaveDocument(series, *quote, TNumbering::nmFix, true);
    ConvertIn1Transaction(AState, *setup, "BudgetPrsToInvoicePrs", QStringLiteral("QUOTE-1"));
}

void ManufacturingOrderOf200LinesToInvoice(benchmark::State& AState) {
    DocumentsDatabase db;
    PrepareConversionsDatabase(db);
    AddConversionSeries(db, "MF", "ORD_MNF", "", "D", "F");
    const std::unique_ptr<TSetup> setup = db.NewSetup();
    TSeriesController series(*setup);
    TOrderMnfOrm order(Formats);
    FillTestOrderMnfHeader(order, QStringLiteral("MNF-1"), QStringLiteral("MF"), 1);
    for (int i = 1; i <= 200; ++i)
        AddTestOrderMnfLine(order, QStringLiteral("Oak table %1").arg(i), QString::number(i % 7 + 1),
                            QStringLiteral("%1.25").arg(i % 90 + 10));
    CalculateTestDocument(order, OrdMnfKind());
    TOrdersMnfModel(*setup->DBController(), Formats, true)
        .SaveDocument(series, order, TNumbering::nmFix, true);
    ConvertIn1Transaction(AState, *setup, "OrderMnfToInvoiceSls", QStringLiteral("MNF-1"));
}

} // namespace

BENCHMARK(PurchaseQuoteOf500LinesToInvoice)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ManufacturingOrderOf200LinesToInvoice)->Unit(benchmark::kMillisecond)->Iterations(20);
