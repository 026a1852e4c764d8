// The next free batch number with 10,000 or 100,000 consecutive numbers stored above the
// counter (goal at 100,000: under 20 ms).
#include "ModelCounters.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

void NextNumberOverTakenOnes(benchmark::State& state) {
    EnterpriseCopy db;
    {
        TTransaction transaction(db.DB());
        auto insert =
            db.DB().GetQuery({QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, "
                                             "COLOR_CODE, UID_BATCH, CD_DOC_STATE) VALUES (:prmID, :prmN, "
                                             "CURRENT_DATE, 1, :prmID, 'IN_COURSE')")});
        for (int n = 1; n <= state.range(0); ++n) {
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
BENCHMARK(NextNumberOverTakenOnes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
