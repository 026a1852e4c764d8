// A sales quote: loading one of 1,000 lines, saving a new one of 500 lines (header,
// lines and number in one transaction) beside the engine inserting the same 500 rows
// in one EXECUTE BLOCK, and the totals of 500 lines (and of 100 to 5,000).
#include "ControllerSeries.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsSls.h"
#include "QuoteTestData.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TBudgetSlsOrm> NewQuote(const QString& AId, int ALines) {
    auto quote = NewTestQuote(AId, QStringLiteral("A"));
    quote->Edit();
    for (int i = 1; i <= ALines; ++i) {
        auto line = std::make_unique<TLinBdgSlsOrm>(Formats);
        line->New();
        TBudgetsSlsModel::SetDefaultLineValues(*line, AId);
        line->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
        line->Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Oak table %1").arg(i));
        line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(i % 7 + 1));
        line->Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("%1.25").arg(i % 90 + 10));
        line->Field(QStringLiteral("PRC_DISC"))
            .SetAsString(i % 3 ? QStringLiteral("5") : QStringLiteral("0"));
        line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
        line->Field(QStringLiteral("PRC_TAX"))
            .SetAsString(i % 2 ? QStringLiteral("21") : QStringLiteral("10"));
        BdgSlsKind().CalcLine(*line, *quote);
        line->Post();
        line->LineState = rsNew;
        quote->AddLine(std::move(line));
    }
    BdgSlsKind().CalcDoc(*quote);
    quote->Post();
    return quote;
}

struct TQuotes {
    DocumentsDatabase Db;
    bool HeaderTables = (CreateHeaderJoinedTables(Db), true);
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    TBudgetsSlsModel Model{*Setup->DBController(), Formats, true};
};

void LoadDocumentOf1000Lines(benchmark::State& state) {
    TQuotes quotes;
    auto stored = NewQuote(QStringLiteral("Q1"), 1000);
    quotes.Model.SaveDocument(quotes.Series, *stored, TNumbering::nmFix, true);
    qsizetype lines = 0;
    for (auto _ : state) {
        auto quote = std::make_unique<TBudgetSlsOrm>(Formats);
        quotes.Model.LoadDocument(QStringLiteral("Q1"), *quote);
        lines = quote->LineCount();
        state.PauseTiming(); // freeing the quote is not part of loading it
        quote.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LoadDocumentOf1000Lines)->Unit(benchmark::kMillisecond);

// The 500 lines of a stored quote, written by the engine alone.
QString ExecuteBlockOf500Lines(const QString& AId) {
    return QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 500) DO BEGIN "
               "INSERT INTO LIN_BDG_SLS (ID_BDG_SLS, LN_BDG_SLS, CD_ITEM, DESCRIPTION, QTY_QUANTITY, "
               "PRI_UNIT, "
               "IMP_RAW, PRC_DISC, IMP_DISC, CD_TAX, APPLY_SURCHARGE, PRC_TAX, IMP_TAX, IMP_NET, IMP_TOTAL, "
               "IMP_REAL_NET, PRI_REAL_UNIT) VALUES ('%1', :I, 'TABLE', 'Oak table ' || :I, 3, 50.25, "
               "150.75, 5, "
               "7.538, 'G', 'N', 21, 30.074, 143.212, 173.286, 143.212, 47.737); I = I + 1; END END")
        .arg(AId);
}

void SaveNewQuoteOf500Lines(benchmark::State& state) {
    TQuotes quotes;
    double saving = 0;
    double engine = 0;
    int n = 0;
    for (auto _ : state) {
        auto quote = NewQuote(QStringLiteral("S%1").arg(++n), 500);
        QElapsedTimer timer;
        timer.start();
        quotes.Model.SaveDocument(quotes.Series, *quote, TNumbering::nmFix, true);
        const double save = timer.nsecsElapsed() / 1e6;
        timer.restart();
        quotes.Db.DB().ExecuteDirect(ExecuteBlockOf500Lines(QStringLiteral("E%1").arg(n)));
        const double block = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(save / 1e3);
        saving += save;
        engine += block;
    }
    state.counters["save_ms"] = saving / n;
    state.counters["execute_block_ms"] = engine / n;
    state.counters["ratio"] = engine > 0 ? saving / engine : 0;
}
BENCHMARK(SaveNewQuoteOf500Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void DocumentCalculateOf500Lines(benchmark::State& state) {
    auto quote = NewQuote(QStringLiteral("Q1"), 500);
    auto editing = std::make_unique<TDocumentLinesEditing>(BdgSlsKind(), *quote, TLanguageLocation::en_US);
    for (auto _ : state)
        editing->DocumentCalculate();
    state.counters["total"] = quote->Field(QStringLiteral("IMP_TOTAL")).AsFixed().ToDouble();
}
BENCHMARK(DocumentCalculateOf500Lines)->Unit(benchmark::kMicrosecond);

// The same at other sizes: the time per line stays flat while the lines' records fit the
// processor's caches and again once they no longer do (from about 5,000 lines).
void DocumentCalculateOfLines(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    auto quote = NewQuote(QStringLiteral("Q1"), lines);
    auto editing = std::make_unique<TDocumentLinesEditing>(BdgSlsKind(), *quote, TLanguageLocation::en_US);
    for (auto _ : state)
        editing->DocumentCalculate();
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(DocumentCalculateOfLines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
