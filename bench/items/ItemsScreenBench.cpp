// The item screen over 50,000 items: opening it (the grid filled), and showing a row
// whose item has 30 price schemas, 40 property values, and 10 documents and 10 images
// (their bytes are read only when one is viewed).
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerItems.h"
#include "Corvelan.AttachmentsPanel.h"
#include "FilledItems.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 50000;

struct TItemsScreen {
    TItemsScreen() {
        FillItems(db, Items);
        db.Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        for (int schema = 1; schema <= 27; ++schema)
            db.Add(QStringLiteral("PRICE_SCHEMA"),
                   {{QStringLiteral("CD_SCHEMA"), QStringLiteral("S%1").arg(schema)},
                    {QStringLiteral("DS_SCHEMA"), QStringLiteral("Schema")},
                    {QStringLiteral("IS_DEFAULT"), QStringLiteral("N")},
                    {QStringLiteral("APPLY_TO"), QStringLiteral("A")},
                    {QStringLiteral("CD_TAX"), QStringLiteral("G")}});
        for (int property = 1; property <= 40; ++property)
            db.AddProperty(QStringLiteral("P%1").arg(property, 2, 10, QLatin1Char('0')), QStringLiteral("V"),
                           20);
        int id = 0;
        for (const char* item : {"I000001", "I000002"}) {
            for (int schema = 1; schema <= 27; ++schema)
                db.AddPrice(QStringLiteral("S%1").arg(schema), QLatin1String(item), schema);
            for (int property = 1; property <= 40; ++property)
                db.AddPropertyValue(QLatin1String(item),
                                    QStringLiteral("P%1").arg(property, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("value"));
            for (int file = 1; file <= 10; ++file) {
                const QByteArray bytes(200000, 'x');
                ++id;
                db.Add(QStringLiteral("FILES_ITEM"),
                       {{QStringLiteral("ID_FILE_ITEM"), id},
                        {QStringLiteral("CD_ITEM"), QLatin1String(item)},
                        {QStringLiteral("DS_FILE_ITEM"), QStringLiteral("f%1.pdf").arg(file)},
                        {QStringLiteral("DTE_INSERT"), QDateTime::currentDateTime()},
                        {QStringLiteral("BLOB_FILE"), bytes}});
                db.Add(QStringLiteral("IMAGES_ITEM"),
                       {{QStringLiteral("ID_IMAGE_ITEM"), id},
                        {QStringLiteral("CD_ITEM"), QLatin1String(item)},
                        {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("i%1.png").arg(file)},
                        {QStringLiteral("DTE_INSERT"), QDateTime::currentDateTime()},
                        {QStringLiteral("BLOB_FILE"), bytes}});
            }
        }
        setup = AdminSetup(*system, db.OpenController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    ItemsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TItemsScreen& Screen() {
    static TItemsScreen screen;
    return screen;
}

TItemsController& Open(TControllersManager& AManager) {
    auto& items = static_cast<TItemsController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TItemsController")));
    QApplication::processEvents();
    return items;
}

void ItemsScreenOpenedOn50000(benchmark::State& state) {
    Screen();
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TItemsController& items = Open(manager);
        listed = items.ItemsView()->GridMain->model()->rowCount();
        CloseOffTheClock(state, *items.View());
    }
    state.counters["rows"] = listed;
}
BENCHMARK(ItemsScreenOpenedOn50000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Argument 0: the General tab; 1: the Documents tab; 2: the Images tab. The screen is
// shown, so the row's parts load as a user would see them.
void ShowingARichRow(benchmark::State& state) {
    TControllersManager manager;
    TItemsController& items = Open(manager);
    TItemsView* view = items.ItemsView();
    view->show();
    view->ShowEditPage();
    QWidget* tabs[] = {view->TabGeneral, view->TabDocuments, view->TabImages};
    view->TabControlData->setCurrentWidget(tabs[state.range(0)]);
    QApplication::processEvents();
    bool first = false;
    for (auto _ : state) {
        (first ? view->BtnFirst : view->BtnNext)->click();
        first = !first;
    }
    state.counters["prices"] = items.Prices().Count();
    state.counters["properties"] = static_cast<double>(items.Properties().size());
    items.View()->close();
    FlushDeletes();
}
BENCHMARK(ShowingARichRow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(100);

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
