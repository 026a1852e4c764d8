// The manufacturing-order screen reached as a user reaches it: the main window's
// Manufacturing menu and the graphic menu's button, for a profile holding the option.
#include "ControllerBudgetsSls.h"
#include "ControllerMenuGraphicInv.h"
#include "ControllerOrdersMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "MainMenus.h"
#include "MastersScreens.h"
#include "ModelToolsSearchs.h"
#include "OrderScreens.h"
#include "OrdersMnfDatabase.h"
#include "ProfileFixture.h"
#include "TestServices.h"
#include "ViewCustomDocuments.h"
#include "ViewMenuGraphicInv.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class OrdersMnfMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterOrderScreens();
        TControllerClass::Register<TMenuGraphicInvController>(QStringLiteral("TMenuGraphicInvController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<OrdersMnfDatabase>();
        TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FSetup->SetApplication(QStringLiteral("INVOICING"));
        TOptionList profile;
        for (const char* option : {"MenuManufacturing", "OrdersMnf"})
            profile.push_back(ProfileFixture::Option(option, "Y", "Y"));
        FSetup->SetProfileOptions(std::move(profile));
        FManager = std::make_unique<TControllersManager>();
        FManager->SetOptionStatus([this](const QString& AOption, TMode ADefault) {
            return GetOptionStatus(FSetup->ProfileOptions(), AOption, ADefault);
        });
        FWindow = std::make_unique<QMainWindow>();
    }

    void cleanup() {
        FMenus.reset();
        FManager.reset();
        FWindow.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // Manufacturing, then its item, clicked in the main window's menu bar.
    void theMenuItemOpensTheOrderScreen() {
        FMenus = std::make_unique<TMainMenus>(*FWindow, *FSetup, *FManager, TMainMenuHooks{});
        FMenus->ConfigureMenus();
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        QAction* header = FMenus->Item(QStringLiteral("MenuItemMenuManufacturing"));
        QAction* item = FMenus->Item(QStringLiteral("MenuItemOrdersMnf"));
        QVERIFY(header && header->menu() && item);
        QVERIFY(item->isVisible() && item->isEnabled());
        QCOMPARE(item->text().remove(u'&'), QStringLiteral("Orders Manufacturing"));

        QMenuBar* bar = FWindow->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(header).center());
        QMenu* menu = header->menu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());

        QTRY_COMPARE(FManager->Count(), 1);
        auto* orders = dynamic_cast<TOrdersMnfController*>(&FManager->Controllers(0));
        QVERIFY(orders);
        QVERIFY(orders->DocumentView() && orders->DocumentView()->isVisible());
        QCOMPARE(orders->DocumentView()->Mode(), TMode::fmView);
        orders->DocumentView()->close();
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    // The graphic menu's button of the orders opens the same screen.
    void theGraphicMenuButtonOpensTheOrderScreen() {
        LaunchGraphicMenu(*FManager, *FSetup, FWindow.get());
        QCOMPARE(FManager->Count(), 1);
        auto& launcher = static_cast<TMenuGraphicInvController&>(FManager->Controllers(0));
        QToolButton* button = launcher.InvView()->Button(QStringLiteral("BtnOrdersMnf"));
        QVERIFY(button);
        QVERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(FManager->Count(), 2);
        auto* orders = dynamic_cast<TOrdersMnfController*>(&FManager->Controllers(1));
        QVERIFY(orders);
        QVERIFY(orders->DocumentView()->isVisible());
        orders->DocumentView()->close();
    }

private:
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OrdersMnfDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    std::unique_ptr<QMainWindow> FWindow;
    std::unique_ptr<TMainMenus> FMenus;
};

QTEST_MAIN(OrdersMnfMenusTest)
#include "OrdersMnfMenusTest.moc"
