// The main window's menus: building both trees and configuring the working one
// for a profile that names every item (the whole tree filtered and shown), then
// captioning every item in the other language.
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "MainMenus.h"
#include "MenuItems.h"

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>

namespace {

TOptionList EveryMenuOption() {
    TOptionList options;
    for (const TMenuItemDef& item : WorkingMenuItems()) {
        const QString option = MenuOptionName(QString::fromLatin1(item.Name));
        if (option.isEmpty()) continue;
        auto record = std::make_unique<TOptionOrm>(TDisplayFormats());
        record->New();
        record->FCD_OPTION->SetAsString(option);
        record->FIS_ENABLED->SetAsString(QStringLiteral("Y"));
        record->FIS_VISIBLE->SetAsString(QStringLiteral("Y"));
        options.push_back(std::move(record));
    }
    return options;
}

void BM_BuildAndConfigureTheMenus(benchmark::State& state) {
    TSetup setup;
    setup.SetApplication(QStringLiteral("INVOICING"));
    setup.SetProfileOptions(EveryMenuOption());
    TControllersManager manager;
    const std::size_t items = WorkingMenuItems().size() + AdministrationMenuItems().size();
    for (auto _ : state) {
        QMainWindow window;
        TMainMenus menus(window, setup, manager, {});
        menus.ConfigureMenus();
        setup.SetLanguage(TLanguageLocation::es_ES);
        menus.SetIntlViewTexts();
        benchmark::DoNotOptimize(menus.Item(QStringLiteral("MenuItemCustomers")));
    }
    state.SetLabel(std::to_string(items) + " items, " + std::to_string(setup.ProfileOptions().size()) +
                   " options; goal < 100 ms");
}
BENCHMARK(BM_BuildAndConfigureTheMenus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
