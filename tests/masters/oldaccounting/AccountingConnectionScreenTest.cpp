#include "AccountingDatabase.h"
#include "ControllerCustomers.h"
#include "ControllerOldAccConnectionScreen.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "DB_Invoicing_Create.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "ORMParameters.h"
#include "TestServices.h"
#include "ViewCustomers.h"
#include "ViewOldAccConnection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The accounting connection screen: Modify, Accept and Cancel on the settings row, the
// INI row that can be emptied, and the buttons that push every customer.
class AccountingConnectionScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<AccountingDatabase>();
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &FDB->DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        for (const char* code : {"K1", "K2", "K3"})
            FDB->AddCustomer(QLatin1String(code),
                             {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Customer")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_US);
        FManager = std::make_unique<TControllersManager>();
        AppConfig = std::make_unique<TConfiguration>(*FSetup);
        auto parameters = std::make_unique<TParametersOrm>(TDisplayFormats());
        parameters->New();
        parameters->Field(QStringLiteral("PREFIX_CUSTOMER_ACCOUNT")).SetAsString(QStringLiteral("4310"));
        AppConfig->AssignExternalParameters(std::move(parameters));
        FReports.clear();
        TExceptionGuard::SetHandler([this](const TFailureReport& AReport) { FReports << AReport.Message; });
    }

    void cleanup() {
        TExceptionGuard::SetHandler({});
        FManager.reset();
        FlushDeletes();
        AppConfig.reset();
        FSetup.reset();
        FDB.reset();
    }

    void modifyCancelAndAcceptTheSettingsRow() {
        TTestClock clock;
        TOldAccConnectionView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Configuración Conexión a la Contabilidad (Antigua)"));
        QCOMPARE(view->ComboBoxesACC_DB_NAME[0]->currentText(), AccountingDatabase::AccountingFile);
        QVERIFY(!view->EditSERVERNAME->isEnabled() || view->EditSERVERNAME->isReadOnly());

        // Esc while viewing does nothing.
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        // F3 while editing does nothing.
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditSERVERNAME->setFocus();
        view->EditSERVERNAME->selectAll();
        QTest::keyClicks(view->EditSERVERNAME, QStringLiteral("accounting-host"));
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->EditSERVERNAME->text(), QString());
        QCOMPARE(Setting(QStringLiteral("SERVERNAME")), QString());

        // A typed path is stored as the file name the connection opens.
        QTest::keyClick(view, Qt::Key_F3);
        view->EditSERVERNAME->setText(QStringLiteral("accounting-host"));
        view->ComboBoxesACC_DB_NAME[1]->setEditText(QStringLiteral("/elsewhere/CONTA02.FDB"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Setting(QStringLiteral("SERVERNAME")), QStringLiteral("accounting-host"));
        QCOMPARE(Setting(QStringLiteral("ACCT_DB_1_NAME")), QStringLiteral("CONTA02.FDB"));
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DTT_UPDATE FROM CONNECT_OLD_ACCOUNTING")),
                 FDB->Stored(QStringLiteral("SELECT CAST(:t AS TIMESTAMP) FROM RDB$DATABASE"),
                             {{QStringLiteral("t"), TClock::Current().Now()}}));

        // ".." names no file: refused, still editing.
        QTest::keyClick(view, Qt::Key_F3);
        view->ComboBoxesACC_DB_NAME[2]->setEditText(QStringLiteral(".."));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Setting(QStringLiteral("ACCT_DB_2_NAME")), QString());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(FReports, QStringList());
    }

    void aRowNamingAnIniFileOpensAndModifyEmptiesIt() {
        FDB->SetLink({{QStringLiteral("INI_ADDRESS"), QStringLiteral("/home/user/Corvelan.INI")}});
        TOldAccConnectionView* view = Open();
        QCOMPARE(view->EditINI_ADDRESS->text(), QStringLiteral("/home/user/Corvelan.INI"));
        QTest::keyClick(view, Qt::Key_F3);
        view->EditINI_ADDRESS->clear();
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Setting(QStringLiteral("INI_ADDRESS")), QString());
        QCOMPARE(FReports, QStringList());
    }

    void modifyWithoutTheRowSaysTheTableIsEmpty() {
        FDB->RemoveLink();
        TOldAccConnectionView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
        QTest::mouseClick(view->BtnsSyncronizeCustomers[0], Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Imposible obtener la conexión a la base de datos de contabilidad"));
    }

    // Any button needs its own database reachable; the customers go into DB 0.
    void theSyncPushesEveryCustomerIntoTheFirstDatabase() {
        FDB->SetLink({{QStringLiteral("ACCT_DB_2_NAME"), QStringLiteral("MISSING.FDB")},
                      {QStringLiteral("ACCT_DB_1_NAME"), AccountingDatabase::AccountingFile}});
        TOldAccConnectionView* view = Open();
        QTest::mouseClick(view->BtnsSyncronizeCustomers[2], Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Imposible obtener la conexión a la base de datos de contabilidad"));
        QCOMPARE(FDB->SubAccountCount(), 0);

        QTest::mouseClick(view->BtnsSyncronizeCustomers[1], Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Finalized the Syncronization of Customers"));
        QCOMPARE(FDB->SubAccountCount(), 3);
        QCOMPARE(FDB->Count(QStringLiteral(
                     "SELECT COUNT(*) FROM CUSTOMERS WHERE ACCOUNTING = '4310' || CD_CUSTOMER")),
                 3);
        QVERIFY(view->ProgressBar->isHidden());
        QCOMPARE(FReports, QStringList());

        // The customer screen's push after the sync finds the same subaccount.
        auto& customers = static_cast<TCustomersController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TCustomersController")));
        customers.SyncronizeWithAccounting(*customers.GetCustomer(QStringLiteral("K2")));
        QCOMPARE(FDB->SubAccountCount(), 3);
        QCOMPARE(FReports, QStringList());
    }

private:
    TOldAccConnectionView* Open() {
        auto& screen = static_cast<TOldAccConnectionScreenController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TOldAccConnectionController")));
        return screen.OldAccConnectionView();
    }

    QString Setting(const QString& AColumn) {
        return FDB->Stored(
            QStringLiteral("SELECT %1 FROM CONNECT_OLD_ACCOUNTING WHERE CD_CONTROL = 1").arg(AColumn));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<AccountingDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QStringList FReports;
};

QTEST_MAIN(AccountingConnectionScreenTest)
#include "AccountingConnectionScreenTest.moc"
