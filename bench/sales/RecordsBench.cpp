// The records taken from the schema: creating and cloning a sales quote's header and
// lines, a customer, an item and the enterprise parameters.
#include "ORMBudgetSls.h"
#include "ORMCustomer.h"
#include "ORMItems.h"
#include "ORMParameters.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

template <class TRecord> void Create(benchmark::State& state) {
    for (auto _ : state) {
        TRecord record(Formats);
        benchmark::DoNotOptimize(record.DataSet().FieldCount());
    }
}
BENCHMARK_TEMPLATE(Create, TBudgetSlsOrm)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Create, TLinBdgSlsOrm)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Create, TCustomerOrm)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Create, TItemOrm)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Create, TParametersOrm)->Unit(benchmark::kMicrosecond);

// Every field of a fresh record holding a value of its kind.
void Fill(TCustomOrm& record) {
    record.New();
    for (int i = 0; i < record.DataSet().FieldCount(); ++i) {
        TOrmField& field = record.DataSet().Field(i);
        if (IsTextKind(field.Kind()))
            field.SetAsString(QStringLiteral("Y"));
        else if (IsNumericKind(field.Kind()))
            field.SetAsInteger(i);
        else if (field.Kind() != ftBlob)
            field.SetAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(9, 30)));
    }
    record.Post();
}

void CloneQuoteOf100Lines(benchmark::State& state) {
    TBudgetSlsOrm quote(Formats);
    Fill(quote);
    for (int i = 0; i < 100; ++i) {
        auto line = std::make_unique<TLinBdgSlsOrm>(Formats);
        Fill(*line);
        quote.AddLine(std::move(line));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(quote.Clone());
}
BENCHMARK(CloneQuoteOf100Lines)->Unit(benchmark::kMicrosecond);

void CloneCustomer(benchmark::State& state) {
    TCustomerOrm customer(Formats);
    Fill(customer);
    for (auto _ : state)
        benchmark::DoNotOptimize(customer.Clone());
}
BENCHMARK(CloneCustomer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
