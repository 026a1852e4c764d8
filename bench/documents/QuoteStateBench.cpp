// A quote's state change with its history row, back and forth between two states, among
// 1,000 and 10,000 quotes; beside it the same changes of 100 quotes in one transaction.
#include "ControllerWorkflows.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelWorkflows.h"

#include <benchmark/benchmark.h>

namespace {

struct TQuotes {
    explicit TQuotes(int ACount) {
        // The key the enterprise build gives the quotes.
        db.DB().ExecuteDirect(QStringLiteral("ALTER TABLE BUDGETS_SLS ADD PRIMARY KEY (ID_BDG_SLS)"));
        TTransaction transaction(db.DB());
        for (int quote = 1; quote <= ACount; ++quote)
            db.AddQuote(QStringLiteral("Q%1").arg(quote), QStringLiteral("A"), quote,
                        QStringLiteral("READY"));
        transaction.Commit();
    }

    DocumentsDatabase db;
};

void QuoteStateChange(benchmark::State& state) {
    TQuotes quotes(static_cast<int>(state.range(0)));
    auto setup = quotes.db.NewSetup();
    TWorkflowsController workflow(*setup);
    workflow.SetDocumentType(QStringLiteral("BDG_SLS"));
    bool ready = true;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("ACCEPTED");
        const QString to = ready ? QStringLiteral("ACCEPTED") : QStringLiteral("READY");
        if (!workflow.ChangeStateTo(from, QStringLiteral("Q1"), to)) state.SkipWithError("state not changed");
        ready = !ready;
    }
}
BENCHMARK(QuoteStateChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 100 quotes changed in one transaction; "per change" is the time of one of them.
void QuoteStateChangesInOneTransaction(benchmark::State& state) {
    constexpr int Changed = 100;
    TQuotes quotes(static_cast<int>(state.range(0)));
    auto setup = quotes.db.NewSetup();
    TWorkflowsModel model(*setup->DBController(), TDisplayFormats(), true);
    bool ready = true;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("ACCEPTED");
        const QString to = ready ? QStringLiteral("ACCEPTED") : QStringLiteral("READY");
        TTransaction transaction(*setup->DBController());
        for (int quote = 1; quote <= Changed; ++quote)
            model.UpgradeStateWithin(QStringLiteral("BDG_SLS"), QStringLiteral("Q%1").arg(quote), from, to,
                                     QStringLiteral("U1"));
        transaction.Commit();
        ready = !ready;
    }
    state.counters["per change"] =
        benchmark::Counter(static_cast<double>(Changed) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(QuoteStateChangesInOneTransaction)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
