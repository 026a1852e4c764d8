// The free-text search of a list at its widest: five words give 120 LIKE
// alternatives. Measures the statement's assembly, its size against Firebird 3's
// 64 KB limit, and searches of one to five words against 100,000 rows of
// embedded Firebird.
#include "Corvelan.Exceptions.h"
#include "ModelDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QString FiveWords = QStringLiteral("hill lane pine oak red");

ModelDatabase* TheCatalogue = nullptr;

ModelDatabase& Catalogue() {
    return *TheCatalogue;
}

// 100,000 routes; one in seven holds the five words.
void FillCatalogue(ModelDatabase& db) {
    db.DB().ExecuteDirect(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
        "INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE) VALUES (LPAD(MOD(:I, 1000), 3, '0'), "
        "'Route ' || :I || CASE MOD(:I, 7) WHEN 0 THEN ' red oak pine lane hill' ELSE ' blue street' END); "
        "I = I + 1; END END"));
}

void AssembleFiveWordSearch(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    for (auto _ : state)
        model.ApplySearchQuery(*model.Main, FiveWords);
    const QString text = ToPositionalPlaceholders(model.Main->SQLText(), nullptr);
    state.counters["alternatives"] = static_cast<double>(model.Combinations().Count());
    state.counters["statement_bytes"] = static_cast<double>(text.toUtf8().size());
    state.counters["limit_bytes"] = TDBCustomModel::InterbaseStatementLimit;
}
BENCHMARK(AssembleFiveWordSearch)->Unit(benchmark::kMicrosecond);

// The first N of the five words: N! alternatives, each evaluated on every row.
void SearchOn100000Rows(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    const QString words = FiveWords.split(u' ').mid(0, static_cast<int>(state.range(0))).join(u' ');
    qsizetype found = 0;
    for (auto _ : state)
        found = model.Search(words).size();
    state.counters["alternatives"] = static_cast<double>(model.Combinations().Count());
    state.counters["rows_found"] = static_cast<double>(found);
}
BENCHMARK(SearchOn100000Rows)
    ->ArgName("words")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The widest expression whose five-word search still fits, found by growing it.
void WidestExpressionThatFits(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    const QString term = QStringLiteral("TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|'");
    int columns = 0;
    for (auto _ : state) {
        columns = 0;
        for (;;) {
            QStringList terms(columns + 1, term);
            model.SetStringOfValues(QStringLiteral("UPPER( %1 )").arg(terms.join(QStringLiteral(" || "))));
            try {
                model.ApplySearchQuery(*model.Main, FiveWords);
            } catch (const Exception&) {
                break;
            }
            ++columns;
        }
    }
    state.counters["text_columns"] = columns;
    state.counters["expression_chars"] = static_cast<double>(model.StringOfValues().size());
}
BENCHMARK(WidestExpressionThatFits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    ModelDatabase catalogue;
    FillCatalogue(catalogue);
    TheCatalogue = &catalogue;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
