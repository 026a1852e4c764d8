// A quote's state change with its history row, back and forth between two states.
#include "ControllerWorkflows.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void QuoteStateChange(benchmark::State& state) {
    DocumentsDatabase db;
    db.AddQuote(QStringLiteral("Q"), QStringLiteral("A"), 1, QStringLiteral("READY"));
    auto setup = db.NewSetup();
    TWorkflowsController workflow(*setup);
    workflow.SetDocumentType(QStringLiteral("BDG_SLS"));
    bool ready = true;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("ACCEPTED");
        const QString to = ready ? QStringLiteral("ACCEPTED") : QStringLiteral("READY");
        if (!workflow.ChangeStateTo(from, QStringLiteral("Q"), to)) state.SkipWithError("state not changed");
        ready = !ready;
    }
}
BENCHMARK(QuoteStateChange)->Unit(benchmark::kMillisecond);

} // namespace
