// The expansion of each shipped product's line of a manufacturing order made from a quote
// (goal: under 100 ms each), on the enterprise with the shipped Spanish catalogue.
#include "BenchEnvironment.h"
#include "CatalogueTemplate.h"
#include "ConvertedQuote.h"
#include "Corvelan.Setup.h"
#include "FactoryReportsDatabase.h"
#include "ModelOrdersMnf.h"

#include <benchmark/benchmark.h>

namespace {

const QStringList Products{QStringLiteral("ARM2P"),    QStringLiteral("CAJON"),    QStringLiteral("CAJONERA"),
                           QStringLiteral("ESTPARED"), QStringLiteral("LIBRERIA"), QStringLiteral("MESA")};

// A quote of every product converted into a manufacturing order, its lines as stored.
struct TConvertedOrder {
    TConvertedOrder() {
        FactoryReportsDatabase::AddCustomer(db);
        setup = WorkstationSetup(db, QStringLiteral("ADMIN"));
        orders = std::make_unique<TOrdersMnfModel>(*setup->DBController(), setup->DisplayFormats(), true);
        order = ConvertedQuoteOfProducts(*setup, *orders, setup->DisplayFormats(), Products);
    }

    CatalogueCopy db{true};
    std::unique_ptr<TSetup> setup;
    std::unique_ptr<TOrdersMnfModel> orders;
    std::unique_ptr<TOrderMnfOrm> order;
};

TConvertedOrder& Converted() {
    static TConvertedOrder* converted = [] {
        auto* made = new TConvertedOrder;
        FreeAtBenchEnd([made] { delete made; });
        return made;
    }();
    return *converted;
}

void ExpandConvertedLine(benchmark::State& AState, int ALine) {
    TConvertedOrder& converted = Converted();
    TLinOrdMnfOrm& line = *converted.order->Lines.at(ALine);
    size_t components = 0;
    for (auto _ : AState) {
        converted.orders->DeployComposition(line);
        components = line.Composition().size();
    }
    AState.counters["components"] = double(components);
}

BENCHMARK_CAPTURE(ExpandConvertedLine, ARM2P, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandConvertedLine, CAJON, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandConvertedLine, CAJONERA, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandConvertedLine, ESTPARED, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandConvertedLine, LIBRERIA, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandConvertedLine, MESA, 5)->Unit(benchmark::kMillisecond);

} // namespace
