// The configuration editor on a 500-member configuration (20 first-level rows of 24
// members each): opening it with the expansion, the tree and the first member shown;
// Enter re-evaluating one member; a language switch with the tree rebuilt.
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
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

constexpr int FirstLevel = 20;
constexpr int PerRow = 24;

// Modify starts an edit of the selected row.
class TBenchConfigurationsController : public TConfigurationsController {
public:
    using TConfigurationsController::TConfigurationsController;

protected:
    void OnClick_Modify() override { BeginEdit(); }
};

void AddRow(ItemsDatabase& ADB, const QString& AParent, int ANumber, const QString& AComponent) {
    ADB.Add(QStringLiteral("CONFIGURATIONS"),
            {{QStringLiteral("CD_PARENT"), AParent},
             {QStringLiteral("NM_COMPONENT"), ANumber},
             {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + AComponent + u'"'},
             {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 2")},
             {QStringLiteral("FORMULA_DIM_X"), QStringLiteral("DIM_X - %1").arg(ANumber)},
             {QStringLiteral("FORMULA_PRICE"), QStringLiteral("PRICE + SUM_PRICES")},
             {QStringLiteral("LAYOUT"), QStringLiteral("F")},
             {QStringLiteral("ORIENTATION"), QStringLiteral("H")}});
}

struct TEditorFixture {
    TEditorFixture() {
        db.AddItem(QStringLiteral("ROOT"));
        for (int part = 1; part <= PerRow; ++part)
            db.AddItem(QStringLiteral("P%1").arg(part));
        for (int row = 1; row <= FirstLevel; ++row) {
            const QString code = QStringLiteral("F%1").arg(row);
            db.AddItem(code);
            AddRow(db, QStringLiteral("ROOT"), row - 1, code);
            for (int part = 1; part <= PerRow; ++part)
                AddRow(db, code, part - 1, QStringLiteral("P%1").arg(part));
        }
        setup = AdminSetup(*system, db.OpenController());
        root = TItemsModel(db.DB(), TDisplayFormats(), true).GetCurrent(QStringLiteral("ROOT"));
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    ItemsDatabase db;
    std::unique_ptr<TSetup> setup;
    std::unique_ptr<TItemOrm> root;
};

TEditorFixture& Fixture() {
    static TEditorFixture fixture;
    return fixture;
}

TBenchConfigurationsController& Open(TControllersManager& AManager) {
    return static_cast<TBenchConfigurationsController&>(
        OpenScreen(AManager, *Fixture().setup, QStringLiteral("TBenchConfigurationsController")));
}

void EditorOpenedOn500Members(benchmark::State& state) {
    Fixture();
    int members = 0;
    for (auto _ : state) {
        auto manager = std::make_unique<TControllersManager>();
        TBenchConfigurationsController& editor = Open(*manager);
        editor.ShowConfiguration(*Fixture().root);
        QApplication::processEvents();
        members = editor.TreeModel().TotalRows();
        state.PauseTiming();
        manager.reset();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["members"] = members;
}
BENCHMARK(EditorOpenedOn500Members)->Unit(benchmark::kMillisecond)->Iterations(10);

// The wardrobe's expansion with its bill of materials shown in its tab.
void ExpandedWithTheBillOfMaterialsShown(benchmark::State& state) {
    TControllersManager manager;
    TBenchConfigurationsController& editor = Open(manager);
    TConfigurationsView* view = editor.ConfigurationsView();
    view->TabControlDeploy->setCurrentWidget(view->TabItemBillOfMaterials);
    for (auto _ : state) {
        editor.ShowConfiguration(*Fixture().root);
        view->BtnBOM->click();
        QApplication::processEvents();
    }
    state.counters["members"] = editor.TreeModel().TotalRows();
    state.counters["lines"] = static_cast<double>(editor.BOM().Lines.size());
}
BENCHMARK(ExpandedWithTheBillOfMaterialsShown)->Unit(benchmark::kMillisecond)->Iterations(20);

void EnterReevaluatesOneMember(benchmark::State& state) {
    TControllersManager manager;
    TBenchConfigurationsController& editor = Open(manager);
    editor.ShowConfiguration(*Fixture().root);
    TConfigurationsView* view = editor.ConfigurationsView();
    QTest::keyClick(view->TreeViewDeploy, Qt::Key_F3);
    QLineEdit* quantity = view->EditFORMULA_QTY_QUANTITY;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        quantity->setFocus();
        quantity->setText(QStringLiteral("%1").arg(++turn % 7 + 1));
        state.ResumeTiming();
        QTest::keyClick(quantity, Qt::Key_Return);
    }
    state.counters["members"] = editor.TreeModel().TotalRows();
    view->SetFormMode(TMode::fmView);
}
BENCHMARK(EnterReevaluatesOneMember)->Unit(benchmark::kMillisecond)->Iterations(50);

void LanguageSwitchedWithTheTreeRebuilt(benchmark::State& state) {
    TControllersManager manager;
    TBenchConfigurationsController& editor = Open(manager);
    editor.ShowConfiguration(*Fixture().root);
    bool spanish = false;
    for (auto _ : state) {
        spanish = !spanish;
        Fixture().setup->SetLanguage(spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB);
        editor.MessageListener(0, TControllersManager::MsgLanguageChanged);
        QApplication::processEvents();
    }
    Fixture().setup->SetLanguage(TLanguageLocation::en_GB);
    state.counters["members"] = editor.TreeModel().TotalRows();
}
BENCHMARK(LanguageSwitchedWithTheTreeRebuilt)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterItemsControllers();
    TControllerClass::Register<TBenchConfigurationsController>(
        QStringLiteral("TBenchConfigurationsController"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
