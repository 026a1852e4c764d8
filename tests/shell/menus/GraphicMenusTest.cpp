#include "ControllerMenuGraphicAdmin.h"
#include "ControllerMenuGraphicInv.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "MainMenus.h"
#include "ShellScreenSupport.h"
#include "TestServices.h"
#include "ViewMenuGraphicAdmin.h"
#include "ViewMenuGraphicInv.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

class GraphicMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        FDatabase = PrepareShellScreens();
        for (const char* screen : {"TCustomersController", "TIssuingDlnSlsController", "TProfilesController"})
            RegisterStubScreen(QString::fromLatin1(screen));
    }

    void init() {
        FMainWindow = std::make_unique<QWidget>();
        FMainWindow->resize(400, 64);
        FMainWindow->show();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FMainWindow.reset();
    }

    void salesHeadingHidesWithOnlyTheIssuingButtons() {
        TMenuGraphicInvView* view =
            OpenWorking(ProfileOf({{"IssuingDlnSls", "Y", "Y"}, {"IssuingInvSls", "Y", "Y"}}));
        QVERIFY(!view->Heading("LabelSales")->isVisible());
        QVERIFY(view->Button("BtnIssuingDlnSls")->isVisible());
        QVERIFY(view->Button("BtnIssuingInvSls")->isVisible());
        QVERIFY(!view->Button("BtnCustomers")->isVisible());
        QVERIFY(!view->Heading("LabelPurchases")->isVisible());
    }

    void buttonsFollowTheirOptions_data() {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("clickable");
        QTest::newRow("enabled and visible") << "Y"
                                             << "Y" << true << true;
        QTest::newRow("greyed") << "N"
                                << "Y" << true << false;
        QTest::newRow("invisible") << "Y"
                                   << "N" << false << false;
        QTest::newRow("missing") << ""
                                 << "" << false << false;
    }

    void buttonsFollowTheirOptions() {
        QFETCH(QString, enabled);
        QFETCH(QString, visible);
        QFETCH(bool, shown);
        QFETCH(bool, clickable);
        const QByteArray enabledFlag = enabled.toLatin1();
        const QByteArray visibleFlag = visible.toLatin1();
        TOptionList options = enabled.isEmpty()
                                  ? TOptionList()
                                  : ProfileOf({{"Customers", enabledFlag.data(), visibleFlag.data()}});
        TMenuGraphicInvView* view = OpenWorking(std::move(options));
        QToolButton* customers = view->Button("BtnCustomers");
        QCOMPARE(customers->isVisible(), shown);
        QCOMPARE(customers->isEnabled(), clickable);
        QCOMPARE(view->Heading("LabelSales")->isVisible(), shown);
        QTest::mouseClick(customers, Qt::LeftButton);
        QCOMPARE(FManager->Count(), clickable ? 2 : 1);
    }

    void shiftOpensASecondInstance() {
        TMenuGraphicInvView* view = OpenWorking(ProfileOf({{"Customers", "Y", "Y"}}));
        QToolButton* customers = view->Button("BtnCustomers");
        QTest::mouseClick(customers, Qt::LeftButton);
        QTest::mouseClick(customers, Qt::LeftButton);
        QCOMPARE(FManager->Count(), 2);
        QTest::mouseClick(customers, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(FManager->Count(), 3);
    }

    void buttonWithoutScreenIsDisabled() {
        TMenuGraphicInvView* view =
            OpenWorking(ProfileOf({{"Shipments", "Y", "Y"}, {"WHEntries", "Y", "Y"}}));
        QToolButton* shipments = view->Button("BtnShipments");
        QVERIFY(shipments->isVisible());
        // Enabled exactly when its screen is registered.
        QCOMPARE(shipments->isEnabled(),
                 TControllerClass::IsRegistered(QStringLiteral("TShipmentsController")));
        // The warehouse movements have no screen of their own: shown as the option says, and greyed.
        QToolButton* entries = view->Button("BtnWHEntries");
        QVERIFY(entries->isVisible() && !entries->isEnabled());
        QTest::mouseClick(entries, Qt::LeftButton);
        QCOMPARE(FManager->Count(), 1);
    }

    void helpOpensTheMenuPage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("english") << "en_GB"
                                 << "help_en/menu_graphic_invoicing.html";
        QTest::newRow("spanish") << "es_AR"
                                 << "help_es/menu_graphic_invoicing.html";
    }

    void helpOpensTheMenuPage() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        TTestXPlatform desktop;
        FSetup = WorkingSetup(*FDatabase, {});
        FSetup->SetLanguage(*LanguageLocationFromText(language));
        TMenuGraphicInvView* view = OpenWorking();
        QTest::keyClick(view, Qt::Key_F1);
        QTest::mouseClick(view->ImageHelp, Qt::LeftButton);
        QCOMPARE(desktop->Opened, QStringList(2, QStringLiteral("https://help.corvelan.com/") + page));
    }

    void languageChangeRelabelsTheOpenMenu() {
        TMenuGraphicInvView* view = OpenWorking(ProfileOf({{"Customers", "Y", "Y"}}));
        QCOMPARE(view->Heading("LabelSales")->text(), QStringLiteral("S A L E S"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->Heading("LabelSales")->text(), QStringLiteral("V E N T A S"));
        QCOMPARE(view->Button("BtnCustomers")->text(), QStringLiteral("Clientes"));
        QCOMPARE(view->Button("BtnOrdersPrs")->text(), QStringLiteral("Pedidos"));
    }

    void menuReturnsBelowTheMainWindowWithItsSavedSize() {
        TMenuGraphicInvView* view = OpenWorking(TOptionList());
        QCOMPARE(view->pos(), QPoint(0, 66));
        view->resize(700, 500);
        view->move(300, 300);
        view->close();
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);

        view = OpenWorking();
        QCOMPARE(view->size(), QSize(700, 500));
        QCOMPARE(view->pos(), QPoint(0, 66));
    }

    void exitClosesTheMainWindow() {
        TMenuGraphicInvView* view = OpenWorking(TOptionList());
        QTest::mouseClick(view->BtnExitApplication, Qt::LeftButton);
        QVERIFY(!FMainWindow->isVisible());
    }

    void launcherOpensTheMenuOfTheApplication_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("menu");
        QTest::newRow("working") << "INVOICING"
                                 << "TMenuGraphicInvController";
        QTest::newRow("administration") << "ADMINISTRATION"
                                        << "TMenuGraphicAdminController";
        QTest::newRow("other") << "STUB"
                               << "";
    }

    void launcherOpensTheMenuOfTheApplication() {
        QFETCH(QString, application);
        QFETCH(QString, menu);
        FSetup = WorkingSetup(*FDatabase, {});
        FSetup->SetApplication(application);
        FManager = std::make_unique<TControllersManager>();
        LaunchGraphicMenu(*FManager, *FSetup, FMainWindow.get());
        LaunchGraphicMenu(*FManager, *FSetup, FMainWindow.get());
        QCOMPARE(FManager->Count(), menu.isEmpty() ? 0 : 1);
        if (!menu.isEmpty()) QCOMPARE(FManager->Controllers(0).ClassName(), menu);
    }

    void administrationMenu() {
        TTestXPlatform desktop;
        FSetup = WorkingSetup(*FDatabase, {});
        FSetup->SetApplication(QStringLiteral("ADMINISTRATION"));
        FManager = std::make_unique<TControllersManager>();
        LaunchGraphicMenu(*FManager, *FSetup, FMainWindow.get());
        auto* view = static_cast<TMenuGraphicAdminController&>(FManager->Controllers(0)).AdminView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Corvelan Administration"));
        QCOMPARE(view->ExpanderConfiguration->title(),
                 QStringLiteral("C O R V E L A N     C O N F I G U R A T I O N"));
        QCOMPARE(view->size(), QSize(600, 210));
        QCOMPARE(view->pos(), QPoint(0, 66));
        QToolButton* enterprises = view->Button(QStringLiteral("BtnEnterprises"));
        QVERIFY(!enterprises->isVisible() && !enterprises->isEnabled());
        QVERIFY(view->Button(QStringLiteral("BtnUsers"))->isEnabled());

        QTest::mouseClick(view->Button(QStringLiteral("BtnProfiles")), Qt::LeftButton);
        QCOMPARE(FManager->Count(), 2);
        QCOMPARE(FManager->Controllers(1).ClassName(), QStringLiteral("TProfilesController"));
        QTest::mouseClick(view->Button(QStringLiteral("BtnHelp")), Qt::LeftButton);
        QTest::mouseClick(view->Button(QStringLiteral("BtnNews")), Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_F1);
        const QString root = QStringLiteral("https://help.corvelan.com/");
        QCOMPARE(desktop->Opened, (QStringList{root + "help_en/about.html", root + "help_en/news.html",
                                               root + "help_en/administration.html"}));
    }

private:
    TMenuGraphicInvView* OpenWorking(TOptionList AOptions) {
        FSetup = WorkingSetup(*FDatabase, std::move(AOptions));
        return OpenWorking();
    }

    // Opens the working menu for the settings object in place, as the main window does.
    TMenuGraphicInvView* OpenWorking() {
        if (!FManager) FManager = std::make_unique<TControllersManager>();
        LaunchGraphicMenu(*FManager, *FSetup, FMainWindow.get());
        auto& menu = static_cast<TMenuGraphicInvController&>(FManager->Controllers(0));
        return menu.InvView();
    }

    std::unique_ptr<TShellDatabase> FDatabase;
    std::unique_ptr<QWidget> FMainWindow;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(GraphicMenusTest)
#include "GraphicMenusTest.moc"
