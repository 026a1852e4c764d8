#include "MainMenus.h"
#include "ConfigFileModule.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "ShellScreenSupport.h"
#include "TestServices.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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
        QCOMPARE(header->text(), QStringLiteral("Corvelan"));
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
                         {"RemittancesSls", "Y", "Y"}}));
        QVERIFY(Item("MenuItemCustomers")->isEnabled());
        QVERIFY(Item("MenuItemSuppliers")->isVisible());
        QVERIFY(!Item("MenuItemSuppliers")->isEnabled());
        QVERIFY(!Item("MenuItemRemittancesSls")->isEnabled());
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
        QCOMPARE(Item("MenuItemMenuSales")->text(), QStringLiteral("Ventas"));
        ClickItem(Item("MenuItemCustomers"));
        auto& screen = static_cast<TStubScreen&>(FManager->Controllers(0));
        screen.Messages.clear();

        ClickItem(Item("MenuItemEnglish"));
        QCOMPARE(FSetup->Language(), TLanguageLocation::en_GB);
        QCOMPARE(TConfigFileModule(configFile).ReadValues().Language, QStringLiteral("en_GB"));
        QCOMPARE(FDatabase->UserLanguage(), QStringLiteral("en_GB"));
        QCOMPARE(screen.Messages,
                 (std::vector<std::pair<int, int>>{{0, TControllersManager::MsgLanguageChanged}}));
        QCOMPARE(screen.View()->windowTitle(), QStringLiteral("en_GB"));
        QCOMPARE(Item("MenuItemMenuSales")->text(), QStringLiteral("Sales"));
        QCOMPARE(Item("MenuItemSpanish")->text(), QStringLiteral("Castellano"));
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
        QCOMPARE(Item("MenuItemMenuConfiguration")->text(), QStringLiteral("Configuración"));
        QCOMPARE(FLanguagesSaved, 0);
        QCOMPARE(FDatabase->UserLanguage(), storedLanguage);
        ClickItem(Item("MenuItemQuitAdmin"));
        QCOMPARE(FClosed, 1);
    }

    // The profiles and users screens are built; the tooltip screen is not yet.
    void administrationItemsOpenTheRegisteredAdministrationScreens() {
        Build({}, QStringLiteral("ADMINISTRATION"));
        QVERIFY(Item("MenuItemUsersProfiles")->isEnabled());
        QVERIFY(Item("MenuItemUsersManagement")->isEnabled());
        QVERIFY(!Item("MenuItemToolTipsManagement")->isEnabled());
        QCOMPARE(Item("MenuItemToolTipsManagement")->text(), QStringLiteral("Tool Tips Management"));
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

    void itemsWithoutActionDoNothing() {
        TTestXPlatform desktop;
        Build(ProfileOf({{"MenuTables", "Y", "Y"},
                         {"MenuInvConfiguration", "Y", "Y"},
                         {"Tablas_PeriodosFacturacion", "Y", "Y"}}));
        ClickItem(Item("MenuItemTablas_PeriodosFacturacion"));
        QCOMPARE(FManager->Count(), 0);
        QCOMPARE(FClosed + FGraphicMenus, 0);
        QVERIFY(desktop->Opened.isEmpty());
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
