// The configuration editor's first-level rows: storing 200 of them, and inserting a
// component then moving it up on a 500-member configuration (20 first-level rows of 24
// members each), each step storing the rows.
#include "BenchDigits.h"
#include "BenchEnvironment.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "ViewConfigurations.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Parts = 24;
constexpr int Branches = 20;
constexpr int FlatRows = 200;

// The first-level rows of the parent from the numbers 0 .. ACount - 1, with formulas.
void AddRows(ItemsDatabase& ADB, const QString& AParent, int ACount, const QString& AComponent) {
    ADB.Exec(
        QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                       "FORMULA_QTY_QUANTITY, FORMULA_DIM_X, FORMULA_PRICE, LAYOUT, ORIENTATION, DS_PIECE) "
                       "SELECT '%1', N, %2, 'QTY_QUANTITY * 2', 'DIM_X - ' || N, 'PRICE + SUM_PRICES', "
                       "'F', 'H', 'Piece ' || N FROM %3 WHERE N < %4")
            .arg(AParent, AComponent, BenchNumbers(3))
            .arg(ACount));
}

struct TRowsFixture {
    TRowsFixture() {
        CreateBenchDigits(db);
        for (const char* code : {"ROOT", "FLAT", "NEW"})
            db.AddItem(QLatin1String(code));
        for (int part = 0; part < Parts; ++part)
            db.AddItem(QStringLiteral("P%1").arg(part));
        for (int branch = 0; branch < Branches; ++branch)
            db.AddItem(QStringLiteral("B%1").arg(branch));
        // ROOT: B0 .. B19, each with P0 .. P23; FLAT: 200 rows of P<n mod 24>.
        AddRows(db, QStringLiteral("ROOT"), Branches, QStringLiteral("'\"B' || N || '\"'"));
        for (int branch = 0; branch < Branches; ++branch)
            AddRows(db, QStringLiteral("B%1").arg(branch), Parts, QStringLiteral("'\"P' || N || '\"'"));
        AddRows(db, QStringLiteral("FLAT"), FlatRows, QStringLiteral("'\"P' || MOD(N, 24) || '\"'"));
        setup = AdminSetup(*system, db.OpenController());
        TFormCustomView::SetAnimationTimeScale(0);
    }
    std::unique_ptr<TItemOrm> Item(const QString& ACode) {
        return TItemsModel(db.DB(), TDisplayFormats(), false).GetCurrent(ACode);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    ItemsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TRowsFixture& Fixture() {
    static TRowsFixture fixture;
    return fixture;
}

class TBenchRowsEditor : public TConfigurationsController {
public:
    using TConfigurationsController::TConfigurationsController;
};

TBenchRowsEditor& Open(TControllersManager& AManager) {
    return static_cast<TBenchRowsEditor&>(
        OpenScreen(AManager, *Fixture().setup, QStringLiteral("TBenchRowsEditor")));
}

// Saves of the 200 rows of FLAT, each after AReverse has or has not reversed their order.
void SaveFlatRows(benchmark::State& state, bool AReverse) {
    TControllersManager manager;
    TBenchRowsEditor& editor = Open(manager);
    editor.ShowConfiguration(*Fixture().Item(QStringLiteral("FLAT")));
    bool saved = true;
    for (auto _ : state) {
        if (AReverse) {
            state.PauseTiming();
            auto& members = editor.Item()->Configuration();
            std::reverse(members.begin(), members.end());
            state.ResumeTiming();
        }
        saved = editor.SaveChanges() && saved;
    }
    if (!saved) state.SkipWithError("a save failed");
    state.counters["rows"] = editor.TreeModel().rowCount();
}

void SaveChangesOf200FirstLevelRows(benchmark::State& state) {
    SaveFlatRows(state, false);
}
BENCHMARK(SaveChangesOf200FirstLevelRows)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with every row to write again: the order is reversed before each save.
void SaveChangesOf200ReversedRows(benchmark::State& state) {
    SaveFlatRows(state, true);
}
BENCHMARK(SaveChangesOf200ReversedRows)->Unit(benchmark::kMillisecond)->Iterations(20);

void InsertAndMoveUpOn500Members(benchmark::State& state) {
    TControllersManager manager;
    TBenchRowsEditor& editor = Open(manager);
    editor.ShowConfiguration(*Fixture().Item(QStringLiteral("ROOT")));
    const std::unique_ptr<TItemOrm> component = Fixture().Item(QStringLiteral("NEW"));
    int members = 0;
    for (auto _ : state) {
        editor.InsertComponent(*component);
        editor.ConfigurationsView()->BtnMoveUpDeploy->click();
        QApplication::processEvents();
        state.PauseTiming();
        members = editor.TreeModel().TotalRows();
        // Back to the 500 members for the next turn.
        Fixture().db.Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'ROOT' AND "
                                         "FORMULA_CD_COMPONENT = '\"NEW\"'"));
        Fixture().db.Exec(
            QStringLiteral("UPDATE CONFIGURATIONS SET NM_COMPONENT = %1 WHERE CD_PARENT = 'ROOT' "
                           "AND NM_COMPONENT = %2")
                .arg(Branches - 1)
                .arg(Branches));
        editor.ShowConfiguration(*Fixture().Item(QStringLiteral("ROOT")));
        state.ResumeTiming();
    }
    state.counters["members"] = members;
}
BENCHMARK(InsertAndMoveUpOn500Members)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterItemsControllers();
    TControllerClass::Register<TBenchRowsEditor>(QStringLiteral("TBenchRowsEditor"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
