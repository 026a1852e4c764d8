// The composition query over 50,000 configuration rows, and the first paint of its tree
// with 10,000 rows.
#include "BenchEnvironment.h"
#include "CompositionsDatabase.h"
#include "ModelQueryDeployments.h"
#include "QueryDeploymentsTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

struct TFilled {
    TFilled() {
        TTransaction transaction(Db.DB());
        for (int item = 0; item < 5000; ++item) {
            const QString code = QStringLiteral("IT%1").arg(item, 5, 10, QLatin1Char('0'));
            CompositionsDatabase::AddItem(Db, code, QStringLiteral("Artículo %1").arg(item));
            for (int row = 1; row <= 10; ++row)
                CompositionsDatabase::AddRow(Db, code, row, QStringLiteral("TAB%1").arg(row),
                                             QString::number(row), QStringLiteral("ANCHO-%1").arg(row),
                                             QStringLiteral("FONDO"), QStringLiteral("ALTO+%1").arg(row));
        }
        transaction.Commit();
    }
    EnterpriseCopy Db;
};

void Search50000Rows(benchmark::State& state) {
    TFilled filled;
    TQueryDeploymentsModel model(filled.Db.DB(), TDisplayFormats(), true);
    for (auto _ : state) {
        TQueryDeploymentSearchOrm criteria{TDisplayFormats()};
        criteria.New();
        criteria.Post();
        QStringList memo;
        int count = 0;
        model.ClearResults();
        model.ExecuteSearch(criteria, memo, QStringLiteral("COM.CD_PARENT"), count);
        state.counters["rows"] = count;
    }
}
BENCHMARK(Search50000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void FirstPaintOf10000Rows(benchmark::State& state) {
    TQueryDeploymentList list;
    for (int i = 0; i < 10000; ++i) {
        auto record = std::make_unique<TQueryDeploymentOrm>(TDisplayFormats());
        record->New();
        record->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("IT%1").arg(i));
        record->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(QStringLiteral("ANCHO-%1").arg(i));
        record->Post();
        list.push_back(std::move(record));
    }
    for (auto _ : state) {
        QTreeView view;
        view.resize(1300, 600);
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.header()->hide();
        TQueryDeploymentsTree tree(list);
        view.setModel(&tree);
        tree.Refresh();
        view.show();
        benchmark::DoNotOptimize(view.grab());
        view.scrollToBottom();
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(FirstPaintOf10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
