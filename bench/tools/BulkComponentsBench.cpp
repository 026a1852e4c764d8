// The configuration-components bulk tool on 20,000 configuration rows: the search (count
// and rows, one progress step per row), the save of 1,000 and 10,000 modified rows in one
// transaction, a column change over 10,000 listed rows and the component added to 2,000
// listed parents.
#include "BulkComponentsDatabase.h"
#include "DMBulkComponents.h"
#include "ModelBulkComponents.h"
#include "MonitoredTransactions.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 20000;

// Counts the steps as the progress window would take them; never cancels.
class TCountingProgress : public TCancellableProgress {
public:
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString& AStep) override {
        ++Steps;
        Last = AStep;
    }
    bool CancelRequested() const override { return false; }

    int Max = 0;
    int Steps = 0;
    QString Last;
};

struct TBulkComponents {
    explicit TBulkComponents(const QString& AParents = QStringLiteral("B*")) {
        // 2,000 parents of ten rows each.
        db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                           "FORMULA_QTY_QUANTITY, "
                           "FORMULA_DIM_X, FORMULA_POS_X_1, PACKAGE, MNF_PATH) VALUES ('B' || LPAD(:I / 10, "
                           "5, '0'), MOD(:I, 10), "
                           "'\"PART\"', 'QTY_QUANTITY * 2', 'L - 10', 'L/2', 1, 'ST1'); I = I + 1; END END")
                .arg(Rows));
        criteria.New();
        for (const TOrmColumn& column : BulkConfigCompSearchColumns())
            if (column.Size == 1) criteria.Field(column.Name).SetAsString(QStringLiteral("N"));
        criteria.Field(QStringLiteral("CD_PARENT")).SetAsString(AParents);
        criteria.Post();
    }

    int Search() {
        int count = 0;
        QString memo;
        model.ClearResults();
        model.ExecuteSearch(criteria, memo, {}, count, progress, TLanguageLocation::en_GB);
        return count;
    }

    BulkComponentsDatabase db;
    TBulkComponentsModel model{db.DB(), TDisplayFormats(), true};
    TBulkConfigCompSearchOrm criteria{TDisplayFormats()};
    TCountingProgress progress;
};

void SearchOf20000ConfigurationRows(benchmark::State& state) {
    TBulkComponents components;
    int count = 0;
    for (auto _ : state)
        count = components.Search();
    state.counters["rows"] = count;
}
BENCHMARK(SearchOf20000ConfigurationRows)->Unit(benchmark::kMillisecond);

// The save of 1,000 or 10,000 of the 20,000 rows, each modified.
void SaveOfModifiedRows(benchmark::State& state) {
    TBulkComponents components;
    const int every = Rows / static_cast<int>(state.range(0));
    int written = 0;
    qint64 pages = 0;
    qint64 pagesByAll = 0;
    for (auto _ : state) {
        state.PauseTiming();
        components.Search();
        TMemTable& results = components.model.Results();
        const int quantity = results.ColumnOf(QStringLiteral("FORMULA_QTY_QUANTITY"));
        for (int row = 0; row < results.RowCount(); row += every)
            results.SetValue(row, quantity, QStringLiteral("QTY_QUANTITY * 3"));
        const qint64 before = PageWrites(components.db.DB());
        const qint64 beforeByAll = DatabasePageWrites(components.db.DB());
        state.ResumeTiming();
        written = components.model.SaveChanges(components.progress, {}, TLanguageLocation::en_GB).Written;
        state.PauseTiming();
        pages += PageWrites(components.db.DB()) - before;
        pagesByAll += DatabasePageWrites(components.db.DB()) - beforeByAll;
        state.ResumeTiming();
    }
    state.counters["written"] = written;
    state.counters["page writes"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    state.counters["all page writes"] =
        static_cast<double>(pagesByAll) / static_cast<double>(state.iterations());
}
BENCHMARK(SaveOfModifiedRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Beside it, the same work with nothing but the engine's: the tool's own UPDATE of each row,
// in one transaction.
void UpdatesOfTheSaveAlone(benchmark::State& state) {
    TBulkComponents components;
    const int every = Rows / static_cast<int>(state.range(0));
    auto update = components.db.DB().GetQuery(DMBulkComponents::UpdateRowFormulas());
    qint64 pages = 0;
    int round = 0;
    for (auto _ : state) {
        const qint64 before = PageWrites(components.db.DB());
        TTransaction transaction(components.db.DB());
        for (int row = 0; row < Rows; row += every) {
            for (const QString& column : DMBulkComponents::UpdatedColumns())
                update->SetParam(QStringLiteral("prm") + column, QVariant());
            update->SetParam(QStringLiteral("prmFORMULA_QTY_QUANTITY"),
                             QStringLiteral("QTY_QUANTITY * %1").arg(3 + round % 2));
            update->SetParam(QStringLiteral("prmCD_PARENT"),
                             QStringLiteral("B%1").arg(row / 10, 5, 10, QLatin1Char('0')));
            update->SetParam(QStringLiteral("prmNM_COMPONENT"), row % 10);
            update->ExecSQL();
        }
        transaction.Commit();
        state.PauseTiming();
        pages += PageWrites(components.db.DB()) - before;
        state.ResumeTiming();
        ++round;
    }
    state.counters["page writes"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
}
BENCHMARK(UpdatesOfTheSaveAlone)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void ColumnChangeOf10000Rows(benchmark::State& state) {
    // B00000 to B00999: ten rows each.
    TBulkComponents components(QStringLiteral("B00*"));
    components.Search();
    using TValueChanged = TBulkComponentsModel::TValueChanged;
    for (auto _ : state)
        components.model.ChangeValue(TValueChanged::vcQTY_QUANTITY_REPLACE, QStringLiteral("2"),
                                     QStringLiteral("3"));
    state.counters["rows"] = components.model.Results().RowCount();
}
BENCHMARK(ColumnChangeOf10000Rows)->Unit(benchmark::kMillisecond);

void AddComponentTo2000Parents(benchmark::State& state) {
    TBulkComponents components;
    components.db.AddItem(QStringLiteral("NEWPART"));
    for (auto _ : state) {
        state.PauseTiming();
        components.Search();
        state.ResumeTiming();
        components.model.InsertNewElementToConfiguration(QStringLiteral("NEWPART"), &components.progress);
    }
    state.counters["rows"] = components.model.Results().RowCount();
}
BENCHMARK(AddComponentTo2000Parents)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
