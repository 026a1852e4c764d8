#include "ControllerAboutInvoicing.h"
#include "ControllerInformation.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "MainMenus.h"
#include "ShellScreenSupport.h"
#include "TestServices.h"
#include "ViewAboutInvoicing.h"
#include "ViewInformation.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

class AboutInformationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FDatabase = PrepareShellScreens(); }

    void init() {
        FSetup = WorkingSetup(*FDatabase, {});
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
    }

    void informationShowsTheRunningInstallation() {
        TInformationView* view = OpenInformation();
        QCOMPARE(view->windowTitle(), QStringLiteral("Information about Installation"));
        QCOMPARE(view->LabelCD_PRODUCT->text(), QStringLiteral("Corvelan   -   BRENOLIT"));
        QCOMPARE(view->LabelCUR_VERSION->text(), QStringLiteral("01.00"));
        QCOMPARE(view->LabelDB_TYPE->text(), QStringLiteral("Firebird   -   FBEmbedded"));
        QCOMPARE(view->LabelCD_ENTERPRISE->text(), QStringLiteral("ENT_01"));
        QCOMPARE(view->LabelUSER_LOGGED->text(), QStringLiteral("USER --> Basic User for Enterprises"));
        QCOMPARE(view->LabelCD_PROFILE->text(), QStringLiteral("TEST"));
    }

    void userWithoutDescriptionShowsTheArrowAlone() {
        FSetup->UserLogged()->Edit();
        FSetup->UserLogged()->FDS_USER->SetAsString(QString());
        FSetup->UserLogged()->Post();
        QCOMPARE(OpenInformation()->LabelUSER_LOGGED->text(), QStringLiteral("USER --> "));
    }

    void databaseRowNamesEngineAndKind_data() {
        QTest::addColumn<TDBType>("type");
        QTest::addColumn<TDBSubtype>("subtype");
        QTest::addColumn<QString>("text");
        QTest::newRow("embedded") << TDBType::dbtFirebird << TDBSubtype::dbstFBEmbedded
                                  << "Firebird   -   FBEmbedded";
        QTest::newRow("server") << TDBType::dbtFirebird << TDBSubtype::dbstFBServer
                                << "Firebird   -   FBServer";
        QTest::newRow("sql server") << TDBType::dbtMSSQL << TDBSubtype::dbstNone << "MSSQL   -   None";
    }

    void databaseRowNamesEngineAndKind() {
        QFETCH(TDBType, type);
        QFETCH(TDBSubtype, subtype);
        QFETCH(QString, text);
        QCOMPARE(TInformationController::DatabaseText(type, subtype), text);
    }

    void languageChangeRelabelsButKeepsTheValues() {
        TInformationView* view = OpenInformation();
        FSetup->SetCD_ENTERPRISE(QStringLiteral("ENT_02"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Información de la Instalación"));
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Aceptar"));
        QCOMPARE(view->LabelCurrentEnterprise->text(), QStringLiteral("Empresa Activa"));
        QCOMPARE(view->LabelUserProfile->text(), QStringLiteral("Perfil Usuario"));
        QCOMPARE(view->LabelCD_ENTERPRISE->text(), QStringLiteral("ENT_01"));
    }

    void acceptClosesAndHelpOpensThePage() {
        TTestXPlatform desktop;
        TInformationView* view = OpenInformation();
        QTest::mouseClick(view->ImageHelp, Qt::LeftButton);
        QCOMPARE(desktop->Opened, QStringList{"https://help.corvelan.com/help_en/information.html"});
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    void aboutShowsTextsAndLinks_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("help");
        QTest::newRow("english") << "en_GB"
                                 << "About..."
                                 << "Close"
                                 << "Support"
                                 << "help_en/about.html";
        QTest::newRow("spanish") << "es_ES"
                                 << "Acerca de..."
                                 << "Cerrar"
                                 << "Soporte"
                                 << "help_es/about.html";
    }

    void aboutShowsTextsAndLinks() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, close);
        QFETCH(QString, support);
        QFETCH(QString, help);
        TTestXPlatform desktop;
        FSetup->SetLanguage(*LanguageLocationFromText(language));
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TAboutInvoicingController")), *FSetup,
                              false);
        TAboutInvoicingView* view =
            static_cast<TAboutInvoicingController&>(FManager->Controllers(0)).AboutView();
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->BtnClose->text(), close);
        QCOMPARE(view->LabelSupport->text(), support);
        QCOMPARE(view->LabelTitle->text(), QStringLiteral("Manufacturing Software"));
        QCOMPARE(view->size(), QSize(402, 429));
        QTest::mouseClick(view->LabelWeb, Qt::LeftButton);
        QTest::mouseClick(view->LabelSupport, Qt::LeftButton);
        QTest::mouseClick(view->ImageHelp, Qt::LeftButton);
        const QString root = QStringLiteral("https://help.corvelan.com/");
        QCOMPARE(desktop->Opened, (QStringList{root, root + "support", root + help}));
        QTest::mouseClick(view->BtnClose, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    void escAndEnterCloseBothWindows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        for (const char* screen : {"TAboutInvoicingController", "TInformationController"}) {
            QTest::addRow("%s Esc", screen) << screen << int(Qt::Key_Escape);
            QTest::addRow("%s Enter", screen) << screen << int(Qt::Key_Return);
            QTest::addRow("%s keypad Enter", screen) << screen << int(Qt::Key_Enter);
        }
    }

    // Whichever control has the focus.
    void escAndEnterCloseBothWindows() {
        QFETCH(QString, screen);
        QFETCH(int, key);
        FManager->Instantiate(TControllerClass::Named(screen), *FSetup, false);
        QWidget* view = static_cast<TViewController&>(FManager->Controllers(0)).View();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QWidget* help = view->findChild<QWidget*>(QStringLiteral("ImageHelp"));
        help->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    void emblemTurnsRedUnderTheMouse() {
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TAboutInvoicingController")), *FSetup,
                              false);
        TAboutEmblem* emblem =
            static_cast<TAboutInvoicingController&>(FManager->Controllers(0)).AboutView()->Emblem;
        QVERIFY(emblem->Rotation()->state() == QAbstractAnimation::Running);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(emblem, &enter);
        QVERIFY(emblem->Hovered());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(emblem, &leave);
        QVERIFY(!emblem->Hovered());
    }

private:
    TInformationView* OpenInformation() {
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TInformationController")), *FSetup,
                              false);
        return static_cast<TInformationController&>(FManager->Controllers(0)).InformationView();
    }

    std::unique_ptr<TShellDatabase> FDatabase;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(AboutInformationTest)
#include "AboutInformationTest.moc"
