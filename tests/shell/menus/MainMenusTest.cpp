#include "MainMenus.h"
#include "ConfigFileModule.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.XPlatformTools.h"
#include "MenuItems.h"
#include "ShellScreenSupport.h"
#include "TestServices.h"

#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Fails in Run, after its window was made.
class TFailingScreen : public TStubScreen {
    Q_OBJECT

public:
    using TStubScreen::TStubScreen;
    void Run() override {
        TStubScreen::Run();
        throw Exception(QStringLiteral("The screen could not open"));
    }
};

// Opens the menu that holds the item and clicks the item in it, as a user does.
void ClickItem(QAction* AItem, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QMenu* menu = nullptr;
    for (QObject* holder : AItem->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(holder))) break;
    QVERIFY(menu);
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPoint centre = menu->actionGeometry(AItem).center();
    QTest::mousePress(menu, Qt::LeftButton, AModifiers, centre);
    QTest::mouseRelease(menu, Qt::LeftButton, AModifiers, centre);
    menu->hide();
}

// The caption as the user reads it: the mnemonic marks gone, "&&" read as '&'.
QString Caption(QString AText) {
    for (qsizetype i = 0; i < AText.size(); ++i)
        if (AText[i] == u'&') AText.remove(i, 1);
    return AText;
}
QString Caption(const QAction* AItem) {
    return Caption(AItem->text());
}

// Every shown item of the menu and of the menus it opens, menu by menu.
void CollectShownMenus(const QList<QAction*>& AActions, QList<QList<QAction*>>& AMenus) {
    QList<QAction*> shown;
    for (QAction* action : AActions)
        if (action->isVisible() && !action->isSeparator()) shown << action;
    AMenus << shown;
    for (QAction* action : shown)
        if (action->menu()) CollectShownMenus(action->menu()->actions(), AMenus);
}

QStringList ShownNames(const QList<QAction*>& AActions) {
    QStringList names;
    for (const QAction* action : AActions)
        if (action->isVisible()) names << action->objectName();
    return names;
}

} // namespace

class MainMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        FDatabase = PrepareShellScreens();
        RegisterStubScreen(QStringLiteral("TCustomersController"));
        TControllerClass::Register<TFailingScreen>(QStringLiteral("TBudgetsSlsController"));
    }

    void cleanup() {
        FMenus.reset();
        FWindow.reset();
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FSaveLanguage = nullptr;
        TExceptionGuard::SetHandler({});
    }

    void profileShowsEnabledGreyedOrHidesItems() {
        Build(ProfileOf({{"MenuPurchases", "Y", "Y"},
                         {"Suppliers", "N", "Y"},
                         {"MenuOrdersPrs", "Y", "N"},
                         {"OrdersPrs", "Y", "Y"},
                         {"BudgetsPrs", "Y", "Y"},
                         {"MenuSales", "Y", "Y"},
                         {"Customers", "Y", "Y"},
                         {"QueriesSls", "X", "Y"}}));
        QCOMPARE(ShownNames(FWindow->menuBar()->actions()),
                 (QStringList{"NoMenuItem", "MenuItemMenuPurchases", "MenuItemMenuSales"}));
        QAction* suppliers = Item("MenuItemSuppliers");
        QVERIFY(suppliers->isVisible());
        QVERIFY(!suppliers->isEnabled());
        QVERIFY(!Item("MenuItemMenuOrdersPrs")->isVisible());
        // Budgets has its right but not its header, which stays hidden with it.
        QVERIFY(!Item("MenuItemMenuBudgetsPrs")->isVisible());
        QVERIFY(Item("MenuItemCustomers")->isVisible() && Item("MenuItemCustomers")->isEnabled());
        QVERIFY(!Item("MenuItemQueriesSls")->isVisible());
        QVERIFY(!Item("MenuItemQueriesSls")->isEnabled());
    }

    void profileWithoutOptionsLeavesOnlyQuit() {
        Build({});
        QCOMPARE(ShownNames(FWindow->menuBar()->actions()), QStringList{"NoMenuItem"});
        QAction* header = Item("NoMenuItem");
        QCOMPARE(Caption(header), QStringLiteral("Corvelan"));
        QCOMPARE(ShownNames(header->menu()->actions()), QStringList{"MenuItemQuit"});
        QVERIFY(Item("MenuItemQuit")->isEnabled());
        QCOMPARE(Item("MenuItemQuit")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        QVERIFY(FWindow->windowTitle().endsWith(QStringLiteral("       (ENT_01)")));
        ClickItem(Item("MenuItemQuit"));
        QCOMPARE(FClosed, 1);
    }

    void itemWithoutScreenIsDisabled() {
        Build(ProfileOf({{"MenuPurchases", "Y", "Y"},
                         {"Suppliers", "Y", "Y"},
                         {"MenuSales", "Y", "Y"},
                         {"Customers", "Y", "Y"},
                         {"MenuCollection", "Y", "Y"},
                         {"RemittancesSls", "Y", "Y"},
                         {"MenuLogistics", "Y", "Y"},
                         {"Shipments", "Y", "Y"}}));
        QVERIFY(Item("MenuItemCustomers")->isEnabled());
        QVERIFY(Item("MenuItemSuppliers")->isEnabled());
        // Enabled exactly when its screen is registered, whatever the profile grants.
        for (const auto& [item, screen] :
             {std::pair{"MenuItemShipments", "TShipmentsController"},
              std::pair{"MenuItemRemittancesSls", "TRemittancesSlsController"}}) {
            QVERIFY(Item(item)->isVisible());
            QCOMPARE(Item(item)->isEnabled(), TControllerClass::IsRegistered(QLatin1String(screen)));
        }
    }

    void customersOpensOnceUnlessShiftIsHeld() {
        Build(ProfileOf({{"MenuSales", "Y", "Y"}, {"Customers", "Y", "Y"}}));
        ClickItem(Item("MenuItemCustomers"));
        ClickItem(Item("MenuItemCustomers"));
        QCOMPARE(FManager->Count(), 1);
        QCOMPARE(static_cast<TStubScreen&>(FManager->Controllers(0)).BringToFrontCalls, 1);
        ClickItem(Item("MenuItemCustomers"), Qt::ShiftModifier);
        QCOMPARE(FManager->Count(), 2);
    }

    void englishItemStoresTheLanguageAndRelabelsOpenWindows() {
        QTemporaryDir folder;
        const QString configFile = QDir(folder.path()).filePath(QStringLiteral("Corvelan.CFG"));
        TConfigFileModule(configFile)
            .CreateNewEmptyCFGFile(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                                   QStringLiteral("dbstFBEmbedded"), QStringLiteral("SYSDBA"),
                                   QStringLiteral("secret"), folder.path());
        FSaveLanguage = [configFile](const QString& ALanguage) {
            TConfigFileModule(configFile).SaveLanguageToConfigFile(ALanguage);
        };
        Build(ProfileOf({{"MenuSales", "Y", "Y"},
                         {"Customers", "Y", "Y"},
                         {"MenuView", "Y", "Y"},
                         {"Spanish", "Y", "Y"},
                         {"English", "Y", "Y"}}));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FMenus->SetIntlViewTexts();
        QCOMPARE(Caption(Item("MenuItemMenuSales")), QStringLiteral("Ventas"));
        ClickItem(Item("MenuItemCustomers"));
        auto& screen = static_cast<TStubScreen&>(FManager->Controllers(0));
        screen.Messages.clear();
        auto* measure = new QDoubleSpinBox(screen.View());
        measure->setRange(-1e6, 1e6);
        measure->setValue(-1234.5);
        QCOMPARE(measure->text(), QStringLiteral("-1234,50"));

        ClickItem(Item("MenuItemEnglish"));
        QCOMPARE(measure->text(), QStringLiteral("-1234.50"));
        QCOMPARE(FSetup->Language(), TLanguageLocation::en_GB);
        QCOMPARE(TConfigFileModule(configFile).ReadValues().Language, QStringLiteral("en_GB"));
        QCOMPARE(FDatabase->UserLanguage(), QStringLiteral("en_GB"));
        QCOMPARE(screen.Messages,
                 (std::vector<std::pair<int, int>>{{0, TControllersManager::MsgLanguageChanged}}));
        QCOMPARE(screen.View()->windowTitle(), QStringLiteral("en_GB"));
        QCOMPARE(Caption(Item("MenuItemMenuSales")), QStringLiteral("Sales"));
        QCOMPARE(Caption(Item("MenuItemSpanish")), QStringLiteral("Castellano"));
    }

    void administrationMenuShowsAsDesignedAndStoresNoLanguage() {
        FSaveLanguage = [this](const QString&) { ++FLanguagesSaved; };
        const QString storedLanguage = FDatabase->UserLanguage();
        Build({}, QStringLiteral("ADMINISTRATION"));
        QCOMPARE(ShownNames(FWindow->menuBar()->actions()),
                 (QStringList{"NoMenuItemAdmin", "MenuItemMenuConfiguration", "MenuItemMenuHelp",
                              "MenuItemMenuTools", "MenuItemMenuViewAdmin"}));
        QCOMPARE(
            ShownNames(Item("MenuItemMenuConfiguration")->menu()->actions()),
            (QStringList{"MenuItemUsersManagement", "MenuItemUsersProfiles", "MenuItemInsertSampleData"}));
        QVERIFY(FWindow->windowTitle().endsWith(QStringLiteral("       ()")));
        QCOMPARE(Item("MenuItemQuitAdmin")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        ClickItem(Item("MenuItemSpanishAdmin"));
        QCOMPARE(FSetup->Language(), TLanguageLocation::es_ES);
        QCOMPARE(Caption(Item("MenuItemMenuConfiguration")), QStringLiteral("Configuración"));
        QCOMPARE(FLanguagesSaved, 0);
        QCOMPARE(FDatabase->UserLanguage(), storedLanguage);
        ClickItem(Item("MenuItemQuitAdmin"));
        QCOMPARE(FClosed, 1);
    }

    void administrationItemsOpenTheRegisteredAdministrationScreens() {
        Build({}, QStringLiteral("ADMINISTRATION"));
        QVERIFY(Item("MenuItemUsersProfiles")->isEnabled());
        QVERIFY(Item("MenuItemUsersManagement")->isEnabled());
        QVERIFY(Item("MenuItemToolTipsManagement")->isEnabled());
        QCOMPARE(Caption(Item("MenuItemToolTipsManagement")), QStringLiteral("Tool Tips Management"));
    }

    // Runs after the test above: a registration lasts for the program.
    void toolTipsItemOpensItsScreenOnceRegistered() {
        RegisterStubScreen(QStringLiteral("TToolTipsManagementController"));
        Build({}, QStringLiteral("ADMINISTRATION"));
        QVERIFY(Item("MenuItemToolTipsManagement")->isEnabled());
        ClickItem(Item("MenuItemToolTipsManagement"));
        QCOMPARE(FManager->Count(), 1);
    }

    void webItemsOpenTheirAddresses_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        const QString help = QStringLiteral("https://help.corvelan.com/");
        QTest::newRow("help") << "INVOICING"
                              << "MenuItemHelp_Help"
                              << "en_GB" << help + "help_en/about.html";
        QTest::newRow("ayuda") << "INVOICING"
                               << "MenuItemHelp_Help"
                               << "es_MX" << help + "help_es/about.html";
        QTest::newRow("contact") << "INVOICING"
                                 << "MenuItemHelp_Contact"
                                 << "en_GB"
                                 << "https://www.corvelan.com/contact";
        QTest::newRow("contacto") << "INVOICING"
                                  << "MenuItemHelp_Contact"
                                  << "es_ES"
                                  << "https://www.corvelan.es/contacto";
        QTest::newRow("bug report") << "INVOICING"
                                    << "MenuItemHelp_BugReport"
                                    << "es_ES"
                                    << "https://support.corvelan.com/customer";
        QTest::newRow("administration help") << "ADMINISTRATION"
                                             << "MenuItemHelp"
                                             << "en_GB" << help + "help_en/ayuda.html";
        QTest::newRow("news") << "ADMINISTRATION"
                              << "MenuItemNews"
                              << "es_ES" << help + "help_es/news.html";
    }

    void webItemsOpenTheirAddresses() {
        QFETCH(QString, application);
        QFETCH(QString, item);
        QFETCH(QString, language);
        QFETCH(QString, address);
        TTestXPlatform desktop;
        Build(ProfileOf({{"MenuInvHelp", "Y", "Y"},
                         {"Help_Help", "Y", "Y"},
                         {"Help_Contact", "Y", "Y"},
                         {"Help_BugReport", "Y", "Y"}}),
              application);
        FSetup->SetLanguage(*LanguageLocationFromText(language));
        ClickItem(Item(item));
        QCOMPARE(desktop->Opened, QStringList{address});
    }

    // An item that would do nothing is offered greyed, whatever the profile says.
    void itemsWithoutActionAreDisabledAndDoNothing() {
        TTestXPlatform desktop;
        Build(ProfileOf({{"MenuTables", "Y", "Y"},
                         {"MenuInvConfiguration", "Y", "Y"},
                         {"Tablas_PeriodosFacturacion", "Y", "Y"},
                         {"MenuSales", "Y", "Y"},
                         {"Ventas_SituacionFacturas", "Y", "Y"}}));
        for (const char* name : {"MenuItemTablas_PeriodosFacturacion", "MenuItemVentas_SituacionFacturas"}) {
            QVERIFY2(Item(name)->isVisible() && !Item(name)->isEnabled(), name);
            ClickItem(Item(name));
        }
        QVERIFY(Item("MenuItemMenuInvConfiguration")->isEnabled());
        QCOMPARE(FManager->Count(), 0);
        QCOMPARE(FClosed + FGraphicMenus, 0);
        QVERIFY(desktop->Opened.isEmpty());

        Build({}, QStringLiteral("ADMINISTRATION"));
        QVERIFY(Item("MenuItemAdminDBQueryManager")->isVisible());
        QVERIFY(!Item("MenuItemAdminDBQueryManager")->isEnabled());
        QVERIFY(Item("MenuItemMenuTools")->isEnabled());
    }

    void configurationItemsHaveTheirScreens() {
        Build(ProfileOf({{"MenuTables", "Y", "Y"},
                         {"MenuInvConfiguration", "Y", "Y"},
                         {"ConfigUser", "Y", "Y"},
                         {"FreeFieldsSheets", "Y", "Y"},
                         {"FreeFieldsDocSls", "Y", "Y"},
                         {"FreeFieldsDocPrs", "Y", "Y"}}));
        for (const char* name : {"MenuItemConfigUser", "MenuItemFreeFieldsSheets", "MenuItemFreeFieldsDocSls",
                                 "MenuItemFreeFieldsDocPrs"})
            QVERIFY2(Item(name)->isVisible() && Item(name)->isEnabled(), name);
    }

    void helpWithoutABrowserSaysSo() {
        TTestXPlatform desktop;
        desktop->BrowserMissing = true;
        QStringList told;
        TXPlatform::SetOnNoBrowser([&told](const QString& AAddress) { told << AAddress; });
        const auto quiet = qScopeGuard([] { TXPlatform::SetOnNoBrowser({}); });
        Build({}, QStringLiteral("ADMINISTRATION"));
        ClickItem(Item("MenuItemHelp"));
        ClickItem(Item("MenuItemNews"));
        QCOMPARE(told, desktop->Opened);
        QCOMPARE(told.size(), 2);
    }

    void mnemonicsAreUniqueInEachMenu_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("language");
        for (const char* application : {"INVOICING", "ADMINISTRATION"})
            for (const char* language : {"en_GB", "es_ES"})
                QTest::addRow("%s %s", application, language) << application << language;
    }

    // Every shown item can be reached with its own letter, and reads as before.
    void mnemonicsAreUniqueInEachMenu() {
        QFETCH(QString, application);
        QFETCH(QString, language);
        Build(FullProfile(), application);
        FSetup->SetLanguage(*LanguageLocationFromText(language));
        FMenus->SetIntlViewTexts();
        const bool spanish = language == QLatin1String("es_ES");
        QList<QList<QAction*>> menus;
        CollectShownMenus(FWindow->menuBar()->actions(), menus);
        QVERIFY(menus.size() > 5);
        for (const QList<QAction*>& menu : menus) {
            QSet<QChar> letters;
            for (const QAction* item : menu) {
                const QChar letter = MnemonicOf(item->text()).toLower();
                QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(item->text()));
                letters.insert(letter);
                const TMenuItemDef* def = Definition(item->objectName());
                if (def && def->English && def->Spanish)
                    QCOMPARE(Caption(item), Caption(MenuItemCaption(*def, spanish)));
            }
        }
    }

    void mnemonicsPreferWordStartsAndKeepTheirOwn() {
        QCOMPARE(
            WithMnemonics({QStringLiteral("Corvelan"), QStringLiteral("Compras"), QStringLiteral("Ventas"),
                           QStringLiteral("&Utilidades ***"), QStringLiteral("Ver"),
                           QStringLiteral("Items && Configurations Tools"), QStringLiteral("Ú")}),
            (QStringList{QStringLiteral("&Corvelan"), QStringLiteral("C&ompras"), QStringLiteral("&Ventas"),
                         QStringLiteral("&Utilidades ***"), QStringLiteral("V&er"),
                         QStringLiteral("&Items && Configurations Tools"), QStringLiteral("Ú")}));
        QCOMPARE(MnemonicOf(QStringLiteral("Items && &Tools")), QChar(u'T'));
        QVERIFY(MnemonicOf(QStringLiteral("Items && Tools")).isNull());
    }

    void graphicMenuItemAsksTheMainWindow() {
        Build(ProfileOf({{"MenuView", "Y", "Y"}, {"MenuGraphicInv", "Y", "Y"}}));
        ClickItem(Item("MenuItemMenuGraphicInv"));
        QCOMPARE(FGraphicMenus, 1);
    }

    void screenFailingToOpenIsReportedAndTheMenuStaysUsable() {
        QStringList reported;
        TExceptionGuard::SetHandler(
            [&reported](const TFailureReport& report) { reported << report.Message; });
        Build(ProfileOf({{"MenuSales", "Y", "Y"},
                         {"MenuBudgetsSls", "Y", "Y"},
                         {"BudgetsSls", "Y", "Y"},
                         {"Customers", "Y", "Y"}}));
        ClickItem(Item("MenuItemBudgetsSls"));
        QCOMPARE(reported, QStringList{"The screen could not open"});
        QCOMPARE(FManager->Count(), 0);
        ClickItem(Item("MenuItemCustomers"));
        QCOMPARE(FManager->Count(), 1);
    }

private:
    void Build(TOptionList AOptions, const QString& AApplication = QStringLiteral("INVOICING")) {
        FMenus.reset();
        FWindow.reset();
        FSetup = WorkingSetup(*FDatabase, std::move(AOptions));
        FSetup->SetApplication(AApplication);
        if (AApplication != QLatin1String("INVOICING")) FSetup->SetCD_ENTERPRISE(QString());
        FManager = std::make_unique<TControllersManager>();
        FWindow = std::make_unique<QMainWindow>();
        FWindow->setWindowTitle(QStringLiteral("Corvelan"));
        FMenus = std::make_unique<TMainMenus>(
            *FWindow, *FSetup, *FManager,
            TMainMenuHooks{[this] { ++FClosed; }, [this] { ++FGraphicMenus; }, FSaveLanguage});
        FClosed = FGraphicMenus = FLanguagesSaved = 0;
        FMenus->ConfigureMenus();
        FWindow->show();
    }

    static const TMenuItemDef* Definition(const QString& AName) {
        for (const auto items : {WorkingMenuItems(), AdministrationMenuItems()})
            for (const TMenuItemDef& def : items)
                if (AName == QLatin1String(def.Name)) return &def;
        return nullptr;
    }

    QAction* Item(const char* AName) const { return Item(QString::fromLatin1(AName)); }
    QAction* Item(const QString& AName) const {
        QAction* item = FMenus->Item(AName);
        if (!item) qFatal("No menu item %s", qPrintable(AName));
        return item;
    }

    std::unique_ptr<TShellDatabase> FDatabase;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    std::unique_ptr<QMainWindow> FWindow;
    std::unique_ptr<TMainMenus> FMenus;
    std::function<void(const QString&)> FSaveLanguage;
    int FClosed = 0;
    int FGraphicMenus = 0;
    int FLanguagesSaved = 0;
};

QTEST_MAIN(MainMenusTest)
#include "MainMenusTest.moc"
