#include "ControllerAgents.h"
#include "ControllerCustomers.h"
#include "ControllerPriceSchema.h"
#include "ControllerReporting.h"
#include "ControllerTaxes.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create.h"
#include "DB_SchemaTables.h"
#include "FirebirdServer.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartiesDatabase.h"
#include "PartyScreens.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "TooltipUnderMouse.h"
#include "ViewPriceSchema.h"
#include "ViewTaxes.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// The card's texts, in their order.
const char* const CardTexts[] = {"CardCD_CUSTOMER",     "CardDS_CUSTOMER", "CardID_FISCAL",   "CardPHONE_1",
                                 "CardEMAIL",           "CardADDR_LINE_1", "CardPOSTAL_CODE", "CardCD_AGENT",
                                 "CardCD_PAYMENT_FORM", "CardCD_SCHEMA",   "CardCD_ZONE",     "CardCD_ROUTE"};

// As many characters as the column holds, as a user types them: words of letters.
QString AsWideAsItsColumn(const char* ATable, const char* AColumn, const QString& AStart) {
    int size = 0;
    for (const TColumnDef& column : EnterpriseTable(QLatin1String(ATable)).Columns)
        if (column.Name == QLatin1String(AColumn)) size = column.Type.Size;
    QString text = AStart;
    for (int word = 0; text.size() < size; ++word)
        text += (word % 3 == 2 ? QStringLiteral(" ") : QString()) + QStringLiteral("Madera");
    return text.left(size);
}

} // namespace

// The customer screen and its lookups, driven by keys, buttons and drops.
class CustomersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The user's document and temporary folders lie below a temporary home.
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<PartiesDatabase>();
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &FDB->DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        for (const char* code : {"C1", "C2", "C3", "C4", "C5"})
            FDB->AddCustomer(QLatin1String(code),
                             {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Name ") + code}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_US);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        ForgetParameters();
        TExceptionGuard::SetHandler({});
        FSetup.reset();
        FDB.reset();
    }

    void newWithAnEmptyCodeIsRefusedOnTheGeneralTab() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QCOMPARE(customers.Rows()->rowCount(), 5);
        QCOMPARE(view->windowTitle(), QStringLiteral("Customers"));
        view->ShowEditPage();
        view->TabData->setCurrentWidget(view->TabEconomic);
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Nobody"));
        QTest::keyClick(view->Edits[QStringLiteral("DS_CUSTOMER")], Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->TabData->currentWidget(), view->TabGeneral);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS")), 5);
        view->close();
    }

    // Tab walks the General tab as it is laid out.
    void tabFollowsTheGeneralTabFromTheCode() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->show();
        QVERIFY(QTest::qWaitForWindowActive(view));
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        view->Edits[QStringLiteral("CD_CUSTOMER")]->setFocus();
        QStringList walked;
        for (int presses = 0; presses < 11; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, QStringList({"EditID_FISCAL", "EditHIS_CODE", "EditDS_CUSTOMER", "EditDS_CONTACT",
                                      "EditADDR_LINE_1", "EditADDR_LINE_2", "EditCITY", "EditPROVINCE",
                                      "EditPOSTAL_CODE", "EditCOUNTRY", "CheckBoxACTIVE"}));
        view->close();
    }

    void aSearchMatchingNothingKeepsTheCardAndRefusesModify() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        customers.SelectRow(3);
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(view->TextShownCode->text(), QStringLiteral("C5"));
        QTest::mouseClick(view->BtnPrior, Qt::LeftButton);
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C4"));
        QTest::keyClicks(view->CardList, QStringLiteral("nothing"));
        QCOMPARE(view->EditSearch->text(), QStringLiteral("nothing"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(customers.Rows()->rowCount(), 0);
        QCOMPARE(view->TextShownCode->text(), QStringLiteral("C4"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void newCloneModifyAndDeleteWithTheirChecks() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->Edits[QStringLiteral("CD_CUSTOMER")], QStringLiteral("C9"));
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Nine"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_CUSTOMER")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = 'C9'")),
                 QStringLiteral("Nine"));
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C9"));

        // A clone must get a code of its own.
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->Edits[QStringLiteral("CD_CUSTOMER")]->text().isEmpty());
        QCOMPARE(view->Edits[QStringLiteral("DS_CUSTOMER")]->text(), QStringLiteral("Nine"));
        view->Edits[QStringLiteral("CD_CUSTOMER")]->setText(QStringLiteral("C1"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_CUSTOMER")], Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->Edits[QStringLiteral("CD_CUSTOMER")], Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);

        // Modify with the code unchanged is no duplicate of itself; a referenced code stays fixed.
        FDB->AddSalesQuote(QStringLiteral("C9"));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!view->Edits[QStringLiteral("CD_CUSTOMER")]->isEnabled() ||
                view->Edits[QStringLiteral("CD_CUSTOMER")]->isReadOnly());
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Nine bis"));
        QTest::keyClick(view->Edits[QStringLiteral("DS_CUSTOMER")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = 'C9'")),
                 QStringLiteral("Nine bis"));

        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code C9 exists in the table BUDGETS_SLS. Not deletable."));
        customers.SelectRow(0);
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'")), 0);
        QCOMPARE(customers.Rows()->rowCount(), 5);
        view->close();
    }

    // Another user saved the customer while it was being edited: Accept is refused, the
    // customer is shown as stored now, and what was typed stays in the message.
    void aCustomerChangedMeanwhileIsShownAgainWithTheTypedValues() {
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET CITY = 'City82' WHERE CD_CUSTOMER = 'C2'"));
        const TTestMessages messages;
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QVERIFY(customers.LocateCode(QStringLiteral("C2")));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("City84"));
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET CITY = 'City83' WHERE CD_CUSTOMER = 'C2'"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        const QString refusal =
            QStringLiteral("Another user has changed the record. It is shown again with its current state.");
        QCOMPARE(view->StatusText(), refusal);
        QCOMPARE(messages->OtherThanRefusal(refusal, QStringLiteral("Your entries: City: City84")),
                 QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CITY FROM CUSTOMERS WHERE CD_CUSTOMER = 'C2'")),
                 QStringLiteral("City83"));
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CITY")).AsString(), QStringLiteral("City83"));
        QCOMPARE(view->Edits[QStringLiteral("CITY")]->text(), QStringLiteral("City83"));

        // Typed again over what is stored now, it is saved.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("City84"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CITY FROM CUSTOMERS WHERE CD_CUSTOMER = 'C2'")),
                 QStringLiteral("City84"));
        view->close();
    }

    // Each refusal the database gives a save is told in the user's words, the engine's after
    // them, and leaves the edit open with nothing stored: a name a unique index of the
    // database holds already, a discount another user deleted meanwhile (named with its
    // field and value), a change that met another's, the database shut down, and one found
    // damaged meanwhile.
    void aRefusalOfTheDatabaseIsToldInTheUsersWords_data() {
        QTest::addColumn<bool>("spanish");
        QTest::newRow("English") << false;
        QTest::newRow("Castellano") << true;
    }
    void aRefusalOfTheDatabaseIsToldInTheUsersWords() {
        QFETCH(bool, spanish);
        const TLanguageLocation language = spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_US;
        FSetup->SetLanguage(language);
        FDB->Exec(QStringLiteral("CREATE UNIQUE INDEX UQ_CUSTOMERS_NAME ON CUSTOMERS (DS_CUSTOMER)"));
        FDB->Exec(QStringLiteral("ALTER TABLE CUSTOMERS ADD CONSTRAINT FK_CUSTOMERS_PP_DISCOUNT FOREIGN KEY "
                                 "(CD_DISCOUNT_FIX) REFERENCES DISCOUNTS (CD_DISCOUNT)"));
        // Another user's change of the row comes in between, in a transaction of its own.
        FDB->Exec(QStringLiteral(
            "CREATE TRIGGER CUSTOMERS_MET FOR CUSTOMERS BEFORE UPDATE AS BEGIN "
            "IF (NEW.CITY = 'Met') THEN IN AUTONOMOUS TRANSACTION DO "
            "UPDATE CUSTOMERS SET PHONE_1 = 'other' WHERE CD_CUSTOMER = NEW.CD_CUSTOMER; END"));
        FDB->Insert(QStringLiteral("DISCOUNTS"), {{QStringLiteral("CD_DISCOUNT"), QStringLiteral("D5")},
                                                  {QStringLiteral("DS_DISCOUNT"), QStringLiteral("Five")},
                                                  {QStringLiteral("PRC_DISCOUNT"), 5}});
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        const auto refusedWith = [&](const QString& AStart) {
            const QString told = view->StatusText();
            QVERIFY2(told.startsWith(AStart), qPrintable(told));
            QVERIFY2(told.contains(spanish ? QStringLiteral("(La base de datos dijo: ")
                                           : QStringLiteral("(The database said: ")),
                     qPrintable(told));
            QCOMPARE(view->Mode(), TMode::fmEdit);
            QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
            QCOMPARE(view->Mode(), TMode::fmView);
        };
        const auto modify = [&](const char* ACode) {
            QVERIFY(customers.LocateCode(QLatin1String(ACode)));
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
        };

        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->Edits[QStringLiteral("CD_CUSTOMER")], QStringLiteral("C9"));
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Name C1"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_CUSTOMER")], Qt::Key_F9);
        refusedWith(DatabaseFailureMeaning(language, TDatabaseFailure::UniqueKey));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = 'C9'")), 0);

        modify("C2");
        TPartyLookups::TLookup* discount = customers.Lookups().Find(QStringLiteral("DiscountsFix"));
        QVERIFY(DropRecord(discount->Percent, QStringLiteral("TDiscountOrm"), QStringLiteral("D5")));
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_DISCOUNT_FIX")).AsString(),
                 QStringLiteral("D5"));
        FDB->Exec(QStringLiteral("DELETE FROM DISCOUNTS WHERE CD_DISCOUNT = 'D5'"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        refusedWith(spanish
                        ? QStringLiteral("El valor «D5» del campo «Imp. Dto.» ya no existe (puede que otro "
                                         "usuario lo haya borrado): elija otro. No se ha guardado nada.")
                        : QStringLiteral("The value \"D5\" of the field \"Import Disc.\" no longer exists "
                                         "(another user may have deleted it): choose another one. Nothing "
                                         "was saved."));
        QCOMPARE(
            FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_DISCOUNT_FIX IS NOT NULL")),
            0);

        modify("C3");
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("Met"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        refusedWith(DatabaseFailureMeaning(language, TDatabaseFailure::UpdateConflict));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CITY = 'Met'")), 0);

        modify("C4");
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("Later"));
        QVERIFY(ShutDownDatabase(FDB->Path()));
        const auto online = qScopeGuard([&] { ShutDownDatabase(FDB->Path(), true); });
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        refusedWith(DatabaseFailureMeaning(language, TDatabaseFailure::Shutdown));
        QVERIFY(ShutDownDatabase(FDB->Path(), true));
        // Open again, the same screen saves at its next Accept.
        modify("C4");
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("Later"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CITY FROM CUSTOMERS WHERE CD_CUSTOMER = 'C4'")),
                 QStringLiteral("Later"));

        // Last, as nothing is written into it afterwards: a database the engine found damaged
        // meanwhile takes no save; the program's handler is told the damage, naming the file.
        const QString damaged = FSetup->DBController()->DamageName();
        try {
            RaiseDamagedDatabase(damaged, QStringLiteral("a page no statement reads"));
        } catch (const EDatabaseDamaged&) {
        }
        QList<TFailureReport> failures;
        TExceptionGuard::SetHandler([&failures](const TFailureReport& AReport) { failures << AReport; });
        modify("C5");
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("Damaged"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures[0].ClassName, QStringLiteral("EDatabaseDamaged"));
        QVERIFY2(failures[0].Message.startsWith(spanish
                                                    ? QStringLiteral("La base de datos «%1» está dañada: ")
                                                          .arg(QDir::toNativeSeparators(damaged))
                                                    : QStringLiteral("The database \"%1\" is damaged: ")
                                                          .arg(QDir::toNativeSeparators(damaged))),
                 qPrintable(failures[0].Message));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CITY = 'Damaged'")), 0);
        view->close();
    }

    // A workstation on a server that stops while a new customer is typed in: Accept is refused
    // in the user's words and the form keeps every value; once the server is back the same
    // Accept stores the customer, and after a second outage the idle screen's search finds.
    void aServerThatGoesAwayRefusesTheSaveUntilItIsBack_data() {
        QTest::addColumn<bool>("spanish");
        QTest::newRow("English") << false;
        QTest::newRow("Castellano") << true;
    }
    void aServerThatGoesAwayRefusesTheSaveUntilItIsBack() {
        QFETCH(bool, spanish);
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) QFAIL(qPrintable(reason));
        TFirebirdServer server;
        // The copy is taken with no attachment open on the file.
        FSetup.reset();
        FDB->DB().Disconnect();
        TestDatabase office(QStringLiteral("ENT_01"), FDB->Path(), server.Access());
        // The screen and its connection go before the server does.
        const auto closed = qScopeGuard([this] {
            FManager.reset();
            FlushDeletes();
            FSetup.reset();
        });
        const TLanguageLocation language = spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_US;
        FSetup = AdminSetup(*FSystem, office.OpenController());
        FSetup->SetLanguage(language);
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        const QList<QPair<QString, QString>> typed{{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C9")},
                                                   {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Nine")},
                                                   {QStringLiteral("CITY"), QStringLiteral("Outage")},
                                                   {QStringLiteral("PHONE_1"), QStringLiteral("555 0199")}};
        for (const auto& [field, value] : typed)
            QTest::keyClicks(view->Edits[field], value);

        QVERIFY(server.Stop());
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
            const QString told = view->StatusText();
            QVERIFY2(told.startsWith(DatabaseFailureMeaning(language, TDatabaseFailure::ConnectionLost)),
                     qPrintable(told));
            QVERIFY2(told.contains(spanish ? QStringLiteral("(La base de datos dijo: ")
                                           : QStringLiteral("(The database said: ")),
                     qPrintable(told));
            QCOMPARE(view->Mode(), TMode::fmEdit);
            for (const auto& [field, value] : typed)
                QCOMPARE(view->Edits[field]->text(), value);
        }

        QVERIFY(server.Restart());
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        QVERIFY2(view->Mode() == TMode::fmView, qPrintable(view->StatusText()));
        QCOMPARE(office.Column(QStringLiteral("SELECT DS_CUSTOMER || '/' || CITY || '/' || PHONE_1 FROM "
                                              "CUSTOMERS WHERE CD_CUSTOMER = 'C9'")),
                 QStringList{QStringLiteral("Nine/Outage/555 0199")});
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C9"));

        QVERIFY(server.Restart());
        view->EditSearch->clear();
        QTest::keyClicks(view->CardList, QStringLiteral("Nine"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(customers.Rows()->rowCount(), 1);
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C9"));

        // A search while the server is away is told like the save, not as a fault of the
        // program, and the list stays as it was.
        view->EditSearch->clear();
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        const int listed = customers.Rows()->rowCount();
        QVERIFY(listed > 1);
        const QString shown = customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString();
        QList<TFailureReport> failures;
        TExceptionGuard::SetHandler([&failures](const TFailureReport& AReport) { failures << AReport; });
        QVERIFY(server.Stop());
        QTest::keyClicks(view->CardList, QStringLiteral("Nine"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        const QString told = view->StatusText();
        QVERIFY2(told.startsWith(DatabaseFailureMeaning(language, TDatabaseFailure::ConnectionLost)),
                 qPrintable(told));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).Message));
        QCOMPARE(customers.Rows()->rowCount(), listed);
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), shown);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("Nine"));

        QVERIFY(server.Restart());
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).Message));
        QCOMPARE(customers.Rows()->rowCount(), 1);
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C9"));
        view->close();
    }

    // A code stored by an earlier version with a character the code rule refuses: the
    // customer can still be changed, though no new code may hold that character.
    void aStoredCodeTheRuleRefusesCanStillBeSaved() {
        FDB->AddCustomer(QStringLiteral("O'B"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("O'Brien")}});
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QVERIFY(customers.LocateCode(QStringLiteral("O'B")));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("CITY")]->setText(QStringLiteral("Cork"));
        QTest::keyClick(view->Edits[QStringLiteral("CITY")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CITY FROM CUSTOMERS WHERE CD_CUSTOMER = 'O''B'")),
                 QStringLiteral("Cork"));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        view->Edits[QStringLiteral("CD_CUSTOMER")]->setText(QStringLiteral("O'C"));
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("O'Connor"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_CUSTOMER")], Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: '"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // The list finds names with any character typed into it: a quote, a hyphen, an
    // accented capital.
    void namesWithAnyCharacterAreFoundByTyping() {
        FDB->AddCustomer(QStringLiteral("C7"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("O'Brien")}});
        FDB->AddCustomer(QStringLiteral("C8"),
                         {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Saint-Éloi")}});
        FDB->AddCustomer(QStringLiteral("C9"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Álvarez")}});
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        const QList<QPair<QString, QString>> cases{{QStringLiteral("O'Brien"), QStringLiteral("C7")},
                                                   {QStringLiteral("Saint-Éloi"), QStringLiteral("C8")},
                                                   {QStringLiteral("ÁLVAREZ"), QStringLiteral("C9")}};
        for (const auto& [typed, code] : cases) {
            view->EditSearch->clear();
            view->CardList->setFocus();
            for (const QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, view->CardList, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            QCOMPARE(view->EditSearch->text(), typed);
            QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
            QCOMPARE(customers.Rows()->rowCount(), 1);
            QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), code);
        }
        view->close();
    }

    // A caller locating a code: a typed search is cleared first, so a customer it leaves out
    // is found; an unknown code, and any code while a customer is edited, is refused with a
    // message and the shown customer stays.
    void locatingACodeLooksThroughTheWholeListAndNotWhileEditing() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->EditSearch->setText(QStringLiteral("Name C1"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(customers.Rows()->rowCount(), 1);
        QVERIFY(customers.LocateCode(QStringLiteral("C4")));
        QVERIFY(view->EditSearch->text().isEmpty());
        QCOMPARE(customers.Rows()->rowCount(), 5);
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C4"));

        QVERIFY(!customers.LocateCode(QStringLiteral("NOPE")));
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C4"));

        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!customers.LocateCode(QStringLiteral("C2")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("To localize a data in the table, the form must not be in edition mode"));
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C4"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void theCardDragsTheShownCustomerAndTheTabsFollowIt() {
        FDB->Exec(
            QStringLiteral("UPDATE CUSTOMERS SET POSTAL_CODE = '28001', CITY = 'Madrid', PROVINCE = 'Centro' "
                           "WHERE CD_CUSTOMER = 'C1'"));
        FDB->AddCustAddress(QStringLiteral("C1"));
        FDB->AddCustomerFile(QStringLiteral("C1"), QStringLiteral("plan.pdf"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QCOMPARE(view->CardList->findChild<QLabel*>(QStringLiteral("CardPOSTAL_CODE"))->text(),
                 QStringLiteral("28001 - Madrid (Centro)"));
        std::unique_ptr<QMimeData> dragged(
            view->CardList->model()->mimeData({view->CardList->model()->index(0, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TCustomerOrm"));
        QCOMPARE(key, QStringLiteral("C1"));
        QCOMPARE(view->GridAddresses->rowCount(), 1);
        QCOMPARE(view->PanelFiles->Count(), 1);
        {
            const TTestMessages answers;
            answers->Answer(TModalResult::mrYes);
            QTest::mouseClick(view->PanelFiles->List->findChild<QPushButton*>(QStringLiteral("BtnDelete")),
                              Qt::LeftButton);
        }
        QCOMPARE(view->PanelFiles->Count(), 0);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM FILES_CUSTOMER")), 0);
        customers.SelectRow(1);
        QCOMPARE(view->GridAddresses->rowCount(), 0);
        QCOMPARE(view->PanelFiles->Count(), 0);
        QCOMPARE(view->TextShownCode->text(), QStringLiteral("C2"));

        const TTestMessages messages;
        QTest::mouseClick(view->BtnListAddressType, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("Still not implemented"));

        // No separator stands beside an empty value.
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET POSTAL_CODE = NULL, CITY = 'Hexham', "
                                 "PROVINCE = 'Northumberland' WHERE CD_CUSTOMER = 'C1'"));
        customers.SelectRow(0);
        QCOMPARE(view->CardList->itemWidget(view->CardList->item(0))
                     ->findChild<QLabel*>(QStringLiteral("CardPOSTAL_CODE"))
                     ->text(),
                 QStringLiteral("Hexham (Northumberland)"));
        view->close();
    }

    void theAddressDetailsFollowTheGridAndStayReadOnly() {
        for (const auto& [code, name] : {std::pair{"INV", "Invoicing"}, std::pair{"DLV", "Delivery"}})
            FDB->Insert(QStringLiteral("ADDRESS_TYPES"),
                        {{QStringLiteral("CD_ADDRESS_TYPE"), QLatin1String(code)},
                         {QStringLiteral("DS_ADDRESS_TYPE"), QLatin1String(name)}});
        const QVariantMap first{{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C1")},
                                {QStringLiteral("ID_CUSTADDRESS"), QVariant()},
                                {QStringLiteral("CD_ADDRESS_TYPE"), QStringLiteral("INV")},
                                {QStringLiteral("BY_DEFAULT"), QStringLiteral("N")},
                                {QStringLiteral("CITY"), QStringLiteral("Madrid")}};
        FDB->Insert(QStringLiteral("CUST_ADDRESSES"), first);
        const QList<std::pair<QString, QString>> second{
            {QStringLiteral("CONTACT_PERSON"), QStringLiteral("Ana")},
            {QStringLiteral("ADDR_LINE_1"), QStringLiteral("Calle Mayor 1")},
            {QStringLiteral("ADDR_LINE_2"), QStringLiteral("Nave 3")},
            {QStringLiteral("POSTAL_CODE"), QStringLiteral("41001")},
            {QStringLiteral("CITY"), QStringLiteral("Sevilla")},
            {QStringLiteral("PROVINCE"), QStringLiteral("Sevilla")},
            {QStringLiteral("STATE"), QStringLiteral("Andalucía")},
            {QStringLiteral("COUNTRY"), QStringLiteral("España")},
            {QStringLiteral("REMARK"), QStringLiteral("Dock 2")},
            {QStringLiteral("PHONE_1"), QStringLiteral("600100200")},
            {QStringLiteral("PHONE_2"), QStringLiteral("954000000")},
            {QStringLiteral("EMAIL"), QStringLiteral("ana@example.com")}};
        QVariantMap secondRow{{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C1")},
                              {QStringLiteral("ID_CUSTADDRESS"), QVariant()},
                              {QStringLiteral("CD_ADDRESS_TYPE"), QStringLiteral("DLV")},
                              {QStringLiteral("BY_DEFAULT"), QStringLiteral("Y")},
                              {QStringLiteral("WHATSAPP"), QStringLiteral("Y")}};
        for (const auto& [field, value] : second)
            secondRow.insert(field, value);
        FDB->Insert(QStringLiteral("CUST_ADDRESSES"), secondRow);

        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        view->TabData->setCurrentWidget(view->TabAddresses);
        QCOMPARE(view->GridAddresses->rowCount(), 2);
        QCOMPARE(view->PairAddressType->Codes->count(), 2);
        QCOMPARE(view->PairAddressType->Code(), QStringLiteral("INV"));
        QCOMPARE(view->AddressEdits[QStringLiteral("CITY")]->text(), QStringLiteral("Madrid"));
        QVERIFY(!view->CheckAddrBY_DEFAULT->isChecked());
        QVERIFY(!view->ImageRefreshAddresses->isHidden() && view->ImageRefreshAddresses->isEnabled());
        QTest::mouseClick(view->ImageRefreshAddresses, Qt::LeftButton);
        QCOMPARE(view->GridAddresses->rowCount(), 2);

        // The grid takes the user's choice while editing; the details stay closed.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTableWidget* grid = view->GridAddresses;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, 0)).center());
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(view->PairAddressType->Codes->currentText(), QStringLiteral("DLV"));
        QCOMPARE(view->PairAddressType->Descriptions->currentText(), QStringLiteral("Delivery"));
        QVERIFY(view->CheckAddrBY_DEFAULT->isChecked());
        QVERIFY(view->CheckAddrWHATSAPP->isChecked());
        for (const auto& [field, value] : second) {
            QCOMPARE(view->AddressEdits[field]->text(), value);
            QVERIFY(view->AddressEdits[field]->isReadOnly() || !view->AddressEdits[field]->isEnabled());
        }
        for (QWidget* closed : std::initializer_list<QWidget*>{
                 view->PairAddressType->Codes, view->PairAddressType->Descriptions, view->CheckAddrBY_DEFAULT,
                 view->CheckAddrWHATSAPP, view->ImageAcceptAddress, view->ImageCancelAddress})
            QVERIFY2(!closed->isEnabled(), qPrintable(closed->objectName()));
        QVERIFY(view->BtnOkAddress->isHidden());
        QVERIFY(!DropRecord(view->PairAddressType, QStringLiteral("TAgentOrm"), QStringLiteral("A1")));
        QVERIFY(view->BtnNewAddress->isEnabled());
        QTest::mouseClick(view->BtnNewAddress, Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUST_ADDRESSES")), 2);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);

        // Another customer without addresses empties the details.
        customers.SelectRow(1);
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(view->AddressEdits[QStringLiteral("CITY")]->text().isEmpty());
        QVERIFY(view->PairAddressType->Code().isEmpty());
        view->close();
    }

    void theReportButtonListsTheModuleReportsWithItsDatasets() {
        FDB->AddCustAddress(QStringLiteral("C1"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        QTest::keyClick(view->Edits[QStringLiteral("DS_CUSTOMER")], Qt::Key_F8);
        QVERIFY(customers.ReportList());
        QVERIFY(!view->Pages->isEnabled());
        QCOMPARE(customers.ReportList()->Model().ReportGroup(), QStringLiteral("CUSTOMERS"));
        // The lookup lists, then the extra addresses, then the customer list as it stands.
        QStringList names;
        int customerRows = 0;
        for (const auto& link : customers.Model().ReportDataSets()) {
            names << link->UserName;
            if (link->UserName != u"Customers") continue;
            for (link->DataSet->Open(); !link->DataSet->Eof(); link->DataSet->Next())
                ++customerRows;
        }
        QCOMPARE(names.size(), 17);
        QCOMPARE(names.mid(names.size() - 3), (QStringList{"DISCOUNT_PP", "CUST_ADDRESS", "Customers"}));
        QVERIFY(names.contains(QStringLiteral("Address Types")));
        QCOMPARE(customerRows, 5);
        customers.ReportList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        QVERIFY(customers.Model().ReportDataSets().empty());
        view->close();
    }

    void onlyTheConfiguredFreeFieldsShowInTheFirstPositions() {
        FDB->Insert(QStringLiteral("FREE_FIELDS"),
                    {{QStringLiteral("CD_FREE_FIELDS"), 1},
                     {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")},
                     {QStringLiteral("CUSTOMER_FIELD_04"), QStringLiteral("Color")},
                     {QStringLiteral("CUSTOMER_FIELD_05"), QStringLiteral("   ")},
                     {QStringLiteral("CUSTOMER_FIELD_09"), QStringLiteral("Talla")}});
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        view->TabData->setCurrentWidget(view->TabFreeFields);
        QList<QLabel*> shown;
        for (QLabel* label : view->FreeFieldLabels)
            if (!label->isHidden()) shown << label;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0]->text(), QStringLiteral("Color"));
        QCOMPARE(shown[1]->text(), QStringLiteral("Talla"));
        QCOMPARE(shown[0]->y(), 10);
        QCOMPARE(shown[1]->y(), 46);
        QCOMPARE(view->FreeFieldEdits[8]->y(), 61);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->FreeFieldEdits[3]->isEnabled());
        QVERIFY(view->FreeFieldEdits[4]->isHidden());
        view->FreeFieldEdits[8]->setText(QStringLiteral("XL"));
        QTest::keyClick(view->FreeFieldEdits[8], Qt::Key_F9);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT FREE_FIELD_09 FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'")),
                 QStringLiteral("XL"));
        view->close();
    }

    void theVatRegimeRadiosWriteOnlyWhileEditing() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        view->TabData->setCurrentWidget(view->TabEconomic);
        QTest::mouseClick(view->RadiosVAT[0], Qt::LeftButton);
        QVERIFY(!view->RadiosVAT[0]->isChecked());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(view->RadiosVAT[0], Qt::LeftButton);
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("VAT_REGIME")).AsString(), QStringLiteral("N"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT VAT_REGIME FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'")),
                 QStringLiteral("N"));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(view->RadiosVAT[4], Qt::LeftButton);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1' AND "
                                           "VAT_REGIME IS NULL")),
                 1);
        view->close();
    }

    void theZoneOrderIsShownAndRestoredOnReopening() {
        FDB->Exec(
            QStringLiteral("UPDATE CUSTOMERS SET CD_ZONE = CASE CD_CUSTOMER WHEN 'C1' THEN 'Z9' WHEN 'C2' "
                           "THEN 'Z1' ELSE 'Z5' END"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        // The button and the order's own texts are Spanish in every language.
        QCOMPARE(view->BtnOrderBy->text(), QStringLiteral("Ordenado por..."));
        view->OpenOrderPopup();
        view->findChild<QRadioButton*>(QStringLiteral("RadioOrderCD_ZONE"))->setChecked(true);
        QTest::mouseClick(view->PopupOrderBy->BtnRollupOrderBy, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Zona"));
        QCOMPARE(view->LabelOrderBy->text(), QString::fromUtf8("Código de Zona"));
        QCOMPARE(customers.Rows()->CodeAt(0), QStringLiteral("C2"));
        QCOMPARE(customers.Rows()->CodeAt(4), QStringLiteral("C1"));
        view->close();
        FlushDeletes();

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TCustomersController& again = Open();
        QCOMPARE(again.CustomersView()->BtnOrderBy->text(), QStringLiteral("Ordenado por..."));
        QCOMPARE(again.CheckedOrder(), QStringLiteral("CD_ZONE"));
        QCOMPARE(again.CustomersView()->LabelOrderBy->text(), QString::fromUtf8("Código de Zona"));
        QCOMPARE(again.Rows()->CodeAt(0), QStringLiteral("C2"));
        again.CustomersView()->close();
    }

    // At the window's first size a customer as they are typed shows every text of the card
    // whole, the place as "postal code - city (province)". One whose every text is as wide as
    // its column allows keeps the window as wide as it was and the card inside it: the short
    // texts stay whole, the widest are cut, each with "…" and whole in its tooltip; a wider
    // window shows more of them whole.
    void theCardShowsWholeWhatItHasRoomFor() {
        const auto lookups =
            [this](const QString& ASuffix,
                   const std::function<QString(const char*, const char*, const QString&)>& AText) {
                FDB->Insert(QStringLiteral("PAYMENT_FORMS"),
                            {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P3") + ASuffix},
                             {QStringLiteral("DS_PAYMENT_FORM"),
                              AText("PAYMENT_FORMS", "DS_PAYMENT_FORM", QStringLiteral("Giro a 30 días"))}});
                FDB->Insert(QStringLiteral("PRICE_SCHEMA"),
                            {{QStringLiteral("CD_SCHEMA"), QStringLiteral("VENTA") + ASuffix},
                             {QStringLiteral("DS_SCHEMA"),
                              AText("PRICE_SCHEMA", "DS_SCHEMA", QStringLiteral("Tarifa de venta"))},
                             {QStringLiteral("APPLY_TO"), QStringLiteral("S")}});
                FDB->Insert(
                    QStringLiteral("ZONES"),
                    {{QStringLiteral("CD_ZONE"), QStringLiteral("N") + ASuffix},
                     {QStringLiteral("DS_ZONE"), AText("ZONES", "DS_ZONE", QStringLiteral("Norte"))}});
                FDB->Insert(QStringLiteral("ROUTES"),
                            {{QStringLiteral("CD_ROUTE"), QStringLiteral("R") + ASuffix},
                             {QStringLiteral("DS_ROUTE"),
                              AText("ROUTES", "DS_ROUTE", QStringLiteral("Ruta de la costa"))}});
                FDB->AddAgent(QStringLiteral("AG") + ASuffix, false);
            };
        const auto typed = [](const char*, const char*, const QString& AText) { return AText; };
        lookups(QStringLiteral("1"), typed);
        lookups(QStringLiteral("2"), &AsWideAsItsColumn);
        FDB->AddCustomer(
            QStringLiteral("ABALCA"),
            {{QStringLiteral("DS_CUSTOMER"), QString::fromUtf8("Abraham Muebles de Cocina S.L.")},
             {QStringLiteral("ID_FISCAL"), QStringLiteral("B16653210")},
             {QStringLiteral("PHONE_1"), QStringLiteral("945 600 123")},
             {QStringLiteral("EMAIL"), QStringLiteral("pedidos@abalca.example.com")},
             {QStringLiteral("ADDR_LINE_1"), QString::fromUtf8("C/ Alcalá, 123")},
             {QStringLiteral("POSTAL_CODE"), QStringLiteral("01300")},
             {QStringLiteral("CITY"), QStringLiteral("Laguardia")},
             {QStringLiteral("PROVINCE"), QString::fromUtf8("Álava")},
             {QStringLiteral("CD_AGENT"), QStringLiteral("AG1")},
             {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P31")},
             {QStringLiteral("CD_SCHEMA"), QStringLiteral("VENTA1")},
             {QStringLiteral("CD_ZONE"), QStringLiteral("N1")},
             {QStringLiteral("CD_ROUTE"), QStringLiteral("R1")}});
        QVariantMap widest;
        for (const char* column : {"DS_CUSTOMER", "ID_FISCAL", "PHONE_1", "EMAIL", "ADDR_LINE_1",
                                   "POSTAL_CODE", "CITY", "PROVINCE"})
            widest.insert(QLatin1String(column), AsWideAsItsColumn("CUSTOMERS", column, QString()));
        widest.insert(QStringLiteral("PHONE_1"), QStringLiteral("+34 945 600 123"));
        widest.insert(QStringLiteral("ID_FISCAL"), QStringLiteral("ESB16653210-00000000-1234"));
        widest.insert(QStringLiteral("POSTAL_CODE"), QStringLiteral("01300-1234"));
        for (const auto& [column, code] : {std::pair{"CD_AGENT", "AG2"},
                                           {"CD_PAYMENT_FORM", "P32"},
                                           {"CD_SCHEMA", "VENTA2"},
                                           {"CD_ZONE", "N2"},
                                           {"CD_ROUTE", "R2"}})
            widest.insert(QLatin1String(column), QLatin1String(code));
        const QString wideCode = AsWideAsItsColumn("CUSTOMERS", "CD_CUSTOMER", QStringLiteral("ZZ"));
        FDB->AddCustomer(wideCode, widest);

        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const int width = view->width();
        QCOMPARE(width, 720);
        const auto card = [view] { return view->CardList->itemWidget(view->CardList->item(0)); };
        const auto text = [&card](const char* AName) {
            return card()->findChild<TElidedLabel*>(QLatin1String(AName));
        };
        const auto show = [&](const QString& ACode) {
            customers.SelectRow(customers.Rows()->RowOf(ACode));
            QCoreApplication::sendPostedEvents();
            QTRY_VERIFY(card() && text("CardCD_CUSTOMER") && text("CardCD_CUSTOMER")->width() > 0);
        };
        const auto cut = [&] {
            QStringList names;
            for (const char* name : CardTexts) {
                TElidedLabel* shown = text(name);
                if (!shown) return QStringList{QStringLiteral("(no %1)").arg(QLatin1String(name))};
                // Inside the card, whichever holds it.
                const QRect inCard(shown->mapTo(card(), QPoint(0, 0)), shown->size());
                if (!card()->rect().contains(inCard))
                    names << QStringLiteral("(outside) ") + QLatin1String(name);
                if (!shown->IsElided()) continue;
                names << QLatin1String(name);
                if (!shown->ShownText().endsWith(QStringLiteral("…"))) names << QStringLiteral("(no …)");
                // Where the mouse rests, whatever holds the text.
                if (TooltipUnderMouse(*shown) != shown->text())
                    names << QStringLiteral("(tooltip) ") + QLatin1String(name);
            }
            return names;
        };

        show(QStringLiteral("ABALCA"));
        QCOMPARE(cut(), QStringList());
        QCOMPARE(text("CardPOSTAL_CODE")->text(), QString::fromUtf8("01300 - Laguardia (Álava)"));
        QCOMPARE(text("CardCD_PAYMENT_FORM")->text(), QString::fromUtf8("P31 - Giro a 30 días"));
        QCOMPARE(text("CardCD_ZONE")->text(), QStringLiteral("N1 - Norte"));

        show(wideCode);
        QCOMPARE(view->width(), width);
        const QStringList narrow = cut();
        for (const char* whole : {"CardCD_CUSTOMER", "CardID_FISCAL", "CardPHONE_1", "CardCD_AGENT"})
            QVERIFY2(!narrow.contains(QLatin1String(whole)), qPrintable(narrow.join(u',')));
        for (const char* widest : {"CardDS_CUSTOMER", "CardEMAIL", "CardADDR_LINE_1", "CardPOSTAL_CODE"})
            QVERIFY2(narrow.contains(QLatin1String(widest)), qPrintable(narrow.join(u',')));
        QVERIFY2(!narrow.join(u',').contains(u'('), qPrintable(narrow.join(u',')));
        // The list's short columns (code, fiscal id, phone) are as wide as their widest value.
        for (const int column : {0, 1, 6})
            for (int row = 0; row < customers.Rows()->rowCount(); ++row)
                QVERIFY2(view->GridMain->columnWidth(column) >
                             view->GridMain->sizeHintForIndex(customers.Rows()->index(row, column)).width(),
                         qPrintable(customers.Rows()->index(row, column).data().toString()));

        view->resize(1280, view->height());
        QTRY_COMPARE(view->width(), 1280);
        QTRY_VERIFY(cut().size() < narrow.size());
        const QStringList wide = cut();
        QVERIFY2(!wide.contains(QStringLiteral("CardDS_CUSTOMER")), qPrintable(wide.join(u',')));
        QVERIFY2(!wide.join(u',').contains(u'('), qPrintable(wide.join(u',')));
        view->close();
    }

    // With no order chosen the list is in code order at every opening, not only the first;
    // reopened, it shows the search text it was closed with, in its box, and the rows it finds.
    void aReopenedListKeepsTheCodeOrderAndItsSearchText() {
        // Stored after the others, first by its code.
        FDB->AddCustomer(QStringLiteral("A9"),
                         {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Last stored")}});
        for (int opening = 1; opening <= 3; ++opening) {
            TCustomersController& customers = Open();
            TCustomersView* view = customers.CustomersView();
            QCOMPARE(customers.CheckedOrder(), QString());
            if (opening < 3) {
                QCOMPARE(customers.Rows()->rowCount(), 6);
                QCOMPARE(customers.Rows()->CodeAt(0), QStringLiteral("A9"));
                QCOMPARE(customers.Rows()->CodeAt(5), QStringLiteral("C5"));
            }
            if (opening == 2) {
                view->EditSearch->setText(QStringLiteral("C"));
                QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
                QCOMPARE(customers.Rows()->rowCount(), 5);
            }
            if (opening == 3) {
                QCOMPARE(view->EditSearch->text(), QStringLiteral("C"));
                QCOMPARE(customers.Rows()->rowCount(), 5);
                QCOMPARE(customers.Rows()->CodeAt(0), QStringLiteral("C1"));
            }
            view->close();
            FlushDeletes();
        }
    }

    // The edit tabs scroll, so the whole form fits a 1280 x 800 screen.
    void theFormFitsASmallScreen() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QVERIFY2(view->minimumSizeHint().height() <= 800,
                 qPrintable(QString::number(view->minimumSizeHint().height())));
        view->close();
    }

    // The grid's headers are the texts of the card's labels, in the user's language.
    void theGridHeadersAreTheLabelTexts() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        const QString code = view->findChild<QLabel*>(QStringLiteral("LabelCD_CUSTOMER"))->text();
        QVERIFY(!code.isEmpty());
        QCOMPARE(customers.Rows()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), code);
        view->close();
    }

    void agentAndSchemaRefusalsLeaveTheColumnAsItWas() {
        FDB->AddAgent(QStringLiteral("A1"), false);
        FDB->AddAgent(QStringLiteral("G1"), true);
        FDB->AddSchema(QStringLiteral("PUR"), QStringLiteral("P"));
        FDB->AddSchema(QStringLiteral("SAL"), QStringLiteral("S"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        TComboPair* groups = customers.Lookups().Find(QStringLiteral("Groups"))->Pair;
        QVERIFY(DropRecord(groups, QStringLiteral("TAgentOrm"), QStringLiteral("A1")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Debe asignar un Agente con la indicación de \"Es Grupo\" Activada"));
        QVERIFY(customers.EditItem()->Field(QStringLiteral("CD_GROUP")).IsNull());
        QVERIFY(DropRecord(groups, QStringLiteral("TAgentOrm"), QStringLiteral("G1")));
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_GROUP")).AsString(), QStringLiteral("G1"));
        TComboPair* agents = customers.Lookups().Find(QStringLiteral("Agents"))->Pair;
        QVERIFY(DropRecord(agents, QStringLiteral("TAgentOrm"), QStringLiteral("G1")));
        QVERIFY(customers.EditItem()->Field(QStringLiteral("CD_AGENT")).IsNull());

        // The schema picker: a purchase-only schema is refused, a sales one is taken.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("BtnListPriceSchema")),
                          Qt::LeftButton);
        auto& schemas =
            static_cast<TPriceSchemaController&>(Controller(QStringLiteral("TPriceSchemaController")));
        QVERIFY(schemas.LocateCode(QStringLiteral("PUR")));
        QTest::mouseClick(schemas.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QString::fromUtf8("Sólo se adminten Esquemas que no sean de Compras."));
        QVERIFY(customers.EditItem()->Field(QStringLiteral("CD_SCHEMA")).IsNull());
        QVERIFY(schemas.LocateCode(QStringLiteral("SAL")));
        QTest::mouseClick(schemas.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_SCHEMA")).AsString(), QStringLiteral("SAL"));
        QCOMPARE(customers.Lookups().Find(QStringLiteral("PriceSchema"))->Pair->Codes->currentText(),
                 QStringLiteral("SAL"));
        schemas.MasterView()->close();
        view->close();
    }

    void picksDropsAndDeleteActOnTheirOwnColumnsOnlyWhileEditing() {
        FDB->Insert(QStringLiteral("DISCOUNTS"), {{QStringLiteral("CD_DISCOUNT"), QStringLiteral("D5")},
                                                  {QStringLiteral("DS_DISCOUNT"), QStringLiteral("Five")},
                                                  {QStringLiteral("PRC_DISCOUNT"), 5}});
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET PAYDAY_3 = 3, PAYDAY_1 = 1, PAYDAY_2 = 2"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        view->ShowEditPage();
        TPartyLookups::TLookup* discountPP = customers.Lookups().Find(QStringLiteral("DiscountsPP"));
        QTest::keyClick(view->Combos[QStringLiteral("PAYDAY_3")], Qt::Key_Delete);
        QVERIFY(!DropRecord(discountPP->Pair, QStringLiteral("TDiscountOrm"), QStringLiteral("D5")));

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(DropRecord(discountPP->Percent, QStringLiteral("TDiscountOrm"), QStringLiteral("D5")));
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_DISCOUNT_PP")).AsString(),
                 QStringLiteral("D5"));
        QVERIFY(customers.EditItem()->Field(QStringLiteral("CD_DISCOUNT_FIX")).IsNull());
        QVERIFY(!DropRecord(customers.Lookups().Find(QStringLiteral("Zones"))->Pair,
                            QStringLiteral("TTaxOrm"), QStringLiteral("T1")));

        // A tax made in the picker and confirmed at once is in the tax lists.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("BtnListTaxes")), Qt::LeftButton);
        auto& taxes = static_cast<TTaxesController&>(Controller(QStringLiteral("TTaxesController")));
        TTaxesView* taxesView = taxes.TaxesView();
        taxesView->ShowEditPage();
        QTest::keyClick(taxesView->EditDS_TAX, Qt::Key_F4);
        QTest::keyClicks(taxesView->EditCD_TAX, QStringLiteral("7"));
        taxesView->EditDS_TAX->setText(QStringLiteral("Seven"));
        taxesView->EditPRC_TAX->setText(QStringLiteral("7"));
        taxesView->EditPRC_SURCHARGE->setText(QStringLiteral("1"));
        taxesView->EditDTE_INI_EFFECT->setText(QStringLiteral("01/01/2024"));
        QTest::keyClick(taxesView->EditCD_TAX, Qt::Key_F9);
        QCOMPARE(taxesView->StatusText(), QString());
        QCOMPARE(taxesView->Mode(), TMode::fmView);
        QTest::mouseClick(taxesView->BtnConfirm, Qt::LeftButton);
        TComboPair* taxPair = customers.Lookups().Find(QStringLiteral("Taxes"))->Pair;
        QCOMPARE(taxPair->Codes->currentText(), QStringLiteral("7"));
        QCOMPARE(taxPair->Descriptions->currentText(), QStringLiteral("Seven"));
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_TAX")).AsString(), QStringLiteral("7"));
        taxesView->close();

        QTest::keyClick(view->Combos[QStringLiteral("PAYDAY_3")], Qt::Key_Delete);
        QVERIFY(customers.EditItem()->Field(QStringLiteral("PAYDAY_3")).IsNull());
        QTest::keyClick(discountPP->Pair->Codes, Qt::Key_Delete);
        QVERIFY(customers.EditItem()->Field(QStringLiteral("CD_DISCOUNT_PP")).IsNull());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CD_TAX FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'")),
                 QStringLiteral("7"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE PAYDAY_3 IS NULL")), 1);
        view->close();
    }

    void messagesReReadListsAndLeaveTheEditedRowItsOwn() {
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        FDB->Insert(QStringLiteral("TAXES"), {{QStringLiteral("CD_TAX"), QStringLiteral("2")},
                                              {QStringLiteral("DS_TAX"), QStringLiteral("Two")}});
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amTaxes), TControllersManager::MsgRowChanged);
        QVERIFY(
            customers.Lookups().Find(QStringLiteral("Taxes"))->Pair->Codes->findText(QStringLiteral("2")) >=
            0);

        customers.SelectRow(2);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("DS_CUSTOMER")]->setText(QStringLiteral("Third"));
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amTaxes), TControllersManager::MsgRowChanged);
        QCOMPARE(view->Edits[QStringLiteral("DS_CUSTOMER")]->text(), QStringLiteral("Third"));
        FDB->Exec(QStringLiteral("DELETE FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'"));
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(customers.Rows()->rowCount(), 5);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_CUSTOMER FROM CUSTOMERS ORDER BY CD_CUSTOMER")),
                 QStringList({QStringLiteral("Name C2"), QStringLiteral("Third"), QStringLiteral("Name C4"),
                              QStringLiteral("Name C5")}));
        QCOMPARE(customers.Rows()->rowCount(), 4);
        view->close();
    }

    void aPickerHandsTheChosenCustomerToItsCaller() {
        auto caller = std::make_unique<QObject>();
        QString chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen = ARecord->Field(QStringLiteral("CD_CUSTOMER")).AsString();
        });
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TCustomersController")), hook,
                                  QStringLiteral("CD_CUSTOMER"), QVariantList{QStringLiteral("C2")},
                                  TLocateOptions(), *FSetup, true);
        auto& customers = static_cast<TCustomersController&>(FManager->Controllers(index));
        TCustomersView* view = customers.CustomersView();
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C2"));
        QTableView* grid = view->GridMain;
        emit grid->doubleClicked(customers.Rows()->index(1, 2));
        QCOMPARE(chosen, QStringLiteral("C2"));
        view->ShowMessage(QString());
        QVERIFY(!customers.LocateCode(QString()));
        QVERIFY(view->StatusText().isEmpty());
        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        view->close();
    }

    void getCustomerWorksWithoutAWindow() {
        TCustomersController customers(*FSetup);
        QCOMPARE(customers.GetCustomer(QStringLiteral("C3"))->Field(QStringLiteral("DS_CUSTOMER")).AsString(),
                 QStringLiteral("Name C3"));
        QVERIFY(customers.GetCustomer(QStringLiteral("NOPE"))->Field(QStringLiteral("CD_CUSTOMER")).IsNull());
    }

    void theAgentButtonPicksFromTheAgentsScreen() {
        FDB->AddAgent(QStringLiteral("A1"), false);
        FDB->AddAgent(QStringLiteral("A2"), false);
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET CD_AGENT = 'A1'"));
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnListAgents"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        auto& agents = static_cast<TAgentsController&>(Controller(QStringLiteral("TAgentsController")));
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("A1"));
        QVERIFY(agents.LocateCode(QStringLiteral("A2")));
        QTest::mouseClick(agents.AgentsView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(customers.EditItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("A2"));
        agents.AgentsView()->close();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void importingTheSameNameAsksBeforeReplacingAndReadsTheNewFileFirst() {
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf|Excel|*.xls|Texto|*.txt"));
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        const QString offer = WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "first");
        const TTestDialogs dialogs;
        const TTestMessages messages;
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        TAttachmentsPanel* panel = view->PanelFiles;
        const auto import = [&](const QString& APath) {
            dialogs->AnswerFile(APath);
            QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        };
        const auto stored = [this](const char* ACode) {
            return FDB->Column(QStringLiteral("SELECT CAST(BLOB_FILE AS VARCHAR(20)) FROM FILES_CUSTOMER "
                                              "WHERE CD_CUSTOMER = '%1' ORDER BY ID_FILE_CUSTOMER")
                                   .arg(QLatin1String(ACode)));
        };
        import(offer);
        QCOMPARE(dialogs->Asked.back(), QStringLiteral("Import of files"));
        QCOMPARE(dialogs->Filters.back(),
                 QStringLiteral("Word (*.doc);;PDF (*.pdf);;Excel (*.xls);;Texto (*.txt)"));
        QCOMPARE(view->StatusText(), QStringLiteral("A file imported."));
        QCOMPARE(panel->Count(), 1);

        WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "second");
        messages->Answer(TModalResult::mrNo);
        import(offer);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The file \"offer.pdf\" previously exists. Replace it?"));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnNo"));
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));
        QCOMPARE(stored("C1"), QStringList{QStringLiteral("first")});

        // A file that cannot be read keeps the stored one.
        const QString unreadable = QDir(FFiles.path()).filePath(QStringLiteral("folder/offer.pdf"));
        QDir().mkpath(unreadable);
        messages->Answer(TModalResult::mrYes);
        import(unreadable);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(stored("C1"), QStringList{QStringLiteral("first")});

        messages->Answer(TModalResult::mrYes);
        import(offer);
        QCOMPARE(view->StatusText(), QStringLiteral("A file imported."));
        QCOMPARE(stored("C1"), QStringList{QStringLiteral("second")});
        QCOMPARE(panel->Count(), 1);

        // Files belong to the customer on the card, even while a new one is typed.
        customers.SelectRow(1);
        QCOMPARE(panel->Count(), 0);
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        const size_t asked = messages->Asked().size();
        import(offer);
        QCOMPARE(messages->Asked().size(), asked);
        QCOMPARE(stored("C2"), QStringList{QStringLiteral("second")});
        QCOMPARE(panel->Count(), 1);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        // Cancelling the dialog says nothing.
        view->ShowMessage(QString());
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QVERIFY(view->StatusText().isEmpty());
        view->close();
    }

    void droppedFilesAreTakenByTheFilterMasksWhateverTheirCase() {
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf|Texto|*.txt"));
        const TTestMessages messages;
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        TAttachmentsPanel* panel = view->PanelFiles;
        emit panel->DropArea->FilesDropped({WriteFile(FFiles.path(), QStringLiteral("PLAN.PDF"), "p"),
                                            WriteFile(FFiles.path(), QStringLiteral("run.sh"), "r"),
                                            WriteFile(FFiles.path(), QStringLiteral("notes.Txt"), "n")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("2 files imported of 3 processed"));
        emit panel->DropArea->FilesDropped({WriteFile(FFiles.path(), QStringLiteral("a.doc"), "a"),
                                            WriteFile(FFiles.path(), QStringLiteral("b.doc"), "b")});
        QCOMPARE(view->StatusText(), QStringLiteral("2 file/s imported"));
        QCOMPARE(panel->Count(), 4);
        view->close();
    }

    void viewingOpensPrivateCopiesOfFilterFilesOnlyAndExportMakesTheFolder() {
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf"));
        FDB->AddCustomerFile(QStringLiteral("C1"), QStringLiteral("offer.pdf"));
        FDB->AddCustomerFile(QStringLiteral("C1"), QStringLiteral("run.sh"));
        const TTestXPlatform opener;
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        TAttachmentsPanel* panel = view->PanelFiles;
        QCOMPARE(panel->NameAt(0), QStringLiteral("offer.pdf"));
        QTest::mouseClick(EntryButton(panel, 0, "BtnView"), Qt::LeftButton);
        QTest::mouseClick(EntryButton(panel, 0, "BtnView"), Qt::LeftButton);
        QCOMPARE(opener->Opened.size(), 2);
        QVERIFY(opener->Opened[0] != opener->Opened[1]);
        for (const QString& copy : opener->Opened) {
            QCOMPARE(QFileInfo(copy).absolutePath(),
                     QFileInfo(FSetup->GetTemporalFolder()).absoluteFilePath());
            QVERIFY(copy.endsWith(QLatin1String(".pdf")));
            QCOMPARE(QFile(copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                     QFileDevice::Permissions());
            QCOMPARE(ReadFile(copy), QByteArray("offer.pdf"));
        }

        QTest::mouseClick(EntryButton(panel, 1, "BtnView"), Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("This kind of file can only be exported."));
        QCOMPARE(opener->Opened.size(), 2);

        const QString documents = FSetup->GetDocumentFolder();
        QDir(documents).removeRecursively();
        QTest::mouseClick(EntryButton(panel, 1, "BtnExport"), Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("File exported to User document folder."));
        QCOMPARE(ReadFile(QDir(documents).filePath(QStringLiteral("run.sh"))), QByteArray("run.sh"));
        QCOMPARE(opener->Opened.last(), documents);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QTest::mouseClick(EntryButton(panel, 1, "BtnView"), Qt::LeftButton);
        QCOMPARE(view->StatusText(), QString::fromUtf8("Este tipo de archivo sólo se puede exportar."));
        view->close();
    }

    // A change of language relabels the open card's code in the new language, both ways.
    void theCodeLabelFollowsAChangeOfLanguage() {
        FSetup->SetLanguage(TLanguageLocation::en_US);
        TCustomersView* view = Open().CustomersView();
        QLabel* code = view->Label(QStringLiteral("CD_CUSTOMER"));
        QCOMPARE(code->text(), QStringLiteral("Code"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(code->text(), QString::fromUtf8("Código"));
        FSetup->SetLanguage(TLanguageLocation::en_US);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(code->text(), QStringLiteral("Code"));
        view->close();
    }

    void theScriptButtonShowsTheCodeBoxText() {
        FDB->AddCustomer(QStringLiteral("C-12"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Twelve")}});
        const TTestMessages messages;
        TCustomersController& customers = Open();
        TCustomersView* view = customers.CustomersView();
        QVERIFY(customers.LocateCode(QStringLiteral("C-12")));
        view->ShowEditPage();
        QVERIFY(view->BtnExecuteScript->isEnabled());
        QTest::mouseClick(view->BtnExecuteScript, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("C-12"));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QVERIFY(view->BtnExecuteScript->isEnabled());
        QTest::mouseClick(view->BtnExecuteScript, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(messages->Asked().back().Text, QString());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

private:
    TCustomersController& Open() {
        return static_cast<TCustomersController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TCustomersController")));
    }

    TCustomController& Controller(const QString& AClass) {
        return FManager->Controllers(FManager->Search(AClass));
    }

    QTemporaryDir FHome;
    QTemporaryDir FFiles;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<PartiesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(CustomersScreenTest)
#include "CustomersScreenTest.moc"
