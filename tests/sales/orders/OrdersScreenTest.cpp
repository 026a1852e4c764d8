// The sales order screen on an embedded database: the edit cycle with its lines and
// files, a referenced order, a failed save, the line form by price type, a manual
// series, drops on the header lookups, the attached files and the kind's row names.
#include "ControllerLinOrdSls.h"
#include "ControllerOrdersSls.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "MastersScreens.h"
#include "NumbersByHand.h"
#include "PartyScreens.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "SalesDocumentTestData.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"
#include "ViewDocumentStates.h"
#include "ViewFilterDocsSls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

void SetValue(TCustomOrm& ARecord, const char* AField, const QString& AValue) {
    ARecord.Field(QLatin1String(AField)).SetAsString(AValue);
}

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

bool Editable(QWidget* AEdit) {
    auto* edit = qobject_cast<QLineEdit*>(AEdit);
    return AEdit->isEnabled() && !(edit && edit->isReadOnly());
}

} // namespace

class OrdersScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareScreens(); }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('ORD_SLS', "
                  "'Sales orders', 'IN_COURSE')");
        for (const auto& [state, step] :
             QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}})
            FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('ORD_SLS', :s, :n)",
                      {{"s", state}, {"n", step}});
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_TEST_FILES_ORD_SLS"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TRIGGER TR_TEST_FILES_ORD_SLS FOR FILES_ORD_SLS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
            "IF (NEW.ID_FILE_ORD_SLS IS NULL) THEN NEW.ID_FILE_ORD_SLS = GEN_ID(SQ_TEST_FILES_ORD_SLS, 1); "
            "END"));
    }

    void cleanup() {
        ForgetParameters();
        CloseScreens();
    }

    // New, customer typed, two lines under a points schema, Accept; a quantity changed;
    // a clone with its files; a delete after the question.
    void newModifyCloneAndDeleteAnOrder() {
        TTestMessages messages;
        TTestClock clock;
        TOrdersSlsController& orders = Open(TLanguageLocation::es_ES);
        TDocumentView* view = orders.DocumentView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Pedidos (Gestión)"));
        QCOMPARE(view->objectName(), QStringLiteral("OrdersSlsView"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(orders.EditCD_SERIES->text(), QStringLiteral("O1"));
        QCOMPARE(orders.EditNM_ORD_SLS->text(), QStringLiteral("1"));
        TypeCustomer(orders, QStringLiteral("c1"));
        QCOMPARE(Value(*orders.EditDocument(), "DS_CUSTOMER"), QStringLiteral("First customer"));
        orders.SetPriceSchema(QStringLiteral("S2"));
        QCOMPARE(Value(*orders.EditDocument(), "PRICE_TYPE"), QStringLiteral("P"));
        AddLineThroughTheForm(orders, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("4"));
        AddLineThroughTheForm(orders, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("2"));
        QTest::keyClick(orders.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_SLS"), 1);
        QCOMPARE(
            FDB->Column("SELECT CAST(PRI_UNIT AS NUMERIC(15,2)) || ' ' || CAST(IMP_NET AS NUMERIC(15,2)) "
                        "FROM LIN_ORD_SLS ORDER BY LN_ORD_SLS"),
            (QStringList{QStringLiteral("10.00 20.00"), QStringLiteral("5.00 5.00")}));
        QCOMPARE(orders.ListRows()->rowCount(), 1);
        const QString id = orders.ShownId();

        // A quantity changed: the stored totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        orders.LinesEditing()->ModifyLine(0);
        SetValue(*orders.LinesEditing()->Current(), "QTY_QUANTITY", QStringLiteral("5"));
        orders.LinesEditing()->FieldChanged();
        QVERIFY(orders.LinesEditing()->Accept());
        orders.LinesChanged();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        // 5 × 10 + 5, less the customer's 10 % and 5 % over it.
        QCOMPARE(FDB->Column("SELECT CAST(IMP_NET AS NUMERIC(15,2)) FROM ORDERS_SLS").value(0),
                 QStringLiteral("47.03"));

        // A clone with its files: a new identifier, today, the initial state, the next number.
        FDB->Exec("UPDATE ORDERS_SLS SET CD_DOC_STATE = 'READY', ID_BDG_SLS = 'Q9'");
        FDB->Exec(
            "INSERT INTO FILES_ORD_SLS (ID_ORD_SLS, DS_FILE_ORD_SLS, DTE_INSERT) VALUES (:id, 'plan.pdf', "
            "'2024-01-01')",
            {{"id", id}});
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->GroupBoxClone->isVisible());
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString clone =
            FDB->Column("SELECT ID_ORD_SLS FROM ORDERS_SLS WHERE ID_ORD_SLS <> :id", {{"id", id}}).value(0);
        QCOMPARE(clone.size(), 32);
        QCOMPARE(
            FDB->Column("SELECT NM_ORD_SLS || ' ' || CD_DOC_STATE || ' ' || CAST(DTE_ORD_SLS AS DATE) || "
                        "' ' || ID_BDG_SLS FROM ORDERS_SLS WHERE ID_ORD_SLS = :id",
                        {{"id", clone}}),
            QStringList{QStringLiteral("2 IN_COURSE ") + clock->Now().date().toString(Qt::ISODate) +
                        QStringLiteral(" Q9")});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_ORD_SLS WHERE ID_ORD_SLS = :id", {{"id", clone}}), 2);
        QCOMPARE(
            FDB->Column("SELECT DS_FILE_ORD_SLS FROM FILES_ORD_SLS WHERE ID_ORD_SLS = :id", {{"id", clone}}),
            QStringList{QStringLiteral("plan.pdf")});
        QCOMPARE(orders.ShownId(), clone);

        // Delete after the question: lines, files and states go too.
        FDB->Exec("INSERT INTO ORD_SLS_STATES (ID_ORD_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES (:id, "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')",
                  {{"id", clone}});
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        for (const char* table : {"ORDERS_SLS", "LIN_ORD_SLS", "FILES_ORD_SLS", "ORD_SLS_STATES"})
            QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ORD_SLS = :id").arg(table),
                                {{"id", clone}}),
                     0);
        QCOMPARE(orders.ListRows()->rowCount(), 1);
        view->close();
    }

    // An order a delivery note copied: Delete is refused naming the table, Modify keeps
    // the customer; the workflow's rights gate Modify, Clone and Delete; closing the
    // program while editing asks first.
    void aReferencedOrderAndTheRightsOfTheUser() {
        TTestMessages messages;
        AddOrder(QStringLiteral("O-1"));
        FDB->Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, ID_ORD_SLS, LN_ORD_SLS, APPLY_SURCHARGE) "
                  "VALUES ('D1', 1, 'O-1', 1, 'N')");
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Value with reference in the table LIN_DLN_SLS. Can't be deleted"));
        QVERIFY(messages->Asked().empty());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!Editable(orders.EditCD_CUSTOMER_H));
        messages->Answer(TModalResult::mrNo);
        QVERIFY(!orders.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        FDB->Exec("DELETE FROM LIN_DLN_SLS");
        FDB->Exec("UPDATE ORDERS_SLS SET CD_DOC_STATE = 'READY'");
        FDB->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('ORD_SLS', 'READY', 'ADMIN', 'N', 'N', 'N')");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        const size_t asked = messages->Asked().size();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->StatusText().isEmpty());
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(messages->Asked().size(), asked);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_SLS"), 1);
        view->close();
    }

    // A delete the model refuses shows its message and keeps the order listed; a new
    // order whose identifier is taken names the number's label.
    void aFailedDeleteAndATakenIdentifier() {
        TTestMessages messages;
        AddOrder(QStringLiteral("O-1"));
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        FDB->Exec("DELETE FROM LIN_ORD_SLS");
        FDB->Exec("DELETE FROM ORDERS_SLS");
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY(!view->StatusText().isEmpty());
        QCOMPARE(orders.ListRows()->rowCount(), 1);
        QCOMPARE(orders.ShownId(), QStringLiteral("O-1"));

        AddOrder(QStringLiteral("O-2"));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        TypeCustomer(orders, QStringLiteral("C1"));
        SetValue(*orders.EditDocument(), "ID_ORD_SLS", QStringLiteral("O-2"));
        QTest::keyClick(orders.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The provided Serial/Nº exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_SLS"), 1);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A failure while storing the second line: nothing stored, the counter unchanged, the
    // screen still editing with the message.
    void aFailedSaveStoresNothingAndKeepsEditing() {
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_INJECTED 'injected failure'"));
        FDB->DB().ExecuteDirect(
            QStringLiteral("CREATE TRIGGER FAIL_SECOND FOR LIN_ORD_SLS BEFORE INSERT AS "
                           "BEGIN IF (NEW.LN_ORD_SLS = 2) THEN EXCEPTION E_INJECTED; END"));
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(orders, QStringLiteral("C1"));
        AddLine(orders, QStringLiteral("I1"), QStringLiteral("1"), QStringLiteral("10"));
        AddLine(orders, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("20"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->StatusText().contains(QStringLiteral("injected failure")));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_SLS"), 0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_ORD_SLS"), 0);
        QCOMPARE(FDB->Count("SELECT COALESCE(COUNTER, 0) FROM SERIES WHERE CD_SERIES = 'O1'"), 0);
        QCOMPARE(orders.EditDocument()->LineCount(), qsizetype(2));
        // Once the failure is gone the same edit is stored.
        FDB->DB().ExecuteDirect(QStringLiteral("DROP TRIGGER FAIL_SECOND"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_ORD_SLS"), 2);
        view->close();
    }

    void theLineFormOpensThePriceOfTheSchemasType_data() {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("editable");
        QTest::newRow("N") << QStringLiteral("S1") << QStringLiteral("EditPRI_UNIT");
        QTest::newRow("P") << QStringLiteral("S2") << QStringLiteral("EditPRI_POINTS");
        QTest::newRow("T") << QStringLiteral("S3") << QStringLiteral("EditPRI_WITH_TAX");
    }

    void theLineFormOpensThePriceOfTheSchemasType() {
        QFETCH(QString, schema);
        QFETCH(QString, editable);
        FDB->Exec("INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, PRICE_TYPE, APPLY_TO, ACTIVE, IS_DEFAULT) "
                  "VALUES ('S3', 'With tax', 'T', 'B', 'Y', 'N')");
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(orders, QStringLiteral("C1"));
        orders.SetPriceSchema(schema);
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = orders.LineWindow()->View();
        QCOMPARE(form->objectName(), QStringLiteral("LinOrdSlsView"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Lineas de Pedidos de Venta"));
        for (QLineEdit* price : {form->EditPRI_UNIT, form->EditPRI_POINTS, form->EditPRI_WITH_TAX})
            QCOMPARE(Editable(price), price->objectName() == editable);
        orders.LineWindow()->CloseIt();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A manual series takes the free number typed and leaves its counter; an empty number
    // stops Accept.
    void aManualSeriesKeepsTheTypedNumberAndItsCounter() {
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, COUNTER, ACTIVE, PRIORITY, IS_MANUAL) "
                  "VALUES ('OM', 'Manual', 'ORD_SLS', 300, 'Y', 99, 'Y')");
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(orders, QStringLiteral("C1"));
        orders.ChooseSeries(QStringLiteral("OM"));
        QCOMPARE(orders.EditCD_SERIES->text(), QStringLiteral("OM"));
        QVERIFY(Editable(orders.EditNM_ORD_SLS));
        orders.EditNM_ORD_SLS->clear();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_SLS"), 0);
        orders.EditNM_ORD_SLS->setText(QStringLiteral("12"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CD_SERIES || NM_ORD_SLS FROM ORDERS_SLS"), QStringList{"OM12"});
        QCOMPARE(FDB->Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'OM'"), 300);
        view->close();
    }

    // A zone card dropped on the zone lists while editing sets the zone; a payment form
    // there is refused; nothing is taken outside editing.
    void dropsOnTheHeaderLookups() {
        AddOrder(QStringLiteral("O-1"));
        FDB->Exec("INSERT INTO ZONES (CD_ZONE, DS_ZONE) VALUES ('Z2', 'South')");
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        auto* zone = view->findChild<TComboPair*>(QStringLiteral("PairZone"));
        QVERIFY(zone);
        QVERIFY(!DropRecord(zone, QStringLiteral("TZoneOrm"), QStringLiteral("Z2")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!DropRecord(zone, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QVERIFY(DropRecord(zone, QStringLiteral("TZoneOrm"), QStringLiteral("Z2")));
        QCOMPARE(Value(*orders.EditDocument(), "CD_ZONE"), QStringLiteral("Z2"));
        QCOMPARE(Value(*orders.EditDocument(), "CD_PAYMENT_FORM"), QString());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Column("SELECT CD_ZONE FROM ORDERS_SLS"), QStringList{"Z2"});
        // The transports' list button waits for its screen.
        auto* transports = view->findChild<QPushButton*>(QStringLiteral("BtnListTransports"));
        QVERIFY(transports && !transports->isEnabled());
        view->close();
    }

    // The files tab gets the common texts and the enterprise's filter, for the order as
    // for the quote; files are written at once.
    void theAttachedFilesOfAnOrder() {
        AddOrder(QStringLiteral("O-1"));
        const TTestDialogs dialogs;
        TTestMessages messages;
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        TAttachmentsPanel* panel = view->ListBoxFILES;
        const QString importText = panel->BtnImport->text();
        QVERIFY(!importText.isEmpty());
        view->ShowEditPage();
        const QString offer = WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "first");

        // Attached while the order is modified: the file stays after Cancel.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        dialogs->AnswerFile(offer);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("A file imported."));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM FILES_ORD_SLS WHERE ID_ORD_SLS = 'O-1'"), 1);
        QCOMPARE(panel->Count(), 1);

        // The same name again, answered No: the stored file stays.
        WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "second");
        messages->Answer(TModalResult::mrNo);
        dialogs->AnswerFile(offer);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));
        QCOMPARE(FDB->Column("SELECT CAST(BLOB_FILE AS VARCHAR(20)) FROM FILES_ORD_SLS"),
                 QStringList{"first"});

        // Three dropped, one outside the filter.
        emit panel->DropArea->FilesDropped({WriteFile(FFiles.path(), QStringLiteral("PLAN.PDF"), "p"),
                                            WriteFile(FFiles.path(), QStringLiteral("run.sh"), "r"),
                                            WriteFile(FFiles.path(), QStringLiteral("notes.doc"), "n")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("2 files imported of 3 processed"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM FILES_ORD_SLS"), 3);
        view->close();

        TBudgetsSlsController& quotes = static_cast<TBudgetsSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBudgetsSlsController")));
        QCOMPARE(quotes.DocumentView()->ListBoxFILES->BtnImport->text(), importText);
        quotes.DocumentView()->close();
    }

    // The filter popover takes its criteria, and the order list stays as it was.
    void theFilterPopoverChangesNothing() {
        AddOrder(QStringLiteral("O-1"));
        AddOrder(QStringLiteral("O-2"));
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        TFilterDocsSlsPanel* filter = orders.FilterPanel();
        QVERIFY(filter);
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        {
            const TTestDialogs dialogs;
            dialogs->AnswerText(QStringLiteral("3"));
            QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        }
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(orders.ListRows()->rowCount(), 2);
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(orders.ListRows()->rowCount(), 2);
        view->close();
    }

    // The card, line and state rows carry the order's names; the quote keeps its own.
    void theRowsAreNamedByTheKind() {
        AddOrder(QStringLiteral("O-1"));
        FDB->Exec("INSERT INTO ORD_SLS_STATES (ID_ORD_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES ('O-1', "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')");
        TOrdersSlsController& orders = Open(TLanguageLocation::en_GB);
        TDocumentView* view = orders.DocumentView();
        QCOMPARE(view->DragTreeView->objectName(), QStringLiteral("PedVtaStyle"));
        QCOMPARE(view->TreeViewLines->Row(0).objectName(), QStringLiteral("PedVtaLineStyle"));
        QTreeWidget* states = view->TreeViewPreviousStates;
        QCOMPARE(states->topLevelItemCount(), 1);
        QCOMPARE(states->itemWidget(states->topLevelItem(0), 0)->objectName(),
                 QStringLiteral("PedVtaStateStyle"));
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textNUM_DOC")), QStringLiteral("1"));
        // Opened in series order, the card lights the series and number; by customer, the customer.
        QCOMPARE(orders.LitOrderMark(), QStringLiteral("EffectNumDoc"));
        QVERIFY(view->DragTreeView->IsLit(QStringLiteral("textSERIE")));
        QVERIFY(view->DragTreeView->IsLit(QStringLiteral("textNUM_DOC")));
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        orders.OrderByPanel()->PartyChoice()->click();
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        QVERIFY(view->DragTreeView->IsLit(QStringLiteral("textCD_CLIENTE")));
        QVERIFY(!view->DragTreeView->IsLit(QStringLiteral("textSERIE")));
        view->close();
        TBudgetsSlsController& quotes = static_cast<TBudgetsSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBudgetsSlsController")));
        QCOMPARE(quotes.DocumentView()->DragTreeView->objectName(), QStringLiteral("PtoVtaStyle"));
        quotes.DocumentView()->close();
    }

private:
    TOrdersSlsController& Open(TLanguageLocation ALanguage) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), ALanguage);
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf"));
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TOrdersSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TOrdersSlsController")));
    }

    // A line typed into the order's line window (the price the schema's type opens) and
    // accepted with F9.
    static void AddLineThroughTheForm(TOrdersSlsController& AOrders, const QString& AItem,
                                      const QString& AQuantity, const QString& APrice) {
        QTest::mouseClick(AOrders.DocumentView()->BtnNewLine, Qt::LeftButton);
        QVERIFY(AOrders.LineWindow() && AOrders.LineWindow()->IsOpen());
        TDocumentLinesView* form = AOrders.LineWindow()->View();
        const auto type = [](QLineEdit* AEdit, const QString& AText) {
            AEdit->setFocus();
            AEdit->selectAll();
            QTest::keyClicks(AEdit, AText);
            QTest::keyClick(AEdit, Qt::Key_Tab);
        };
        type(form->EditCD_ITEM, AItem);
        type(form->EditQTY_QUANTITY, AQuantity);
        for (QLineEdit* price : {form->EditPRI_UNIT, form->EditPRI_POINTS, form->EditPRI_WITH_TAX})
            if (Editable(price)) type(price, APrice);
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(!AOrders.LineWindow()->IsOpen());
    }

    // A stored order of customer C1 in series O1, number 1, in course, with one line of item I1.
    void AddOrder(const QString& AId) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TOrdSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TOrderSlsOrm order(Formats);
        FillTestSalesHeader(order, OrdSlsKind(), AId, QStringLiteral("O1"));
        TCustomOrm& line =
            AddTestSalesLine(order, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
        line.Edit();
        SetValue(line, "CD_ITEM", QStringLiteral("I1"));
        line.Post();
        CalculateTestDocument(order, OrdSlsKind());
        WithNumbersByHand(model.DBController(), order.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, order, TNumbering::nmKeep, true); });
    }

    QTemporaryDir FFiles;
};

QTEST_MAIN(OrdersScreenTest)
#include "OrdersScreenTest.moc"
