// Item types: the type of an item as the configurator and the drawing ask for it (alone and
// within one transaction), and the item types screen's list rebuilt on 10,000 rows.
#include "BenchEnvironment.h"
#include "ControllerItemTypes.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DB_Corvelan.h"
#include "ItemTypesDatabase.h"
#include "ItemsControllers.h"
#include "TestDatabase.h"
#include "ViewItemTypes.h"

#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// Rows of ITEM_TYPES coded with three characters of 0-9A-Z, and one item per type.
void AddTypes(ItemTypesDatabase& ADB, int ACount, bool AWithItems) {
    ADB.DB().ExecuteDirect(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE C VARCHAR(3); "
            "DECLARE D VARCHAR(36) = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "C = SUBSTRING(D FROM MOD(I / 1296, 36) + 1 FOR 1) || SUBSTRING(D FROM MOD(I / 36, 36) + 1 "
            "FOR 1) || SUBSTRING(D FROM MOD(I, 36) + 1 FOR 1); "
            "INSERT INTO ITEM_TYPES (CD_ITEM_TYPE, DS_ITEM_TYPE, COLOR_REQUIRED, COLOR_IN_CODE, "
            "AUXILIARY_PART, CSG_OBJECT, USE_MEASURES, USE_SERIAL_NUMBERS, USE_LOTS, UPDATE_STOCK, "
            "HAS_CADUCITY, IS_DIVISIBLE, IS_LABOUR, NOT_PAYABLE) VALUES (:C, 'Type ' || :I, 'N', "
            "'N', 'N', '03', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N'); "
            "IF (%2 = 1) THEN INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX, CD_ITEM_TYPE) "
            "VALUES ('ITEM' || :I, 'Y', 'Item', 'A', :C); "
            "I = I + 1; END END")
            .arg(ACount)
            .arg(AWithItems ? 1 : 0));
}

// The types of 500 (or 5,000) items, of 300 types.
int Lookups(const TItemTypesModel& AModel, int ACalls) {
    int found = 0;
    for (int call = 0; call < ACalls; ++call)
        found += AModel.GetForCD_ITEM(QStringLiteral("ITEM%1").arg(call % 300)) != nullptr;
    return found;
}

void GetForCD_ITEMOn300Types(benchmark::State& state) {
    ItemTypesDatabase db;
    AddTypes(db, 300, true);
    TItemTypesModel model(db.DB(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state)
        found = Lookups(model, static_cast<int>(state.range(0)));
    state.counters["found"] = found;
}
BENCHMARK(GetForCD_ITEMOn300Types)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same lookups in one transaction.
void GetForCD_ITEMInATransaction(benchmark::State& state) {
    ItemTypesDatabase db;
    AddTypes(db, 300, true);
    TItemTypesModel model(db.DB(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state) {
        TTransaction transaction(db.DB());
        found = Lookups(model, static_cast<int>(state.range(0)));
        transaction.Commit();
    }
    state.counters["found"] = found;
}
BENCHMARK(GetForCD_ITEMInATransaction)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

void ItemTypesListRebuiltOn10000Rows(benchmark::State& state) {
    TestDatabase system(QStringLiteral("CORVELAN"));
    TDB_Corvelan tables;
    tables.FDBType = TDBType::dbtFirebird;
    tables.FDB = &system.DB();
    tables.Execute();
    ItemTypesDatabase db;
    db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
    AddTypes(db, 10000, false);
    TSetup setup;
    setup.SetMainDBController(system.OpenController());
    setup.SetDBController(db.NewController());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
    setup.SetUserLogged(std::move(user));
    TFormCustomView::SetAnimationTimeScale(0);
    TControllersManager manager;
    const int index =
        manager.Instantiate(TControllerClass::Named(QStringLiteral("TItemTypesController")), setup, true);
    auto& screen = static_cast<TItemTypesController&>(manager.Controllers(index));
    for (auto _ : state) {
        screen.ItemTypesView()->ImageRefresh->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = screen.ListCount();
    screen.View()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(ItemTypesListRebuiltOn10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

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
