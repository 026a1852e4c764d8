// The free-text search of a list at its widest: five words, whose 120 orders the
// search must honour. Measures the statement's assembly, its size against
// Firebird 3's 64 KB limit, and searches of one to five words against 100,000 rows
// of embedded Firebird, beside the engine's floor: one CONTAINING scan of the same
// search expression.
#include "BenchEnvironment.h"
#include "Corvelan.Exceptions.h"
#include "ModelDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QString FiveWords = QStringLiteral("hill lane pine oak red");
// Every two neighbours can share letters, so all 120 orders stay in the statement;
// the first four are in every row.
const QString FiveOverlappingWords = QStringLiteral("ro ou ut te et");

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
    state.counters["orders"] = static_cast<double>(model.Combinations().Count());
    state.counters["like_terms"] = static_cast<double>(model.Main->SQLText().count(QStringLiteral(" LIKE ")));
    state.counters["statement_bytes"] = static_cast<double>(text.toUtf8().size());
    state.counters["limit_bytes"] = TDBCustomModel::InterbaseStatementLimit;
}
BENCHMARK(AssembleFiveWordSearch)->Unit(benchmark::kMicrosecond);

void ReportFound(benchmark::State& state, TRoutesTestModel& model, qsizetype found) {
    state.counters["orders"] = static_cast<double>(model.Combinations().Count());
    state.counters["like_terms"] = static_cast<double>(model.Main->SQLText().count(QStringLiteral(" LIKE ")));
    state.counters["rows_found"] = static_cast<double>(found);
}

// The first N of the five words.
void SearchOn100000Rows(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    const QString words = FiveWords.split(u' ').mid(0, static_cast<int>(state.range(0))).join(u' ');
    qsizetype found = 0;
    for (auto _ : state)
        found = model.Search(words).size();
    ReportFound(state, model, found);
}
BENCHMARK(SearchOn100000Rows)
    ->ArgName("words")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void SearchFiveOverlappingWords(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    qsizetype found = 0;
    for (auto _ : state)
        found = model.Search(QStringLiteral("ro ou ut te red")).size();
    ReportFound(state, model, found);
}
// Four words that overlap in "Route" of every row: 24 orders, none found.
BENCHMARK(SearchFiveOverlappingWords)->Unit(benchmark::kMillisecond)->Iterations(1);

// One CONTAINING test of the search expression per row, the rows read and ordered as
// a search reads them: what any search of these rows costs at least.
void ContainingFloor(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    auto query = Catalogue().DB().GetQuery(
        TRoutesTestModel::MainSQL +
        QStringList{QStringLiteral("WHERE %1 CONTAINING :prmWORD").arg(model.StringOfValues()),
                    QStringLiteral("ORDER BY ") + model.GetOrderByText()});
    query->SetParam(QStringLiteral("prmWORD"), FiveWords.split(u' ').first());
    qsizetype found = 0;
    for (auto _ : state) {
        query->Open();
        found = Codes(*query).size();
    }
    state.counters["rows_found"] = static_cast<double>(found);
}
BENCHMARK(ContainingFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// The widest expression whose five-word search still fits, found by growing it:
// words that cannot overlap (0) and words that all can (1).
void WidestExpressionThatFits(benchmark::State& state) {
    TRoutesTestModel model(Catalogue().DB());
    const QString words = state.range(0) == 0 ? FiveWords : FiveOverlappingWords;
    const QString term = QStringLiteral("TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|'");
    int columns = 0;
    for (auto _ : state) {
        columns = 0;
        for (;;) {
            QStringList terms(columns + 1, term);
            model.SetStringOfValues(QStringLiteral("UPPER( %1 )").arg(terms.join(QStringLiteral(" || "))));
            try {
                model.ApplySearchQuery(*model.Main, words);
            } catch (const Exception&) {
                break;
            }
            ++columns;
        }
    }
    state.counters["text_columns"] = columns;
    state.counters["expression_chars"] = static_cast<double>(model.StringOfValues().size());
}
BENCHMARK(WidestExpressionThatFits)
    ->ArgName("overlapping")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    ModelDatabase catalogue;
    FillCatalogue(catalogue);
    TheCatalogue = &catalogue;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
