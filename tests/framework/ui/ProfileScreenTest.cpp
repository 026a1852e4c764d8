#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TreeViewHelpers.h"
#include "ExampleScreen.h"
#include "ProfileFixture.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

using namespace ProfileFixture;

// A main window whose menus name their options as the program's menus do.
struct TMenuWindow {
    QMainWindow Window;
    QMenu* Sales = nullptr;
    QMenu* Agents = nullptr;
    QAction* Customers = nullptr;
    QAction* Budgets = nullptr;
    QAction* Invoices = nullptr;
    QAction* Unnamed = nullptr;
    QAction* LowerCase = nullptr;

    TMenuWindow() {
        Sales = Window.menuBar()->addMenu(QStringLiteral("Sales"));
        Sales->setObjectName(QStringLiteral("SubMenuSales"));
        Customers = Action(Sales, "MenuItemCustomers");
        Budgets = Action(Sales, "MenuItemBudgetsSls");
        Invoices = Action(Sales, "MenuItemInvoicesSls");
        Unnamed = Action(Sales, "NoMenuItem");
        LowerCase = Action(Sales, "MenuItemcustomers");
        Agents = Sales->addMenu(QStringLiteral("Agents"));
        Agents->setObjectName(QStringLiteral("SubMenuAgents"));
    }

    static QAction* Action(QMenu* menu, const char* name) {
        QAction* action = menu->addAction(QString::fromLatin1(name));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    }
};

bool Shown(const QAction* action) {
    return action->isVisible();
}

TControllerClass Guarded() {
    return TControllerClass::Named(QStringLiteral("TGuardedCodesController"));
}

TOptionStatusFunc StatusOf(const TOptionList& profile) {
    return [&profile](const QString& name, TMode mode) { return GetOptionStatus(profile, name, mode); };
}

} // namespace

class ProfileScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TControllerClass::Register<TCodesController>(QStringLiteral("TGuardedCodesController"),
                                                     QStringLiteral("Codes"));
        TControllerClass::Register<TCodesController>(QStringLiteral("TFreeCodesController"));
    }

    void theMenuFollowsTheOptionsItNames() {
        TMenuWindow menu;
        menu.Unnamed->setEnabled(false);
        TOptionList profile;
        profile.push_back(Option("Sales", "Y", "Y"));
        profile.back()->Options.push_back(Option("Customers", "Y", "Y", "Sales"));
        profile.back()->Options.push_back(Option("BudgetsSls", "N", "Y", "Sales"));
        profile.back()->Options.push_back(Option("InvoicesSls", "Y", "N", "Sales"));
        profile.back()->Options.push_back(Option("Agents", "N", "N", "Sales"));
        profile.back()->Options.push_back(Option("Unnamed", "Y", "Y", "Sales"));

        ApplyProfileToMenu(profile, menu.Window);

        QVERIFY(menu.Sales->menuAction()->isEnabled() && Shown(menu.Sales->menuAction()));
        QVERIFY(menu.Customers->isEnabled() && Shown(menu.Customers));
        QVERIFY(!menu.Budgets->isEnabled() && Shown(menu.Budgets));
        QVERIFY(!menu.Invoices->isEnabled() && !Shown(menu.Invoices));
        QVERIFY(!menu.Agents->menuAction()->isEnabled() && !Shown(menu.Agents->menuAction()));
        // Names of no option, and options written in another case, change nothing.
        QVERIFY(!menu.Unnamed->isEnabled() && Shown(menu.Unnamed));
        QVERIFY(menu.LowerCase->isEnabled() && Shown(menu.LowerCase));
    }

    void aProfileWithoutOptionsKeepsTheMenuButHidesControls() {
        TMenuWindow menu;
        menu.Budgets->setEnabled(false);
        ApplyProfileToMenu(TOptionList{}, menu.Window);
        QVERIFY(menu.Customers->isEnabled() && Shown(menu.Customers));
        QVERIFY(!menu.Budgets->isEnabled() && Shown(menu.Budgets));

        QWidget form;
        auto* design = new QPushButton(QStringLiteral("Design"), &form);
        form.show();
        ApplyProfileToComponent(TOptionList{}, design, QStringLiteral("AllowReportDesign"));
        QVERIFY(!design->isEnabled());
        QVERIFY(!design->isVisible());
    }

    void aControlFollowsItsOption() {
        struct TCase {
            const char* Enabled;
            const char* Visible;
            bool IsEnabled;
            bool IsVisible;
        };
        const TCase cases[] = {{"Y", "Y", true, true},
                               {"N", "Y", false, true},
                               {"N", "N", false, false},
                               {"Y", "N", false, false}};
        for (const TCase& c : cases) {
            QWidget form;
            auto* design = new QPushButton(QStringLiteral("Design"), &form);
            design->setEnabled(!c.IsEnabled);
            design->setVisible(!c.IsVisible);
            form.show();
            TOptionList profile;
            profile.push_back(Option("AllowReportDesign", c.Enabled, c.Visible));
            ApplyProfileToComponent(profile, design, QStringLiteral("AllowReportDesign"));
            QCOMPARE(design->isEnabled(), c.IsEnabled);
            QCOMPARE(design->isVisible(), c.IsVisible);
        }
    }

    void aScreenWithoutTheRightIsRefused() {
        TSetup setup;
        TControllersManager manager;
        TTestMessages messages;
        TOptionList profile;
        manager.SetOptionStatus(StatusOf(profile));

        QVERIFY_THROWS_EXCEPTION(ESilentAbort, manager.Instantiate(Guarded(), setup, false));
        QCOMPARE(manager.Count(), 0);
        QCOMPARE(messages->Asked().size(), size_t{1});
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("Your profile does not allow you to open this screen."));

        profile.push_back(Option("Codes", "N", "Y"));
        setup.SetLanguage(TLanguageLocation::es_ES);
        QVERIFY_THROWS_EXCEPTION(ESilentAbort, manager.Instantiate(Guarded(), setup, true));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Su perfil no le permite abrir esta pantalla."));

        // A screen that names no option opens whatever the profile holds.
        QCOMPARE(manager.Instantiate(TControllerClass::Named(QStringLiteral("TFreeCodesController")), setup,
                                     false),
                 0);
        profile.back()->Edit();
        profile.back()->FIS_ENABLED->SetAsString(QStringLiteral("Y"));
        profile.back()->Post();
        QCOMPARE(manager.Instantiate(Guarded(), setup, false), 1);
        QCOMPARE(manager.Count(), 2);
        QCOMPARE(messages->Asked().size(), size_t{2});
    }

    void withoutRightsInstalledEveryScreenOpens() {
        TSetup setup;
        TControllersManager manager;
        QCOMPARE(manager.OptionStatus(QStringLiteral("Codes"), TMode::fmEdit), TMode::fmEdit);
        QCOMPARE(manager.Instantiate(Guarded(), setup, false), 0);
    }

    void treeNavigationMovesTheSelectionAmongSiblings() {
        QTreeWidget tree;
        QVERIFY(TTreeViewHelper::IsEmpty(tree));
        QVERIFY(!TTreeViewHelper::GoFirstItem(tree));
        QCOMPARE(TTreeViewItemHelper::Next(nullptr), nullptr);

        auto* sales = new QTreeWidgetItem(&tree, {QStringLiteral("Sales")});
        auto* customers = new QTreeWidgetItem(sales, {QStringLiteral("Customers")});
        auto* agents = new QTreeWidgetItem(sales, {QStringLiteral("Agents")});
        auto* tools = new QTreeWidgetItem(&tree, {QStringLiteral("Tools")});
        QVERIFY(!TTreeViewHelper::IsEmpty(tree));
        QVERIFY(TTreeViewHelper::GoFirstItem(tree));
        QCOMPARE(tree.currentItem(), sales);

        QCOMPARE(TTreeViewItemHelper::Next(sales), tools);
        QCOMPARE(tree.currentItem(), tools);
        QVERIFY(tools->isSelected() && !sales->isSelected());
        QCOMPARE(TTreeViewItemHelper::Next(tools), nullptr);

        tree.setCurrentItem(customers);
        QCOMPARE(TTreeViewItemHelper::Next(customers), agents);
        QVERIFY(agents->isSelected() && !customers->isSelected());
        QCOMPARE(TTreeViewItemHelper::Next(agents), nullptr);
        QCOMPARE(tree.currentItem(), agents);
    }
};

QTEST_MAIN(ProfileScreenTest)
#include "ProfileScreenTest.moc"
