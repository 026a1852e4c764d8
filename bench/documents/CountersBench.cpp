// The next free batch number with 100,000 consecutive numbers stored above the counter.
#include "ModelCounters.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

void NextNumberOver100000Taken(benchmark::State& state) {
    EnterpriseCopy db;
    {
        TTransaction transaction(db.DB());
        auto insert =
            db.DB().GetQuery({QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, "
                                             "COLOR_CODE, UID_BATCH, CD_DOC_STATE) VALUES (:prmID, :prmN, "
                                             "CURRENT_DATE, 1, :prmID, 'IN_COURSE')")});
        for (int n = 1; n <= 100000; ++n) {
            insert->SetParam(QStringLiteral("prmID"), QStringLiteral("B%1").arg(n));
            insert->SetParam(QStringLiteral("prmN"), n);
            insert->ExecSQL();
        }
        insert.reset();
        transaction.Commit();
    }
    TCountersModel model(db.DB(), TDisplayFormats(), true);
    for (auto _ : state)
        state.counters["next"] = model.GetNextNM_BATCH();
}
BENCHMARK(NextNumberOver100000Taken)->Unit(benchmark::kMillisecond);

} // namespace
