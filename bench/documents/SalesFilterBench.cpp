// The quote list searched with three criteria (series, number since, date since) over
// 100,000 quotes, reading every row found as the list does.
#include "BenchDigits.h"
#include "BenchSalesFilter.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsSls.h"

#include <benchmark/benchmark.h>

namespace {

// 100,000 numbers from the cross join of five tables of digits.
const QString HundredThousand = BenchNumbers(5);

struct TFilledDatabase {
    TFilledDatabase() {
        Db.AddNumberKey(QStringLiteral("BDG_SLS"));
        CreateBenchDigits(Db);
        // Four series in turn, one quote an hour from the start of 2020.
        Db.Exec(QStringLiteral(
                    "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, CD_CUSTOMER, "
                    "ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE, "
                    "HIS_DOCUMENT) SELECT 'Q' || N, SUBSTRING('ABMF' FROM MOD(N, 4) + 1 FOR 1), N / 4 + 1, "
                    "DATEADD(N HOUR TO TIMESTAMP '2020-01-01 00:00'), 'C' || MOD(N, 50), 'N', 'N', 'N', "
                    "'READY', 'N', 'N', 'R' || N FROM ") +
                HundredThousand + QStringLiteral(" ROWS_MADE"));
    }
    DocumentsDatabase Db;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

void FilteredQuoteSearch(benchmark::State& state) {
    const TDisplayFormats formats;
    TBudgetsSlsModel model(Filled().Db.DB(), formats, true);
    RunFilteredSalesSearch(state, model, QString());
}
BENCHMARK(FilteredQuoteSearch)->Unit(benchmark::kMillisecond);

} // namespace
