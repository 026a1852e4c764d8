// The taxes screen opened on 10,000 rows: the form built, shown and filled.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerTaxes.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DB_Corvelan.h"
#include "MastersControllers.h"
#include "MastersDatabase.h"
#include "TestDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;

void TaxesScreenOpenedOn10000Rows(benchmark::State& state) {
    TestDatabase system(QStringLiteral("CORVELAN"));
    TDB_Corvelan tables;
    tables.FDBType = TDBType::dbtFirebird;
    tables.FDB = &system.DB();
    tables.Execute();
    MastersDatabase db;
    db.AddUser(QStringLiteral("ADMIN"));
    db.DB().ExecuteDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO TAXES (CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, "
                       "SPECIAL) VALUES (MOD(:I, 10), 'Tax ' || :I, MOD(:I, 30), 1, "
                       "CURRENT_TIMESTAMP, 'N'); I = I + 1; END END")
            .arg(Rows));
    TSetup setup;
    setup.SetMainDBController(system.OpenController());
    setup.SetDBController(db.NewController());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
    setup.SetUserLogged(std::move(user));
    TFormCustomView::SetAnimationTimeScale(0);
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        const int index =
            manager.Instantiate(TControllerClass::Named(QStringLiteral("TTaxesController")), setup, true);
        auto& taxes = static_cast<TTaxesController&>(manager.Controllers(index));
        QApplication::processEvents();
        listed = taxes.ListCount();
        CloseOffTheClock(state, *taxes.View());
    }
    state.counters["rows"] = listed;
}
BENCHMARK(TaxesScreenOpenedOn10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
