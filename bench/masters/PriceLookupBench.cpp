// The price lookup of document lines: 200 lines (and 2,000) priced with a model built and
// read for each line, with one left unread for each line (as the document models do), with
// one model, in one transaction and all at once; and copying a price list of 50,000 rows.
#include "MastersDatabase.h"
#include "ModelPriceSchema.h"

#include <benchmark/benchmark.h>

namespace {

struct TPricedSchema {
    explicit TPricedSchema(const benchmark::State& AState) : Lines(static_cast<int>(AState.range(0))) {
        Db.AddKeys();
        Db.AddTax(QStringLiteral("A"), QStringLiteral("General"), QStringLiteral("21"));
        Db.AddSchema(QStringLiteral("T"), QStringLiteral("T"), {}, QStringLiteral("A"));
        Db.AddPrices(QStringLiteral("T"), Lines);
        Target.New();
    }

    QString Item(int ALine) const { return QStringLiteral("I%1").arg(ALine + 1, 5, 10, QLatin1Char('0')); }

    int Lines;
    MastersDatabase Db;
    TPriceListOrm Target{TDisplayFormats()};
};

// Every line priced with a model of its own, read as the screen reads it or left unread.
void RawPriceOfLinesWithTheirModels(benchmark::State& state, bool ARead) {
    TPricedSchema schema(state);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int line = 0; line < schema.Lines; ++line) {
            TPriceSchemaModel model(schema.Db.DB(), TDisplayFormats(), ARead);
            found += model.GetRawPrice(*schema.Target.FPRICE, QStringLiteral("T"), schema.Item(line));
        }
    }
    state.counters["found"] = found;
}

void RawPriceOfLinesWithAModelPerLine(benchmark::State& state) {
    RawPriceOfLinesWithTheirModels(state, true);
}
BENCHMARK(RawPriceOfLinesWithAModelPerLine)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// A model for each line left unread, as the lines of documents and orders take theirs: the
// lookup alone.
void RawPriceOfLinesWithAnUnreadModelPerLine(benchmark::State& state) {
    RawPriceOfLinesWithTheirModels(state, false);
}
BENCHMARK(RawPriceOfLinesWithAnUnreadModelPerLine)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int PriceEveryLine(const TPricedSchema& ASchema, const TPriceSchemaModel& AModel) {
    int found = 0;
    for (int line = 0; line < ASchema.Lines; ++line)
        found += AModel.GetRawPrice(*ASchema.Target.FPRICE, QStringLiteral("T"), ASchema.Item(line));
    return found;
}

void RawPriceOfLinesWithOneModel(benchmark::State& state) {
    TPricedSchema schema(state);
    TPriceSchemaModel model(schema.Db.DB(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state)
        found = PriceEveryLine(schema, model);
    state.counters["found"] = found;
}
BENCHMARK(RawPriceOfLinesWithOneModel)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The lines of one document priced in one transaction: the statement stays prepared.
void RawPriceOfLinesInATransaction(benchmark::State& state) {
    TPricedSchema schema(state);
    TPriceSchemaModel model(schema.Db.DB(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state) {
        TTransaction transaction(schema.Db.DB());
        found = PriceEveryLine(schema, model);
        transaction.Commit();
    }
    state.counters["found"] = found;
}
BENCHMARK(RawPriceOfLinesInATransaction)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The items of the 200 lines priced by one statement per hundred items.
void RawPriceOfLinesAtOnce(benchmark::State& state) {
    TPricedSchema schema(state);
    TPriceSchemaModel model(schema.Db.DB(), TDisplayFormats(), true);
    QStringList items;
    for (int line = 0; line < schema.Lines; ++line)
        items << schema.Item(line);
    qsizetype found = 0;
    for (auto _ : state)
        found = model.GetRawPrices(QStringLiteral("T"), items).size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(RawPriceOfLinesAtOnce)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void ClonePriceListOf50000Rows(benchmark::State& state) {
    MastersDatabase db;
    db.AddKeys();
    db.AddSchema(QStringLiteral("ORIGIN"), QStringLiteral("N"));
    db.AddSchema(QStringLiteral("COPY"), QStringLiteral("N"));
    db.AddPrices(QStringLiteral("ORIGIN"), 50000);
    TPriceSchemaModel model(db.DB(), TDisplayFormats(), true);
    for (auto _ : state)
        model.ClonePriceList(QStringLiteral("ORIGIN"), QStringLiteral("COPY"));
    state.counters["rows"] = static_cast<double>(db.PriceCount(QStringLiteral("COPY")));
}
BENCHMARK(ClonePriceListOf50000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
