// Property types and groups screens: the types list of 10,000 rows rebuilt, and the
// groups screen moving between two groups of 50 members each.
#include "BenchEnvironment.h"
#include "ControllerPropertyGroups.h"
#include "ControllerPropertyTypes.h"
#include "Corvelan.CustomView.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "PropertiesDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int Types = 10000;
constexpr int Members = 50;

struct TPropertiesScreens {
    TPropertiesScreens() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        db.DB().ExecuteDirect(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO PROPERTY_TYPES (CD_PROPERTY_TYPE, DS_PROPERTY_TYPE, DATA_TYPE, ALLOW_NULL, "
                "MAX_LENGTH, WITH_SIGN) VALUES ('T' || LPAD(:I, 5, '0'), 'Property type ' || :I, "
                "SUBSTRING('BINV' FROM MOD(:I, 4) + 1 FOR 1), 'Y', 18, 'N'); I = I + 1; END END")
                .arg(Types));
        for (const QString& group : {QStringLiteral("G1"), QStringLiteral("G2")}) {
            db.AddGroup(group);
            for (int member = 1; member <= Members; ++member)
                db.AddMember(
                    group, member,
                    QStringLiteral("T%1").arg(member + (group == u"G2" ? Members : 0), 5, 10, QChar(u'0')));
        }
        setup = AdminSetup(*system, db.NewController());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    PropertiesDatabase db;
    std::unique_ptr<TSetup> setup;
};

TPropertiesScreens& Screens() {
    static TPropertiesScreens screens;
    return screens;
}

void PropertyTypesListOf10000RowsRebuilt(benchmark::State& state) {
    TControllersManager manager;
    auto& types = static_cast<TPropertyTypesController&>(
        OpenScreen(manager, *Screens().setup, QStringLiteral("TPropertyTypesController")));
    for (auto _ : state) {
        QTest::mouseClick(types.MasterView()->ImageRefresh, Qt::LeftButton);
        QApplication::processEvents();
    }
    state.counters["rows"] = types.ListCount();
    types.View()->close();
    FlushDeletes();
}
BENCHMARK(PropertyTypesListOf10000RowsRebuilt)->Unit(benchmark::kMillisecond)->Iterations(5);

void GroupsOf50MembersSwitched(benchmark::State& state) {
    TControllersManager manager;
    auto& groups = static_cast<TPropertyGroupsController&>(
        OpenScreen(manager, *Screens().setup, QStringLiteral("TPropertyGroupsController")));
    TMasterDataView* view = groups.MasterView();
    view->ShowEditPage();
    bool forward = true;
    for (auto _ : state) {
        QTest::mouseClick(forward ? view->BtnNext : view->BtnPrior, Qt::LeftButton);
        QApplication::processEvents();
        forward = !forward;
    }
    state.counters["members"] = groups.MemberCount();
    view->close();
    FlushDeletes();
}
BENCHMARK(GroupsOf50MembersSwitched)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterItemsControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
