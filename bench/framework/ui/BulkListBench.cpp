// The bulk screens' shared pieces: the conditions of 30 typed criteria, the fill of a
// result table of 100,000 rows, and a text pass over all of them (copy out, change,
// write back) shown in a grid that is reset once.
#include "ColumnsOrm.h"
#include "Corvelan.BulkCriteria.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.ORMClasses.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Rows = 100000;

// The columns of a bulk item row.
struct TColumnSpec {
    const char* Name;
    TMemColumnKind Kind;
    int Size;
};

constexpr TColumnSpec ItemColumns[] = {
    {"CHECK_MARK", TMemColumnKind::Text, 1},       {"CD_ITEM", TMemColumnKind::Text, 18},
    {"DS_ITEM", TMemColumnKind::Text, 100},        {"DIM_X", TMemColumnKind::Decimal, 8},
    {"DIM_Y", TMemColumnKind::Decimal, 8},         {"DIM_Z", TMemColumnKind::Decimal, 8},
    {"CD_ITEM_TYPE", TMemColumnKind::Text, 3},     {"MNF_PATH", TMemColumnKind::Text, 12},
    {"CD_FAMILY", TMemColumnKind::Text, 16},       {"CD_COLOR", TMemColumnKind::Text, 3},
    {"CD_WARNING", TMemColumnKind::Text, 8},       {"WAS_MODIFIED", TMemColumnKind::Text, 1},
    {"ORIGINAL_CODE", TMemColumnKind::Text, 18},   {"EXISTS_PREVIOUSLY", TMemColumnKind::Text, 1},
    {"HAS_CONFIGURATION", TMemColumnKind::Text, 1}};

QList<TOrmColumn> ItemRecordColumns() {
    QList<TOrmColumn> columns;
    for (const TColumnSpec& spec : ItemColumns)
        columns.append({QString::fromLatin1(spec.Name),
                        spec.Kind == TMemColumnKind::Decimal ? ftFMTBcd : ftWideString, spec.Size});
    return columns;
}

void AddColumns(TMemTable& ATable) {
    for (const TColumnSpec& spec : ItemColumns)
        ATable.AddColumn({QString::fromLatin1(spec.Name), spec.Kind, spec.Size});
}

std::vector<TMemRow> ItemRows() {
    std::vector<TMemRow> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        rows.push_back(
            {QStringLiteral("N"), QStringLiteral("I%1").arg(i, 6, 10, QLatin1Char('0')),
             i % 3 ? QStringLiteral("Mesa de roble %1").arg(i) : QStringLiteral("CAJON ALTO %1").arg(i),
             qint64(75000000000), qint64(120000000000), TMemValue(), QStringLiteral("CAB"),
             QStringLiteral("M/CARP"), QStringLiteral("TABLES"), QStringLiteral("RED"), TMemValue(),
             QStringLiteral("N"), TMemValue(), QStringLiteral("Y"), QStringLiteral("N")});
    return rows;
}

void BM_ConditionsOf30Criteria(benchmark::State& state) {
    QList<TCriterionColumn> columns;
    QStringList typed;
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("COLUMN_%1").arg(i);
        switch (i % 3) {
        case 0:
            columns.append({name, QStringLiteral("C.") + name, TCriterionForm::Pattern, 40});
            typed << QStringLiteral("MES?_*%1").arg(i);
            break;
        case 1:
            columns.append({name, QStringLiteral("I.") + name, TCriterionForm::Number, 0});
            typed << (i % 2 ? QStringLiteral("100, 200.5, 300") : QStringLiteral("40 and 90"));
            break;
        default:
            columns.append({name, QStringLiteral("P.") + name, TCriterionForm::CompareText, 20});
            typed << QStringLiteral(">= B%1").arg(i);
        }
    }
    int lines = 0;
    for (auto _ : state) {
        TBulkConditions conditions(columns, TDBType::dbtFirebird, TBulkConditions::TJoin::CheckFirst);
        for (int i = 0; i < 30; ++i)
            conditions.Add(columns.at(i).Name, typed.at(i));
        lines = int(conditions.Lines().size());
        benchmark::DoNotOptimize(conditions.Memo());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_ConditionsOf30Criteria)->Unit(benchmark::kMillisecond);

void BM_Append100000Rows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TMemRow> rows = ItemRows();
        auto table = std::make_unique<TMemTable>();
        AddColumns(*table);
        state.ResumeTiming();
        table->AppendRows(std::move(rows));
        benchmark::DoNotOptimize(table->RowCount());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_Append100000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

// Replace "cajon" by "gaveta" in every description, the grid showing the table.
void BM_TextPassOver100000Rows(benchmark::State& state) {
    TMemTable table;
    AddColumns(table);
    TMemTableModel model(table);
    QTableView grid;
    grid.setModel(&model);
    grid.resize(800, 600);
    grid.show();
    QCoreApplication::processEvents();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    TColumnsOrm copy(ItemRecordColumns());
    for (auto _ : state) {
        state.PauseTiming();
        table.Clear();
        table.AppendRows(ItemRows());
        resets.clear();
        state.ResumeTiming();
        TBulkListActions(table).RowPass(copy, [](TCustomOrm& row) {
            TOrmField& text = row.Field(QStringLiteral("DS_ITEM"));
            if (const auto replaced = TBulkListActions::ReplaceEvery(text.AsString(), QStringLiteral("cajon"),
                                                                     QStringLiteral("gaveta"))) {
                text.SetAsString(*replaced);
                row.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(QStringLiteral("Y"));
            }
        });
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = table.RowCount();
    state.counters["resets_per_pass"] = double(resets.count());
}
BENCHMARK(BM_TextPassOver100000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
