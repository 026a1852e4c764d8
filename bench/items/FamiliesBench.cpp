// Families and manufacturing parameters: the families screen opened on 2,000 families
// in 6 levels, the property types of a family at the end of a 10-level chain, and the
// drawings' read of the parameters in force.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerFamilies.h"
#include "ControllerParamsMnf.h"
#include "Corvelan.CustomView.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "ModelFamilies.h"
#include "PropertiesDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Five roots; each family of the next level hangs under one of the level above.
constexpr int LevelSizes[] = {5, 15, 45, 135, 400, 1400};
constexpr int ChainLength = 10;

QString Code(int ALevel, int AIndex) {
    return QStringLiteral("F%1_%2").arg(ALevel).arg(AIndex, 4, 10, QChar(u'0'));
}

struct TFamiliesData {
    TFamiliesData() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        for (int level = 0; level < int(std::size(LevelSizes)); ++level)
            for (int index = 0; index < LevelSizes[level]; ++index) {
                db.AddFamily(Code(level, index), {});
                if (level > 0) SetParent(Code(level, index), Code(level - 1, index % LevelSizes[level - 1]));
            }
        for (int link = 0; link < ChainLength; ++link) {
            const QString group = QStringLiteral("G%1").arg(link);
            db.AddType(QStringLiteral("T%1A").arg(link));
            db.AddType(QStringLiteral("T%1B").arg(link));
            db.AddGroup(group);
            db.AddMember(group, 1, QStringLiteral("T%1A").arg(link));
            db.AddMember(group, 2, QStringLiteral("T%1B").arg(link));
            db.AddFamily(QStringLiteral("C%1").arg(link), group);
            if (link > 0) SetParent(QStringLiteral("C%1").arg(link), QStringLiteral("C%1").arg(link - 1));
        }
        setup = AdminSetup(*system, db.NewController());
        TFormCustomView::SetAnimationTimeScale(0);
    }
    void SetParent(const QString& ACode, const QString& AParent) {
        db.Exec(QStringLiteral("UPDATE FAMILIES SET CD_FAMILY_PARENT = :p WHERE CD_FAMILY = :c"),
                {{QStringLiteral("c"), ACode}, {QStringLiteral("p"), AParent}});
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    PropertiesDatabase db;
    std::unique_ptr<TSetup> setup;
};

TFamiliesData& Data() {
    static TFamiliesData data;
    return data;
}

void FamiliesScreenOf2000FamiliesOpened(benchmark::State& state) {
    size_t families = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TFamiliesController&>(
            OpenScreen(manager, *Data().setup, QStringLiteral("TFamiliesController")));
        QApplication::processEvents();
        families = screen.ListItems().size();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["families"] = double(families);
}
BENCHMARK(FamiliesScreenOf2000FamiliesOpened)->Unit(benchmark::kMillisecond)->Iterations(5);

void PropertyTypesOfA10LevelChain(benchmark::State& state) {
    TFamiliesModel model(*Data().setup->DBController(), TDisplayFormats(), true);
    int types = 0;
    for (auto _ : state) {
        types = 0;
        for (model.RefreshAllProperties(QStringLiteral("C%1").arg(ChainLength - 1));
             !model.PropertyTypesEof(); model.NextPropertyType())
            ++types;
    }
    state.counters["types"] = types;
}
BENCHMARK(PropertyTypesOfA10LevelChain)->Unit(benchmark::kMillisecond)->Iterations(50);

// A readers' controller, built without a screen, on one version of the parameters.
void CurrentParametersRead(benchmark::State& state) {
    EnterpriseTables db({QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"),
                         QStringLiteral("INTL_FIELDS"), QStringLiteral("USERS"), QStringLiteral("LAYOUTS"),
                         QStringLiteral("COLORS"), QStringLiteral("PARAMS_MNF")});
    db.Insert(QStringLiteral("PARAMS_MNF"), {{QStringLiteral("CD_PARAMS_MNF"), 1}});
    const auto setup = AdminSetup(*Data().system, db.NewController());
    const TParamsMnfController readers(*setup);
    qint64 version = 0;
    for (auto _ : state)
        version = readers.GetCurrentParameters()->Field(QStringLiteral("CD_PARAMS_MNF")).AsInteger();
    state.counters["version"] = double(version);
}
BENCHMARK(CurrentParametersRead)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterItemsControllers();
    Data(); // the rows are written before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
