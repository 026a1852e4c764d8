// The purchase quote's actions on the priced-document model: over 100,000 quotes a search
// filtered by supplier, date since and state; a change of state with its history row; and
// the series list of the purchase quotes with 2,000 series.
#include "BenchDigits.h"
#include "ControllerWorkflows.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelSeriesBdgPrs.h"
#include "PurchaseQuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

// 100,000 quotes of 200 suppliers over 900 days, a third of them ready.
struct TManyQuotes {
    TManyQuotes() {
        Db.AddNumberKey(DocumentTypes::BdgPrs);
        CreateBenchDigits(Db);
        AddTestWorkflow(Db, DocumentTypes::BdgPrs);
        Db.Exec(
            QStringLiteral(
                "INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, "
                "CD_SUPPLIER, DS_SUPPLIER, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED) SELECT "
                "LPAD(N, 32, '0'), 'P1', N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), "
                "IIF(MOD(N, 3) = 0, 'READY', 'IN_COURSE'), 'P' || MOD(N, 200), 'Maderas ' || MOD(N, 200), "
                "'N', 'N', 'N', 'N' FROM ") +
            Numbers + QStringLiteral(" ROWS_MADE WHERE N < 100000"));
        // The supplier's index every enterprise keeps on its quotes.
        Db.DB().ExecuteDirect(
            QStringLiteral("CREATE INDEX IDX_BUDGETS_PRS_03 ON BUDGETS_PRS (CD_SUPPLIER, DTE_BDG_PRS)"));
    }
    const QString Numbers = BenchNumbers(5);
    DocumentsDatabase Db;
};

TManyQuotes& ManyQuotes() {
    static TManyQuotes quotes;
    return quotes;
}

void FilteredSearchOver100000Quotes(benchmark::State& state) {
    TBudgetsPrsModel model(ManyQuotes().Db.DB(), Formats, true);
    auto filter = std::make_unique<TFilterDocsPrsOrm>(Formats);
    filter->New();
    filter->Field(QStringLiteral("CD_SUPPLIER")).SetAsString(QStringLiteral("P17"));
    filter->FDTE_SINCE->SetAsDateTime(QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    filter->FCD_DOC_STATE->SetAsString(QStringLiteral("IN_COURSE"));
    filter->Post();
    model.SetFilter(std::move(filter));
    qint64 rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        rows = 0;
        for (TQuery& list = model.List(); !list.Eof(); list.Next())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(FilteredSearchOver100000Quotes)->Unit(benchmark::kMillisecond);

void StateChangeWithItsHistoryRow(benchmark::State& state) {
    DocumentsDatabase db;
    CreatePurchaseQuoteTables(db);
    db.Exec(
        "INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, CD_SUPPLIER, "
        "SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED) VALUES ('B1', 'P1', 1, '2026-03-02', "
        "'IN_COURSE', 'P1', 'N', 'N', 'N', 'N')");
    auto setup = db.NewSetup();
    TWorkflowsController workflow(*setup);
    workflow.SetDocumentType(DocumentTypes::BdgPrs);
    bool ready = false;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("IN_COURSE");
        const QString to = ready ? QStringLiteral("IN_COURSE") : QStringLiteral("READY");
        if (!workflow.ChangeStateTo(from, QStringLiteral("B1"), to)) state.SkipWithError("state not changed");
        ready = !ready;
    }
    state.counters["history"] = static_cast<double>(db.Count("SELECT COUNT(*) FROM BDG_PRS_STATES"));
}
BENCHMARK(StateChangeWithItsHistoryRow)->Unit(benchmark::kMillisecond);

void SeriesListOf2000Rows(benchmark::State& state) {
    DocumentsDatabase db;
    CreateBenchDigits(db);
    db.Exec(QStringLiteral(
                "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, VAT_REGIME) "
                "SELECT SUBSTRING('ABCDEFGHIJKLMNOPQRST' FROM N / 100 + 1 FOR 1) || LPAD(MOD(N, 100), 2, "
                "'0'), 'BDG_PRS', 'Purchase quotes ' || N, 'N', 'Y', 'N' "
                "FROM ") +
            BenchNumbers(4) + QStringLiteral(" ROWS_MADE WHERE N < 2000"));
    TSeriesBdgPrsModel model(db.DB(), Formats, true);
    qint64 rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        // Every row read into its record, as the screen's cards are.
        for (rows = 0; !model.Eof(); model.Next(), ++rows)
            benchmark::DoNotOptimize(model.GetCurrent());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(SeriesListOf2000Rows)->Unit(benchmark::kMillisecond);

} // namespace
