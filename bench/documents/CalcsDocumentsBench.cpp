// The totals of a document as the screens run them: the header on every accepted
// line, the line on every keystroke.
#include "CalcsDocuments.h"
#include "CalcsTestRecords.h"

#include <benchmark/benchmark.h>

namespace {

const char* const Rates[] = {"21", "10", "4"};
const char* const Surcharges[] = {"5.2", "1.4", "0.5"};

// A sales invoice of `lineCount` computed lines over three tax rates, with all three header discounts.
std::unique_ptr<TTestPricedHeaderOrm> Invoice(int lineCount, TOrmStatus state) {
    auto header = std::make_unique<TTestPricedHeaderOrm>();
    header->New();
    for (const auto& [name, value] : {std::pair{"VAT_REGIME", "N"},
                                      {"SURCHARGE", "Y"},
                                      {"CD_DISC_1", "D1"},
                                      {"PRC_DISC_1", "10"},
                                      {"CD_DISC_2", "D2"},
                                      {"PRC_DISC_2", "5"},
                                      {"OVER_PREVIOUS_2", "Y"},
                                      {"CD_DISC_3", "D3"},
                                      {"PRC_DISC_3", "2.5"}})
        SetValue(*header, name, value);
    for (int i = 0; i < lineCount; ++i) {
        auto line = std::make_unique<TTestPricedLineOrm>(TPricedLineShape::PriceAsEntered);
        line->New();
        SetValue(*line, "QTY_QUANTITY", QByteArray::number(1 + i % 7).constData());
        SetValue(*line, "PRI_UNIT", QByteArray::number(3.25 + i % 100, 'f', 2).constData());
        SetValue(*line, "PRC_DISC", i % 3 ? "7.5" : nullptr);
        SetValue(*line, "PRC_TAX", Rates[i % 3]);
        SetValue(*line, "APPLY_SURCHARGE", "Y");
        SetValue(*line, "PRC_SURCHARGE", Surcharges[i % 3]);
        TCalcsDocuments::CalcLinInvoiceSales(*line);
        line->Post();
        line->LineState = state;
        header->AddLine(std::move(line));
    }
    TCalcsDocuments::CalcDocInvoiceSales(*header);
    return header;
}

void HeaderTotals(benchmark::State& state) {
    auto header = Invoice(static_cast<int>(state.range(0)), static_cast<TOrmStatus>(state.range(1)));
    for (auto _ : state) {
        TCalcsDocuments::CalcDocInvoiceSales(*header);
        benchmark::DoNotOptimize(header->Field(QStringLiteral("IMP_TOTAL")).AsFixed());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// New lines, and the unchanged lines of a stored document (their shown real net is compared).
BENCHMARK(HeaderTotals)
    ->Args({1000, rsNew})
    ->Args({1000, rsUnchanged})
    ->Args({20, rsUnchanged})
    ->Unit(benchmark::kMicrosecond);
// The growth with the lines: the time per line stays flat while the lines' records fit the
// processor's caches and again once they no longer do (from about 5,000 lines).
BENCHMARK(HeaderTotals)
    ->Args({100, rsUnchanged})
    ->Args({5000, rsUnchanged})
    ->Args({10000, rsUnchanged})
    ->Args({100, rsNew})
    ->Args({5000, rsNew})
    ->Args({10000, rsNew})
    ->Unit(benchmark::kMicrosecond);

void LineAmounts(benchmark::State& state) {
    auto header = Invoice(1, rsNew);
    TTestPricedLineOrm& line = header->LineAt(0);
    line.Edit();
    for (auto _ : state) {
        TCalcsDocuments::CalcLinInvoiceSales(line);
        benchmark::DoNotOptimize(line.Field(QStringLiteral("IMP_TOTAL")).AsFixed());
    }
}
BENCHMARK(LineAmounts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
