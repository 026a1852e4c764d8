// The customer screen on 10,000 customers: opening it, one Next step (the card rebuilt
// and the record shown again), and a search with every lookup list bound beside the
// model's plain scan of the same search.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerCustomers.h"
#include "Corvelan.CustomView.h"
#include "DB_Invoicing_Create.h"
#include "FilledCustomers.h"
#include "MastersControllers.h"
#include "MastersScreens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

const QString Words = QStringLiteral("carpentry north 77");

struct TCustomersScreen {
    TCustomersScreen() {
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &filled.Db.DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        filled.Db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        setup = AdminSetup(*system, filled.Db.NewController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    TFilledCustomers filled;
    std::unique_ptr<TSetup> setup;
};

TCustomersScreen& Screen() {
    static TCustomersScreen screen;
    return screen;
}

TCustomersController& Open(TControllersManager& AManager) {
    auto& customers = static_cast<TCustomersController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TCustomersController")));
    QApplication::processEvents();
    return customers;
}

void CustomersScreenOpenedOn10000(benchmark::State& state) {
    Screen(); // the database is filled before the clock runs
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TCustomersController& customers = Open(manager);
        listed = customers.Rows()->rowCount();
        CloseOffTheClock(state, *customers.View());
    }
    state.counters["rows"] = listed;
}
BENCHMARK(CustomersScreenOpenedOn10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void NextStepOn10000(benchmark::State& state) {
    TControllersManager manager;
    TCustomersController& customers = Open(manager);
    customers.CustomersView()->ShowEditPage();
    for (auto _ : state)
        customers.CustomersView()->BtnNext->click();
    customers.View()->close();
    FlushDeletes();
}
BENCHMARK(NextStepOn10000)->Unit(benchmark::kMillisecond)->Iterations(200);

void ScreenSearchWithLookupsBound(benchmark::State& state) {
    TControllersManager manager;
    TCustomersController& customers = Open(manager);
    for (auto _ : state) {
        customers.CustomersView()->EditSearch->setText(Words);
        customers.CustomersView()->ImageRefresh->click();
    }
    state.counters["rows"] = customers.Rows()->rowCount();
    customers.View()->close();
    FlushDeletes();
}
BENCHMARK(ScreenSearchWithLookupsBound)->Unit(benchmark::kMillisecond)->Iterations(20);

void ModelPlainSearchScan(benchmark::State& state) {
    TCustomersModel model(*Screen().setup->DBController(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    int found = 0;
    for (auto _ : state) {
        model.ExecuteSearch(Words);
        found = 0;
        for (; !model.Eof(); model.Next())
            ++found;
    }
    state.counters["rows"] = found;
}
BENCHMARK(ModelPlainSearchScan)->Unit(benchmark::kMillisecond)->Iterations(20);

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
