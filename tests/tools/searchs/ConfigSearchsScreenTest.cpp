// The search configuration screen on an embedded enterprise database, driven as a
// user would. No business module exists yet: the tests register made-up list
// queries over the routes table under the codes of two tabs.
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "ModelToolsSearchs.h"
#include "ProfileFixture.h"
#include "ReportStoreFixture.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewConfigSearchs.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QStringList RoutesList{QStringLiteral("SELECT RT.CD_ROUTE, RT.DS_ROUTE FROM ROUTES RT")};

void RegisterRoutesUnder(const QString& ACode) {
    RegisterListQuery(
        {ACode,
         {},
         RoutesList,
         {{QStringLiteral("CD_ROUTE"), ftWideString}, {QStringLiteral("DS_ROUTE"), ftWideString}}});
}

// The list of a module that searches through the search definition of a code.
class TRoutesList : public TDBCustomModel {
public:
    TRoutesList(TDBController& ADB, const QString& ASearch)
        : TDBCustomModel(ADB, TDisplayFormats()), FMain(ADB.GetQuery(RoutesList)) {
        SetOriginalQuery(RoutesList);
        OrderBy() << TOrderField{QStringLiteral("CD_ROUTE"), ftWideString};
        TDBCustomModel::DoInitialize();
        SetSearchTableName(ASearch);
    }
    void InitializeReports() override {}

    QStringList Search(const QString& AText) {
        ApplySearchQuery(*FMain, AText);
        QStringList codes;
        for (FMain->Open(); !FMain->Eof(); FMain->Next())
            codes << FMain->AsString(QStringLiteral("CD_ROUTE"));
        return codes;
    }

private:
    std::unique_ptr<TQuery> FMain;
};

QStringList Names(const QTreeWidget* ATree) {
    QStringList names;
    for (int i = 0; i < ATree->topLevelItemCount(); ++i)
        names << ATree->topLevelItem(i)->text(0) + (ATree->topLevelItem(i)->checkState(0) == Qt::Checked
                                                        ? QStringLiteral("+")
                                                        : QStringLiteral("-"));
    return names;
}

void ClickTab(QTabWidget* AControl, QWidget* APage) {
    QTabBar* bar = AControl->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(AControl->indexOf(APage)).center());
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ConfigSearchsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterToolsControllers();
        ListQueries().Clear();
        RegisterRoutesUnder(QStringLiteral("CUSTOMERS"));
        RegisterRoutesUnder(QStringLiteral("SETTLE_COMMISSIONS"));
    }

    void cleanupTestCase() { ListQueries().Clear(); }

    void init() {
        FDB = std::make_unique<EnterpriseTables>(
            QStringList{QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"),
                        QStringLiteral("INTL_FIELDS"), QStringLiteral("USERS"), QStringLiteral("SEARCHS"),
                        QStringLiteral("LAYOUTS"), QStringLiteral("ROUTES")});
        for (const char* user : {"DEFAULT", "ANA", "BEA"})
            FDB->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmU)"),
                      {{QStringLiteral("prmU"), QLatin1String(user)}});
        FDB->Exec(QStringLiteral("INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE) VALUES ('N1', 'Northern coast')"));
        FDB->Exec(QStringLiteral("INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE) VALUES ('S1', 'Southern hills')"));
        QVERIFY(CheckSearchDefinitionsAtStartUp(FDB->DB(), TDisplayFormats()));
        FSetup = SetupFor(QStringLiteral("ANA"), AllTabs());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // The acceptance: a user unticks a column and accepts; her list no longer finds
    // what only that column holds, another user's list still does.
    void untickedColumnIsNoLongerSearched() {
        TConfigSearchsView* view = Open();
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_USER = 'ANA'")), 4);
        QTreeWidget* tree = Tree("Customers");
        QCOMPARE(Names(tree), (QStringList{"CD_ROUTE+", "DS_ROUTE+"}));
        ClickTab(view->GroupControls[0], Page("Customers"));
        QCOMPARE(view->ShownTab(), 1);

        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(tree->topLevelItem(0)).center());
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(Names(tree), (QStringList{"CD_ROUTE-", "DS_ROUTE+"}));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);

        QCOMPARE(Search("ANA", "CUSTOMERS", "n1"), QStringList());
        QCOMPARE(Search("ANA", "CUSTOMERS", "coast"), QStringList{"N1"});
        QCOMPARE(Search("BEA", "CUSTOMERS", "n1"), QStringList{"N1"});
        // Only the shown search of that user changed.
        QCOMPARE(Search("ANA", "SETTLE_COMMISSIONS", "n1"), QStringList{"N1"});
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE USE_IN_SEARCH = 'N'")),
                 1);
    }

    // While editing the shown tab stays; Esc gives back the stored ticks, F3 and F9 work as the buttons.
    void cancelRestoresTheStoredTicksAndFreesTheTabs() {
        TConfigSearchsView* view = Open();
        QTreeWidget* tree = Tree("SettlementCommissions");
        QCOMPARE(view->GroupControls[1]->currentWidget(), Page("SettlementCommissions"));
        view->ShowTab(11);
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->TabControl->tabBar()->isEnabled());
        QVERIFY(!view->GroupControls[1]->tabBar()->isEnabled());
        tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Names(tree), (QStringList{"CD_ROUTE+", "DS_ROUTE+"}));
        QVERIFY(view->TabControl->tabBar()->isEnabled() && view->GroupControls[1]->tabBar()->isEnabled());
        ClickTab(view->TabControl, view->GroupTabs[0]);
        QCOMPARE(view->TabControl->currentIndex(), 0);

        // In view mode a tick cannot change.
        QVERIFY(!(tree->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));
        view->ShowTab(11);
        QTest::keyClick(view, Qt::Key_F3);
        tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(Search("ANA", "SETTLE_COMMISSIONS", "n1"), QStringList());
    }

    void unbuiltModulesAndTheProfileDisableOrHideTabs() {
        FSetup = SetupFor(QStringLiteral("ANA"), Profile({{"OrdersSls", "Y", "Y"},
                                                          {"SettmntCommissions", "Y", "Y"},
                                                          {"Customers", "Y", "N"},
                                                          {"BudgetsPrs", "N", "Y"}}));
        TConfigSearchsView* view = Open();
        QVERIFY(!view->TabControl->isTabVisible(0)); // no data-sheet tab left
        QVERIFY(view->TabControl->isTabVisible(1));
        QVERIFY(view->TabControl->isTabVisible(2));
        QCOMPARE(view->TabControl->currentIndex(), 1);
        QCOMPARE(view->ShownTab(), 11);
        QTabWidget* sales = view->GroupControls[1];
        QVERIFY(sales->isTabVisible(sales->indexOf(Page("OrdersSales"))));
        QVERIFY(!sales->isTabEnabled(sales->indexOf(Page("OrdersSales")))); // its module is not built
        QCOMPARE(Tree("OrdersSales")->topLevelItemCount(), 0);
        QVERIFY(sales->isTabEnabled(sales->indexOf(Page("SettlementCommissions"))));
        QVERIFY(!sales->isTabVisible(sales->indexOf(Page("InvoicesSales"))));
        QTabWidget* purchases = view->GroupControls[2];
        QVERIFY(purchases->isTabVisible(purchases->indexOf(Page("BudgetsPurchases"))));
        QVERIFY(!purchases->isTabEnabled(purchases->indexOf(Page("BudgetsPurchases")))); // seen, not usable

        // A tab that cannot be edited keeps the screen in view mode.
        view->ShowTab(7);
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
    }

    void cleanupOnlyBesideTheLibraryAskedAndReloaded() {
        QVERIFY(Open()->BtnCleanupInf->isHidden());
        FManager.reset();
        FlushDeletes();

        QTemporaryDir folder;
        QFile library(QDir(folder.path()).filePath(QStringLiteral("libCorvelanDBDD.so")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.close();
        FSetup->SetProgramFile(QDir(folder.path()).filePath(QStringLiteral("Corvelan")));
        FSetup->SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
        FDB->Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_USER = 'ANA' AND "
                                 "CD_FIELD = 'RT.DS_ROUTE'"));
        FManager = std::make_unique<TControllersManager>();
        TConfigSearchsView* view = Open();
        QVERIFY(!view->BtnCleanupInf->isHidden() && view->BtnCleanupInf->isEnabled());
        QCOMPARE(Names(Tree("Customers")), (QStringList{"CD_ROUTE+", "DS_ROUTE-"}));
        QCOMPARE(Search("BEA", "CUSTOMERS", "coast"), QStringList{"N1"}); // BEA's copy

        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnCleanupInf, Qt::LeftButton);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_USER = 'BEA'")), 2);

        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnCleanupInf, Qt::LeftButton);
        QCOMPARE(int(messages->Asked().size()), 2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_USER = 'BEA'")), 0);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE USE_IN_SEARCH = 'N'")),
                 0);
        // The logged user's trees show fresh copies of the defaults at once.
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_USER = 'ANA'")), 4);
        QCOMPARE(Names(Tree("Customers")), (QStringList{"CD_ROUTE+", "DS_ROUTE+"}));
        QCOMPARE(view->StatusText(), QStringLiteral("The default searches have been written again."));
    }

    void textsFollowTheLanguage() {
        TConfigSearchsView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Config Searchs"));
        QCOMPARE(view->TabControl->tabText(1), QStringLiteral("Sales     Docums."));
        QCOMPARE(TabText("BudgetsSales"), QStringLiteral("Budgets (Management)"));
        FSetup->SetLanguage(TLanguageLocation::es_AR);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Configuración de las Búsquedas"));
        QCOMPARE(view->BtnModify->text(), QStringLiteral("Modificar"));
        QCOMPARE(view->BtnCleanupInf->text(), QStringLiteral("Limpia. Inf."));
        QCOMPARE(view->TabControl->tabText(0), QStringLiteral("Tablas de Datos"));
        QCOMPARE(view->TabControl->tabText(2), QStringLiteral("Docums. Compra"));
        QCOMPARE(TabText("BudgetsSales"), QStringLiteral("Pesupuestos (Gestión)"));
        QCOMPARE(TabText("BudgetsPurchases"), QStringLiteral("Presupuestos (Gestión)"));
        QCOMPARE(TabText("Workers"), QStringLiteral("Operarios"));
    }

    void theManagerOpensItOnce() {
        Open();
        const int again = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TConfigSearchsController")), *FSetup, false);
        QCOMPARE(again, 0);
        QCOMPARE(FManager->Count(), 1);
    }

private:
    std::unique_ptr<TSetup> SetupFor(const QString& AUser, TOptionList AOptions) {
        auto setup = std::make_unique<TSetup>();
        setup->SetLanguage(TLanguageLocation::en_GB);
        setup->SetDBController(FDB->NewController());
        setup->DBController()->SetUserLogged(AUser);
        setup->SetUserLogged(ReportStoreFixture::User(AUser, AUser));
        setup->SetProfileOptions(std::move(AOptions));
        return setup;
    }

    struct TRight {
        const char* Option;
        const char* Enabled;
        const char* Visible;
    };
    static TOptionList Profile(std::initializer_list<TRight> ARights) {
        TOptionList options;
        for (const TRight& right : ARights)
            options.push_back(ProfileFixture::Option(right.Option, right.Enabled, right.Visible));
        return options;
    }
    static TOptionList AllTabs() {
        TOptionList options;
        for (const TConfigSearchsTab& tab : ConfigSearchsTabs())
            options.push_back(ProfileFixture::Option(tab.Option, "Y", "Y"));
        return options;
    }

    TConfigSearchsView* Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TConfigSearchsController")), *FSetup, false);
        auto& controller = static_cast<TConfigSearchsController&>(FManager->Controllers(index));
        return controller.ConfigSearchsView();
    }
    TConfigSearchsView* View() const {
        return static_cast<TConfigSearchsController&>(FManager->Controllers(0)).ConfigSearchsView();
    }
    QWidget* Page(const char* AName) const {
        return View()->findChild<QWidget*>(QStringLiteral("TabItem") + QLatin1String(AName));
    }
    QTreeWidget* Tree(const char* AName) const {
        return View()->findChild<QTreeWidget*>(QStringLiteral("TreeView") + QLatin1String(AName));
    }
    QString TabText(const char* AName) const {
        QWidget* page = Page(AName);
        const auto* control = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        return control->tabText(control->indexOf(page));
    }
    QStringList Search(const char* AUser, const char* ASearch, const char* AText) {
        auto connection = FDB->NewController();
        connection->SetUserLogged(QLatin1String(AUser));
        return TRoutesList(*connection, QLatin1String(ASearch)).Search(QLatin1String(AText));
    }

    std::unique_ptr<EnterpriseTables> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ConfigSearchsScreenTest)
#include "ConfigSearchsScreenTest.moc"
