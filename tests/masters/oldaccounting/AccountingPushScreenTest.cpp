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
#include "ViewOldAccConnection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The accounting push of the customer screen: the shown values of the customer being
// modified, refused for a new customer or a changed code, failures to the issue report;
// and the accounting connection screen.
class AccountingPushScreenTest : public QObject {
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
        FDB->AddCustomer(QStringLiteral("K7"),
                         {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Stored name")}});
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

    void thePushTakesTheShownValuesAndTheStoredRowKeepsItsOwn() {
        TCustomersView* view = Modify();
        QVERIFY(view->BtnSincroWithAccounting->isEnabled());
        QCOMPARE(view->BtnSincroWithAccounting->toolTip(), QStringLiteral("Synchronize with accounting"));
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Shown name"));
        view->Edits[QStringLiteral("PHONE_2")]->setText(QStringLiteral("555 0102"));
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QCOMPARE(FReports, QStringList());
        QCOMPARE(FDB->SubAccount(QStringLiteral("4310K7"), QStringLiteral("DESCRIPCION")),
                 QStringLiteral("Shown name"));
        QCOMPARE(FDB->SubAccount(QStringLiteral("4310K7"), QStringLiteral("FAX")),
                 QStringLiteral("555 0102"));
        QCOMPARE(view->Edits[QStringLiteral("ACCOUNTING")]->text(), QStringLiteral("4310K7"));
        QCOMPARE(view->Edits[QStringLiteral("DS_CUSTOMER")]->text(), QStringLiteral("Shown name"));
        QCOMPARE(view->StatusText(), QStringLiteral("Subaccount 4310K7 updated in accounting."));

        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Stored(QStringLiteral("DS_CUSTOMER")), QStringLiteral("Stored name"));
        QCOMPARE(Stored(QStringLiteral("PHONE_2")), QString());
        QCOMPARE(Stored(QStringLiteral("ACCOUNTING")), QStringLiteral("4310K7"));
        QCOMPARE(view->Edits[QStringLiteral("ACCOUNTING")]->text(), QStringLiteral("4310K7"));
        QCOMPARE(view->Edits[QStringLiteral("DS_CUSTOMER")]->text(), QStringLiteral("Stored name"));
        QVERIFY(!view->BtnSincroWithAccounting->isEnabled());

        // Pushed again and accepted: the same subaccount, the accepted values stored.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Accepted name"));
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->SubAccountCount(), 1);
        QCOMPARE(FDB->SubAccount(QStringLiteral("4310K7"), QStringLiteral("DESCRIPCION")),
                 QStringLiteral("Accepted name"));
        QCOMPARE(Stored(QStringLiteral("DS_CUSTOMER")), QStringLiteral("Accepted name"));
        QCOMPARE(Stored(QStringLiteral("ACCOUNTING")), QStringLiteral("4310K7"));
        QCOMPARE(FReports, QStringList());
    }

    void aNewCustomerOrAChangedCodeIsNotPushed() {
        TCustomersView* view = Modify();
        view->Edits[QStringLiteral("CD_CUSTOMER")]->setText(QStringLiteral("K8"));
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral(
                     "The code has been changed: accept or cancel the changes before the accounting push."));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        view->Edits[QStringLiteral("CD_CUSTOMER")]->setText(QStringLiteral("K9"));
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Save the new record before the accounting push."));
        QVERIFY(view->Edits[QStringLiteral("ACCOUNTING")]->text().isEmpty());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        QCOMPARE(FReports, QStringList());
        QCOMPARE(FDB->SubAccountCount(), 0);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE ACCOUNTING IS NOT NULL")),
                 0);
    }

    void anUnreachableAccountingDatabaseReachesTheIssueReport() {
        FDB->SetLink({{QStringLiteral("DATA_FOLDER"), FDB->AccountingFolder() + QStringLiteral("/gone")}});
        TCustomersView* view = Modify();
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QCOMPARE(FReports.size(), 1);
        QVERIFY2(FReports.first().startsWith(QStringLiteral("The accounting database ")),
                 qPrintable(FReports.first()));
        QVERIFY(view->Edits[QStringLiteral("ACCOUNTING")]->text().isEmpty());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Stored(QStringLiteral("ACCOUNTING")), QString());
    }

    // The accounting connection screen: Modify, Accept and Cancel on the settings row, the
    // INI row that can be emptied, and the buttons that push every customer.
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
        for (const char* code : {"K1", "K2"})
            FDB->AddCustomer(QLatin1String(code),
                             {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Customer")}});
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

    TCustomersView* Modify() {
        auto& customers = static_cast<TCustomersController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TCustomersController")));
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        return view;
    }

    QString Stored(const QString& AColumn) {
        return FDB->Stored(QStringLiteral("SELECT %1 FROM CUSTOMERS WHERE CD_CUSTOMER = 'K7'").arg(AColumn));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<AccountingDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QStringList FReports;
};

QTEST_MAIN(AccountingPushScreenTest)
#include "AccountingPushScreenTest.moc"
