// The conversion service: a quote of 500 lines into an invoice and an order of 50 lines
// into a delivery note, each in one transaction that the caller commits, as the convert
// commands of the screens run them.
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ConversionsTestData.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsSls.h"
#include "ModelOrdersSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <benchmark/benchmark.h>

namespace {

const TDisplayFormats Formats;

struct TConversions {
    DocumentsDatabase Db;
    bool Prepared = (PrepareConversionsDatabase(Db), true);
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    TConversionsController Service{*Setup};

    template <class TModel, class THeader> void Store(THeader& ADocument, int ALines) {
        for (int i = 1; i <= ALines; ++i)
            AddTestSalesLine(ADocument, QStringLiteral("Oak table %1").arg(i), QString::number(i % 7 + 1),
                             QStringLiteral("%1.25").arg(i % 90 + 10));
        TModel model(*Setup->DBController(), Formats, true);
        CalculateTestDocument(ADocument, model.Kind());
        model.SaveDocument(Series, ADocument, TNumbering::nmFix, true);
    }
};

void ConvertIn1Transaction(benchmark::State& AState, const char* AMember, const QString& AId,
                           TConversions& AConversions) {
    const TConversionMember& member = *FindSalesConversionMember(QLatin1String(AMember));
    for (auto _ : AState) {
        TTransaction transaction(*AConversions.Setup->DBController());
        benchmark::DoNotOptimize(AConversions.Service.Convert(member, AId));
        transaction.Commit();
    }
}

void QuoteOf500LinesToInvoice(benchmark::State& AState) {
    TConversions conversions;
    auto quote = NewTestQuote(QStringLiteral("QUOTE-1"), QStringLiteral("Q"));
    conversions.Store<TBudgetsSlsModel>(*quote, 500);
    ConvertIn1Transaction(AState, "BudgetSlsToInvoiceSls", QStringLiteral("QUOTE-1"), conversions);
}

void OrderOf50LinesToDeliveryNote(benchmark::State& AState) {
    TConversions conversions;
    TOrderSlsOrm order(Formats);
    FillTestSalesHeader(order, OrdSlsKind(), QStringLiteral("ORD-1"), QStringLiteral("P"));
    conversions.Store<TOrdSlsModel>(order, 50);
    ConvertIn1Transaction(AState, "OrderSlsToDeliveryNSls", QStringLiteral("ORD-1"), conversions);
}

} // namespace

BENCHMARK(QuoteOf500LinesToInvoice)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OrderOf50LinesToDeliveryNote)->Unit(benchmark::kMillisecond)->Iterations(50);
