// The supplier screen on 10,000 suppliers: opening it, and a 20 MB file imported and
// viewed through its Documents tab.
#include "BenchDigits.h"
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerSuppliers.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.CustomView.h"
#include "DB_Invoicing_Create.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartiesDatabase.h"
#include "PartyScreens.h"
#include "TestDialogs.h"
#include "TestServices.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The tests' parties database with 10,000 suppliers S00000..S09999.
struct TSuppliersScreen {
    TSuppliersScreen() {
        CreateBenchDigits(db);
        // The required columns are copied from a supplier made with their plain values.
        db.AddSupplier(QStringLiteral("TEMPLATE"));
        QStringList required = db.Column(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
            "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'SUPPLIERS' "
            "AND (RF.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1) AND RF.RDB$FIELD_NAME <> 'CD_SUPPLIER'"));
        QStringList copied;
        for (const QString& column : std::as_const(required))
            copied << QStringLiteral("T.") + column;
        db.Exec(
            QStringLiteral("INSERT INTO SUPPLIERS (CD_SUPPLIER, DS_SUPPLIER, CITY, %1) "
                           "SELECT 'S' || LPAD(N, 5, '0'), 'Timber yard number ' || N || ' of the north', "
                           "'Madrid', %2 FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N "
                           "FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E) ROWS_MADE, "
                           "SUPPLIERS T WHERE T.CD_SUPPLIER = 'TEMPLATE'")
                .arg(required.join(u','), copied.join(u',')));
        db.Exec(QStringLiteral("DELETE FROM SUPPLIERS WHERE CD_SUPPLIER = 'TEMPLATE'"));
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &db.DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        setup = AdminSetup(*system, db.NewController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        UseDocumentFilter(*setup, QStringLiteral("PDF|*.pdf"));
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    PartiesDatabase db;
    std::unique_ptr<TSetup> setup;
};

TSuppliersScreen& Screen() {
    static TSuppliersScreen screen;
    return screen;
}

TSuppliersController& Open(TControllersManager& AManager) {
    auto& suppliers = static_cast<TSuppliersController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TSuppliersController")));
    QApplication::processEvents();
    return suppliers;
}

void SuppliersScreenOpenedOn10000(benchmark::State& state) {
    // The database is filled before the clock runs.
    Screen();
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TSuppliersController& suppliers = Open(manager);
        listed = suppliers.Rows()->rowCount();
        CloseOffTheClock(state, *suppliers.View());
    }
    state.counters["rows"] = listed;
}
BENCHMARK(SuppliersScreenOpenedOn10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each import replaces the stored file of the same name.
void Import20MB(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = WriteFile(folder.path(), QStringLiteral("offer.pdf"), QByteArray(20 << 20, 'x'));
    TControllersManager manager;
    TSuppliersController& suppliers = Open(manager);
    TAttachmentsPanel* panel = suppliers.SuppliersView()->PanelFiles;
    const TTestDialogs dialogs;
    const TTestMessages messages;
    for (auto _ : state) {
        dialogs->AnswerFile(path);
        messages->Answer(TModalResult::mrYes);
        panel->ImportByDialog();
    }
    state.counters["files"] = panel->Count();
    suppliers.View()->close();
    FlushDeletes();
}
BENCHMARK(Import20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void View20MB(benchmark::State& state) {
    TControllersManager manager;
    TSuppliersController& suppliers = Open(manager);
    TAttachmentsPanel* panel = suppliers.SuppliersView()->PanelFiles;
    const TTestXPlatform opener;
    for (auto _ : state)
        panel->ViewEntry(0);
    state.counters["opened"] = static_cast<double>(opener->Opened.size());
    for (const QString& copy : opener->Opened)
        QFile::remove(copy);
    suppliers.View()->close();
    FlushDeletes();
}
BENCHMARK(View20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ForgetParameters();
    return 0;
}
