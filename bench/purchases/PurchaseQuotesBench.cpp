// The purchase quote on the priced-document model: loading a quote of 1,000 lines, saving
// a new quote of 500 lines (header, lines and number in one transaction), and over 20,000
// quotes a search of five words through the search texts the database keeps.
#include "BenchDigits.h"
#include "ControllerSeries.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "PurchaseQuoteTestData.h"
#include "PurchasesListQueries.h"
#include "SalesDocumentTestData.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TBudgetPrsOrm> NewQuote(const QString& AId, int ALines) {
    auto quote = NewTestPurchaseQuote(AId, QStringLiteral("P1"));
    for (int i = 1; i <= ALines; ++i)
        AddTestSalesLine(*quote, QStringLiteral("Oak board %1").arg(i), QString::number(i % 7 + 1),
                         QStringLiteral("%1.25").arg(i % 90 + 10));
    CalculateTestDocument(*quote, BdgPrsKind());
    return quote;
}

struct TQuotes {
    DocumentsDatabase Db;
    bool Tables = (Db.AddNumberKey(DocumentTypes::BdgPrs), CreatePurchaseQuoteTables(Db), true);
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
};

void LoadQuoteOf1000Lines(benchmark::State& state) {
    TQuotes quotes;
    TBudgetsPrsModel model(*quotes.Setup->DBController(), Formats, true);
    auto stored = NewQuote(QStringLiteral("Q1"), 1000);
    model.SaveDocument(quotes.Series, *stored, TNumbering::nmFix, true);
    qsizetype lines = 0;
    for (auto _ : state) {
        auto quote = model.LoadDocument(QStringLiteral("Q1"));
        lines = quote->LineCount();
        state.PauseTiming(); // freeing the quote is not part of loading it
        quote.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LoadQuoteOf1000Lines)->Unit(benchmark::kMillisecond);

void SaveNewQuoteOf500Lines(benchmark::State& state) {
    TQuotes quotes;
    TBudgetsPrsModel model(*quotes.Setup->DBController(), Formats, true);
    int n = 0;
    for (auto _ : state) {
        auto quote = NewQuote(QStringLiteral("Q%1").arg(++n), 500);
        QElapsedTimer timer;
        timer.start();
        model.SaveDocument(quotes.Series, *quote, TNumbering::nmFix, true);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(SaveNewQuoteOf500Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// 20,000 quotes of 200 suppliers, their default search over the supplier's name and
// reference, fiscal identifier and e-mail, its texts kept as start-up keeps them.
struct TFilledQuotes {
    TFilledQuotes() {
        Db.AddNumberKey(DocumentTypes::BdgPrs);
        CreateBenchDigits(Db);
        AddTestWorkflow(Db, DocumentTypes::BdgPrs);
        Db.Exec(QStringLiteral(
                    "INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, "
                    "CD_SUPPLIER, DS_SUPPLIER, HIS_DOCUMENT, ID_FISCAL, EMAIL, SURCHARGE, IS_EXPORT, "
                    "PRICE_TYPE, WITHHOLDING_PAYED) SELECT LPAD(N, 32, '0'), 'P1', N + 1, "
                    "DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), 'IN_COURSE', 'P' || MOD(N, 200), "
                    "'Maderas ' || MOD(N, 200) || ' del ' || IIF(MOD(N, 3) = 0, 'norte', 'sur'), "
                    "'OF-' || N, 'B' || N, 'p' || MOD(N, 200) || '@example.com', 'N', 'N', 'N', 'N' "
                    "FROM ") +
                Numbers + QStringLiteral(" ROWS_MADE WHERE N < 20000"));
        Db.DefineDefaultSearch(QStringLiteral("BUDGETS_PRS"), QStringLiteral("B"),
                               {"DS_SUPPLIER", "HIS_DOCUMENT", "ID_FISCAL", "EMAIL"}, {"CD_SERIES"});
        SynchronizePurchasesSearchTexts(Db.DB());
    }
    const QString Numbers = BenchNumbers(5);
    DocumentsDatabase Db;
};

void FiveWordSearchOver20000Quotes(benchmark::State& state) {
    static TFilledQuotes quotes;
    TBudgetsPrsModel model(quotes.Db.DB(), Formats, true);
    qint64 rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("maderas 17 norte example p17"));
        rows = 0;
        for (TQuery& list = model.List(); !list.Eof(); list.Next())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["kept_texts"] =
        static_cast<double>(quotes.Db.Count("SELECT COUNT(*) FROM BUDGETS_PRS_SEARCH"));
}
BENCHMARK(FiveWordSearchOver20000Quotes)->Unit(benchmark::kMillisecond);

} // namespace
