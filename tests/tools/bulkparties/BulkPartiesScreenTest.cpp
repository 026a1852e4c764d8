#include "BulkPartiesDatabase.h"
#include "ControllerBulkParties.h"
#include "ControllerCustomers.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "CutHeadings.h"
#include "DB_Invoicing_Create.h"
#include "DocumentsControllers.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewBulkParties.h"
#include "ViewCustomers.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

const QString Discard = QStringLiteral(
    "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\"  realizados ¿Confirmar?");

} // namespace

// The bulk customers and suppliers screens, driven by keys, buttons and menus.
class BulkPartiesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        RegisterDocumentsControllers();
        RegisterToolsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<BulkPartiesDatabase>();
        // The customer screen, opened as a picker, reads the free fields' labels.
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &FDB->DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        FFailures.clear();
        TExceptionGuard::SetHandler([this](const TFailureReport& AReport) { FFailures << AReport.Message; });
    }

    void cleanup() {
        TExceptionGuard::SetHandler(nullptr);
        if (FScreen && FScreen->View()) {
            FScreen->BulkView()->SetFormMode(TMode::fmView);
            FScreen->CloseView();
        }
        FScreen = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void theSearchNeedsACriterionAndListsWhatItFinds() {
        TBulkPartiesView* view = Open(QStringLiteral("TBulkCustomersController"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Massive Customers Management"));
        QCOMPARE(view->BtnExecuteSelect->text(), QStringLiteral("Execute query"));
        QTest::keyClicks(Edit("HIS_CODE"), QStringLiteral("   "));
        QTest::keyClick(Edit("HIS_CODE"), Qt::Key_F5);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe inicidar al menos una condición de búsqueda"));
        QCOMPARE(view->Mode(), TMode::fmView);
        // Esc and F9 do nothing without a list.
        const TTestMessages messages;
        QTest::keyClick(Edit("CD_CUSTOMER"), Qt::Key_Escape);
        QTest::keyClick(Edit("CD_CUSTOMER"), Qt::Key_F9);
        QVERIFY(messages->Asked().empty());

        QTest::keyClicks(Edit("DS_CUSTOMER"), QStringLiteral("D'Arc*"));
        QTest::keyClick(Edit("DS_CUSTOMER"), Qt::Key_F5);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("1"));
        QCOMPARE(Cell(0, "CD_CUSTOMER"), QStringLiteral("D001"));
        QVERIFY(!Edit("DS_CUSTOMER")->isEnabled());
        QTest::mouseClick(view->BtnViewQuery, Qt::LeftButton);
        QVERIFY(view->Memo->isVisible());
        QVERIFY(!view->Grid->isVisible());
        QVERIFY(view->Memo->toPlainText().contains(QStringLiteral("'D''Arc%'")));
        QTest::mouseClick(view->BtnViewQuery, Qt::LeftButton);
        QVERIFY(view->Grid->isVisible());
        // F5 does nothing while a list is shown, and the form refuses to close.
        QTest::keyClick(view->Grid, Qt::Key_F5);
        QCOMPARE(FScreen->Model().Table().RowCount(), 1);
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());
        // Right after a search Esc clears the list without a question.
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FScreen->Model().TableIsEmpty());
        QVERIFY(view->TextSelection->text().isEmpty());

        // The order boxes are exclusive; the code with NOT lists the active codes not
        // starting with B.
        Edit("DS_CUSTOMER")->clear();
        view->Criterion(QStringLiteral("CD_CUSTOMER"))->OrderBy->setChecked(true);
        view->Criterion(QStringLiteral("DS_CUSTOMER"))->OrderBy->setChecked(true);
        QVERIFY(!view->Criterion(QStringLiteral("CD_CUSTOMER"))->OrderBy->isChecked());
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("DS_CUSTOMER"));
        QTest::keyClicks(Edit("CD_CUSTOMER"), QStringLiteral("B*"));
        QTest::mouseClick(view->Criterion(QStringLiteral("CD_CUSTOMER"))->Not, Qt::LeftButton, {},
                          QPoint(5, 5));
        QTest::mouseClick(view->BtnExecuteSelect, Qt::LeftButton);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("39"));
        QCOMPARE(Cell(0, "DS_CUSTOMER"), QStringLiteral("Alpha 1"));
        QCOMPARE(Cell(38, "DS_CUSTOMER"), QStringLiteral("Gamma 8"));
        QVERIFY(FFailures.isEmpty());
        QCOMPARE(CutHeadings(*view->Grid), QStringList());

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Gestión Masiva de Clientes"));
        QCOMPARE(view->TextTitle->text(), QStringLiteral("Clientes"));
        QCOMPARE(view->BtnCancel->text(), QStringLiteral("Cancela consulta"));
        QCOMPARE(view->Criterion(QStringLiteral("CD_CUSTOMER"))->Label->text(), QStringLiteral("Código"));
        QCOMPARE(view->Grid->model()->headerData(Column("HIS_CODE"), Qt::Horizontal).toString(),
                 QStringLiteral("Su Código"));
        QCOMPARE(CutHeadings(*view->Grid), QStringList());
    }

    void aNewValueGoesIntoEveryListedRow() {
        TBulkPartiesView* view = Search(QStringLiteral("TBulkCustomersController"), "ID_FISCAL", "<G");
        QCOMPARE(view->TextSelection->text(), QStringLiteral("25"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("ES-NEW"));
        Choose("ID_FISCAL", view->MenuItemAssignTheNextValue);
        QCOMPARE(dialogs->Asked, QStringList{QStringLiteral("Cambiar el Id. Fiscal")});
        QCOMPARE(Values("ID_FISCAL"), QStringList(25, QStringLiteral("ES-NEW")));
        QCOMPARE(Values("WAS_MODIFIED"), QStringList(25, QStringLiteral("Y")));
        QCOMPARE(Edit("ID_FISCAL")->text(), QStringLiteral("ES-NEW"));

        // The place word in lower case; the text goes before every name.
        dialogs->AnswerText(QStringLiteral("principio"));
        dialogs->AnswerText(QStringLiteral("Mr "));
        Choose("DS_CUSTOMER", view->MenuItemAddATextAt);
        QCOMPARE(Cell(0, "DS_CUSTOMER"), QStringLiteral("Mr Alpha 1"));
        QCOMPARE(Edit("DS_CUSTOMER")->text(), QStringLiteral("*Mr *"));
        dialogs->AnswerText(QStringLiteral("middle"));
        Choose("DS_CUSTOMER", view->MenuItemAddATextAt);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("Debe introducir Principio o final"));
        dialogs->AnswerText(QStringLiteral("ALPHA"));
        dialogs->AnswerText(QString());
        Choose("DS_CUSTOMER", view->MenuItemReplaceTextBy);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("Utilice Quitar..."));
        QCOMPARE(Cell(0, "DS_CUSTOMER"), QStringLiteral("Mr Alpha 1"));

        // Asking a new agent does nothing on this screen; clearing asks and clears.
        Choose("CD_AGENT", view->MenuItemAssignTheNextValue);
        QCOMPARE(dialogs->Asked.size(), 6);
        messages->Answer(TModalResult::mrNo);
        Choose("CD_AGENT", view->MenuItemClearCurrentValue);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The current value in all elements of Agente will be deleted. Confirm?"));
        QCOMPARE(Values("CD_AGENT"), QStringList(25, QStringLiteral("AG1")));
        messages->Answer(TModalResult::mrYes);
        Choose("CD_AGENT", view->MenuItemClearCurrentValue);
        QCOMPARE(Values("CD_AGENT"), QStringList(25, QString()));

        // A changed list asks before it is dropped.
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().back().Text, Discard);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        // The save tells what it will do before it asks, and stores only the listed columns.
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("25 will be updated and 0 created; 0 rows are left out."));
        QCOMPARE(FDB->Customer(QStringLiteral("A001"), QStringLiteral("ID_FISCAL")), QStringLiteral("F001"));
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The changes you are going to do can't be reverted. Continue?"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE ID_FISCAL = 'ES-NEW' AND "
                                           "CD_AGENT IS NULL AND DS_CUSTOMER STARTING WITH 'Mr '")),
                 qint64(25));
        QCOMPARE(FDB->Customer(QStringLiteral("A001"), QStringLiteral("IBAN")), QStringLiteral("ES00 A001"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("The changes have been saved."));

        // A row another user changed meanwhile is left out, and the status line says so.
        dialogs->AnswerText(QStringLiteral("ES-TWO"));
        Choose("ID_FISCAL", view->MenuItemAssignTheNextValue);
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET ID_FISCAL = 'THEIRS' WHERE CD_CUSTOMER = 'A002'"));
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Saved 24; 1 left out, changed meanwhile by another user: A002."));
        QVERIFY(messages->Asked().back().Text.contains(QStringLiteral("A002")));
        QCOMPARE(FDB->Customer(QStringLiteral("A002"), QStringLiteral("ID_FISCAL")),
                 QStringLiteral("THEIRS"));
        QCOMPARE(FDB->Customer(QStringLiteral("A003"), QStringLiteral("ID_FISCAL")),
                 QStringLiteral("ES-TWO"));
        QVERIFY(FFailures.isEmpty());
    }

    void theSupplierScreenChecksItsCodesAndAlwaysAsksToCancel() {
        TBulkPartiesView* view = Search(QStringLiteral("TBulkSuppliersController"), "CD_SUPPLIER", "S*");
        QCOMPARE(view->windowTitle(), QStringLiteral("Massive Suppliers Management"));
        QCOMPARE(view->TextSelection->text(), QStringLiteral("20"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("QQQ"));
        Choose("CD_ROUTE", view->MenuItemAssignTheNextValue);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("No existe el código introducido"));
        QCOMPARE(Values("CD_ROUTE"), QStringList(20, QStringLiteral("R1")));
        QCOMPARE(Values("WAS_MODIFIED"), QStringList(20, QStringLiteral("N")));
        dialogs->AnswerText(QStringLiteral("R2"));
        Choose("CD_ROUTE", view->MenuItemAssignTheNextValue);
        QCOMPARE(Values("CD_ROUTE"), QStringList(20, QStringLiteral("R2")));
        dialogs->AnswerText(QStringLiteral("specify"));
        Choose("DS_SUPPLIER", view->MenuItemAddATextAt);
        QCOMPARE(dialogs->Asked.mid(2), QStringList({"Cambiar DESCRIPCIÓN"}));
        dialogs->AnswerText(QStringLiteral("FINAL"));
        dialogs->AnswerText(QStringLiteral(" Co"));
        Choose("DS_SUPPLIER", view->MenuItemAddATextAt);
        QCOMPARE(dialogs->Asked.mid(3), QStringList({"Cambiar DESCRIPCIÓN", "Cambiar el DESCRIPCIÓN"}));
        QCOMPARE(Cell(0, "DS_SUPPLIER"), QStringLiteral("Supplier 1 Co"));

        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(FDB->Count(QStringLiteral(
                     "SELECT COUNT(*) FROM SUPPLIERS WHERE CD_ROUTE = 'R2' AND CD_ZONE = 'Z1'")),
                 qint64(20));
        QCOMPARE(FDB->Supplier(QStringLiteral("S020"), QStringLiteral("DS_SUPPLIER")),
                 QStringLiteral("Supplier 20 Co"));
        // Saved or not, Esc asks here; No keeps the list.
        const size_t asked = messages->Asked().size();
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().size(), asked + 1);
        QCOMPARE(messages->Asked().back().Text, Discard);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FFailures.isEmpty());
    }

    // The save in either language: its status lines, its question and the box that names
    // the rows another user changed meanwhile, captions and buttons included.
    void theSaveSpeaksTheSessionsLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("English") << TLanguageLocation::en_GB
                                 << "2 will be updated and 0 created; 0 rows are left out."
                                 << "The changes you are going to do can't be reverted. Continue?"
                                 << "Saved 1; 1 left out, changed meanwhile by another user: A002."
                                 << "A T T E N T I O N !" << QStringList{"&OK"} << QStringList{"&Yes", "&No"};
        QTest::newRow("Castellano")
            << TLanguageLocation::es_ES << "Se actualizarán 2 y se crearán 0; se omiten 0 filas."
            << "Los cambios que se van a realizar no son reversibles ¿continuar?"
            << "Se han guardado 1; se han dejado fuera 1, cambiados entretanto por otro "
               "usuario: A002."
            << "¡ A T E N C I Ó N !" << QStringList{"&Aceptar"} << QStringList{"&Si", "&No"};
    }

    void theSaveSpeaksTheSessionsLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, plan);
        QFETCH(QString, question);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        FSetup->SetLanguage(language);
        QFETCH(QStringList, answers);
        TBulkPartiesView* view = Search(QStringLiteral("TBulkCustomersController"), "ID_FISCAL", "<F003");
        QCOMPARE(view->TextSelection->text(), QStringLiteral("2"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("ES-NEW"));
        Choose("ID_FISCAL", view->MenuItemAssignTheNextValue);
        FDB->Exec(QStringLiteral("UPDATE CUSTOMERS SET ID_FISCAL = 'THEIRS' WHERE CD_CUSTOMER = 'A002'"));
        // Asked first, and left with No: the plan stays in the status line.
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(view->StatusText(), plan);
        QCOMPARE(messages->Asked().back().Text, question);
        QCOMPARE(messages->Asked().back().Captions, answers);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        const auto& told = messages->Asked().back();
        QCOMPARE(told.Caption, caption);
        QCOMPARE(told.Captions, buttons);
        QCOMPARE(told.Text, RowsChangedByAnotherUserText(language, {QStringLiteral("A002")}));
        QCOMPARE(view->StatusText(), result);
        QVERIFY(FFailures.isEmpty());
    }

    void copiesAndDeletesGoThroughTheCodeMenu() {
        FDB->AddSalesQuote(QStringLiteral("B018"));
        TBulkPartiesView* view = Open(QStringLiteral("TBulkCustomersController"));
        QTest::keyClicks(Edit("CD_CUSTOMER"), QStringLiteral("B*"));
        QTest::keyClicks(Edit("ID_FISCAL"), QStringLiteral(">=X017"));
        QTest::keyClick(Edit("CD_CUSTOMER"), Qt::Key_F5);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("4"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("ABCDEFGHIJKLMNOP"));
        Choose("CD_CUSTOMER", view->MenuItemCopyToNewCodes);
        QCOMPARE(view->StatusText(), QStringLiteral("La plantilla indicada no es válida"));
        dialogs->AnswerText(std::nullopt);
        Choose("CD_CUSTOMER", view->MenuItemCopyToNewCodes);
        QCOMPARE(view->StatusText(), QStringLiteral("No se ha especificado la plantilla a aplicar"));
        QCOMPARE(Values("WAS_MODIFIED"), QStringList(4, QStringLiteral("N")));

        messages->Answer(TModalResult::mrYes);
        Choose("CD_CUSTOMER", view->MenuItemDeleteListed);
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral(
                     "La operación de borrado es DEFINITIVA. No habrá vuelta atrás. ¿Desea continuar?"));
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY2(FFailures.isEmpty(), qPrintable(FFailures.join('\n')));
        QCOMPARE(view->StatusText(), QStringLiteral("Deleted 3; 1 could not be deleted: B018"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("1"));
        QCOMPARE(Cell(0, "CD_CUSTOMER"), QStringLiteral("B018"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS")), qint64(57));

        // A copy to free codes, then the save, creates the customers.
        dialogs->AnswerText(QStringLiteral("N"));
        Choose("CD_CUSTOMER", view->MenuItemCopyToNewCodes);
        QCOMPARE(Cell(0, "CD_CUSTOMER"), QStringLiteral("N018"));
        QCOMPARE(Values("EXISTS_PREVIOUSLY"), QStringList{QStringLiteral("N")});
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnSaveToDatabase, Qt::LeftButton);
        QCOMPARE(FDB->Customer(QStringLiteral("N018"), QStringLiteral("DS_CUSTOMER")),
                 QStringLiteral("Beta 18"));
        QVERIFY(FFailures.isEmpty());
    }

    void aDoubleClickPicksTheCustomerForTheRow() {
        TBulkPartiesView* view = Search(QStringLiteral("TBulkCustomersController"), "CD_CUSTOMER", "C001");
        emit view->Grid->doubleClicked(view->Grid->model()->index(0, Column("DS_CUSTOMER")));
        QVERIFY2(FFailures.isEmpty(), qPrintable(FFailures.join('\n')));
        const int index = FManager->Search(QStringLiteral("TCustomersController"));
        QVERIFY(index >= 0);
        auto& customers = static_cast<TCustomersController&>(FManager->Controllers(index));
        QCOMPARE(customers.ShowItem()->Field(QStringLiteral("CD_CUSTOMER")).AsString(),
                 QStringLiteral("C001"));
        QVERIFY(customers.LocateCode(QStringLiteral("C002")));
        QTest::mouseClick(customers.CustomersView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(Cell(0, "CD_CUSTOMER"), QStringLiteral("C002"));
        QCOMPARE(Cell(0, "DS_CUSTOMER"), QStringLiteral("Gamma 2"));
        QCOMPARE(Cell(0, "ID_FISCAL"), QStringLiteral("Y002"));
        QCOMPARE(Cell(0, "WAS_MODIFIED"), QStringLiteral("Y"));
        customers.CustomersView()->close();
        QVERIFY(FFailures.isEmpty());
    }

private:
    TBulkPartiesView* Open(const QString& AClass) {
        FScreen = static_cast<TBulkPartiesController*>(&OpenScreen(*FManager, *FSetup, AClass));
        return FScreen->BulkView();
    }

    TBulkPartiesView* Search(const QString& AClass, const char* AColumn, const char* ACriterion) {
        TBulkPartiesView* view = Open(AClass);
        QTest::keyClicks(Edit(AColumn), QLatin1String(ACriterion));
        QTest::keyClick(Edit(AColumn), Qt::Key_F5);
        return view;
    }

    QLineEdit* Edit(const char* AColumn) const {
        return FScreen->BulkView()->Criterion(QLatin1String(AColumn))->Edit;
    }

    int Column(const char* AName) const { return FScreen->Model().ColumnOf(QLatin1String(AName)); }

    QString Cell(int ARow, const char* AColumn) const {
        return FScreen->Model().Table().Text(ARow, Column(AColumn));
    }

    QStringList Values(const char* AColumn) const {
        QStringList values;
        for (int row = 0; row < FScreen->Model().Table().RowCount(); ++row)
            values << Cell(row, AColumn);
        return values;
    }

    // Presses the column's menu button and picks the entry, as the user does.
    void Choose(const char* AColumn, QAction* AEntry) {
        QPushButton* button = FScreen->BulkView()->MenuButton(QLatin1String(AColumn));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(FScreen->CurrentColumn(), QLatin1String(AColumn));
        auto* menu = qobject_cast<QMenu*>(AEntry->parent());
        AEntry->trigger();
        if (menu) menu->hide();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<BulkPartiesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TBulkPartiesController* FScreen = nullptr;
    QStringList FFailures;
};

QTEST_MAIN(BulkPartiesScreenTest)
#include "BulkPartiesScreenTest.moc"
