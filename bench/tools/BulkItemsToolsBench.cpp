// The formula and script replacement tool on 10,000 (and 5,000) configuration rows that hold
// the word: the simulation (its first 1,000 rows) and the change on the database (select,
// replace, and every row written in one transaction).
#include "BulkComponentsDatabase.h"
#include "ModelBulkItemsTools.h"

#include "Corvelan.ProgressMonitor.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;

class TCountingProgress : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override { ++Steps; }
    bool CancelRequested() const override { return false; }
    int Steps = 0;
};

struct TBulkItemsTools {
    explicit TBulkItemsTools(int ARows = Rows) {
        db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                           "FORMULA_DIM_Y) VALUES ('B' || LPAD(:I / 10, 5, '0'), MOD(:I, 10), '\"PART\"', "
                           "'ANCHO/2+ancho_total-ANCHO'); I = I + 1; END END")
                .arg(ARows));
    }

    // Alternates the word, so that every run changes every row.
    std::vector<TBulkItemsToolsChange> Changes(bool ASimulation) {
        const QString current = FToW ? QStringLiteral("ancho") : QStringLiteral("W");
        const QString replacement = FToW ? QStringLiteral("W") : QStringLiteral("ANCHO");
        model.FIsSimulation = ASimulation;
        return model.Changes(*BulkItemsToolsColumn(QStringLiteral("FORMULA_DIM_Y")), current,
                             TBulkItemsToolsModel::WordPattern(current), replacement);
    }

    std::size_t ChangeOnDB() {
        const auto changes = Changes(false);
        model.WriteChanges(*BulkItemsToolsColumn(QStringLiteral("FORMULA_DIM_Y")), changes, &progress);
        FToW = !FToW;
        return changes.size();
    }

    BulkComponentsDatabase db;
    TBulkItemsToolsModel model{db.DB(), TDisplayFormats(), true};
    TCountingProgress progress;
    bool FToW = true;
};

void SimulationOf10000MatchingRows(benchmark::State& state) {
    TBulkItemsTools tools;
    std::size_t shown = 0;
    for (auto _ : state)
        shown = tools.Changes(true).size();
    state.counters["shown"] = double(shown);
}
BENCHMARK(SimulationOf10000MatchingRows)->Unit(benchmark::kMillisecond);

void ChangeOnDBOf10000Rows(benchmark::State& state) {
    TBulkItemsTools tools;
    std::size_t written = 0;
    for (auto _ : state)
        written = tools.ChangeOnDB();
    state.counters["written"] = double(written);
}
BENCHMARK(ChangeOnDBOf10000Rows)->Unit(benchmark::kMillisecond)->Iterations(4);

void ChangeOnDBOf5000Rows(benchmark::State& state) {
    TBulkItemsTools tools(5000);
    std::size_t written = 0;
    for (auto _ : state)
        written = tools.ChangeOnDB();
    state.counters["written"] = double(written);
}
BENCHMARK(ChangeOnDBOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
