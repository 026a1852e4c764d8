// The quote screen on an embedded database: list, shown quote, edit cycle with the
// workflow's rights, header customer, discounts, price schema and drops.
#include "ControllerBudgetsSls.h"
#include "ControllerCustomers.h"
#include "ControllerLinBdgSls.h"
#include "ControllerReporting.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsController.h"
#include "EnterpriseTables.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "ModelCustomers.h"
#include "MonitoredTransactions.h"
#include "QuoteScreenTestBase.h"
#include "QuoteTotals.h"
#include "QuotesDatabase.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"
#include "ViewFilterDocsSls.h"
#include "ViewFrameSelectASerie.h"
#include "ViewParty.h"
#include "ViewVATRegimeGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

const TDisplayFormats Formats;
const QString Screen = QStringLiteral("TBudgetsSlsController");

void SetValue(TCustomOrm& ARecord, const char* AField, const QString& AValue) {
    ARecord.Field(QLatin1String(AField)).SetAsString(AValue);
}

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

} // namespace

class QuotesScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        for (const char* user : {"U1", "U2"})
            FSystem->Exec(
                QStringLiteral("INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, "
                               "CONFIGURATOR) VALUES (:u, 'x', 0, 'N', 'N')"),
                {{QStringLiteral("u"), QLatin1String(user)}});
    }

    void init() { OpenDatabase(); }

    void cleanup() { CloseScreens(); }

    void newModifyCloneAndDeleteAQuote() {
        TTestMessages messages;
        TTestClock clock;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Pesupuestos (Gestión)"));
        QCOMPARE(quotes.ListRows()->rowCount(), 0);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(quotes.EditCD_SERIES->text(), QStringLiteral("A"));
        QCOMPARE(quotes.EditNM_BDG_SLS->text(), QStringLiteral("42"));
        QVERIFY(!quotes.EditCD_SERIES->isEnabled() || quotes.EditCD_SERIES->isReadOnly());
        TypeCustomer(quotes, QStringLiteral("c1"));
        QCOMPARE(Value(*quotes.EditDocument(), "DS_CUSTOMER"), QStringLiteral("First customer"));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_PAYMENT_FORM"), QStringLiteral("P1"));
        AddLine(quotes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("100"));
        AddLineThroughTheForm(quotes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("50"));
        QCOMPARE(view->TreeViewLines->Count(), 2);
        QCOMPARE(view->TreeViewLines->Row(1).ShownState(), QStringLiteral("img_new"));
        QVERIFY(view->TreeViewLines->Row(0).BtnDeleteLine->isEnabled());
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 1);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 2);
        QCOMPARE(FDB->Column("SELECT DESCRIPTION FROM LIN_BDG_SLS WHERE CD_ITEM = 'I2'").value(0),
                 QStringLiteral("Chair"));
        QCOMPARE(FDB->Column("SELECT QTY_QUANTITY FROM LIN_BDG_SLS WHERE CD_ITEM = 'I2'").value(0).toDouble(),
                 1.0);
        QCOMPARE(quotes.ListRows()->rowCount(), 1);
        const QString id = quotes.ShownId();
        QCOMPARE(view->DragTreeView->Text("textCD_CLIENTE"), QStringLiteral("C1     -     First customer"));
        QCOMPARE(view->TreeViewLines->Row(0).ShownState(), QStringLiteral("img_unchanged"));
        QVERIFY(!view->TreeViewLines->Row(0).BtnDeleteLine->isEnabled());
        const QString net = FDB->Column("SELECT IMP_NET FROM BUDGETS_SLS").value(0);

        // A quantity changed: the stored totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!quotes.EditNM_BDG_SLS->isEnabled() || quotes.EditNM_BDG_SLS->isReadOnly());
        quotes.LinesEditing()->ModifyLine(0);
        SetValue(*quotes.LinesEditing()->Current(), "QTY_QUANTITY", QStringLiteral("5"));
        quotes.LinesEditing()->FieldChanged();
        QVERIFY(quotes.LinesEditing()->Accept());
        quotes.LinesChanged();
        QCOMPARE(view->TreeViewLines->Row(0).ShownState(), QStringLiteral("img_modified"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FDB->Column("SELECT IMP_NET FROM BUDGETS_SLS").value(0) != net);
        QCOMPARE(FDB->Column("SELECT QTY_QUANTITY FROM LIN_BDG_SLS WHERE CD_ITEM = 'I1'").value(0).toDouble(),
                 5.0);

        // A clone with its files.
        FDB->Exec(
            "INSERT INTO FILES_BDG_SLS (ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT) VALUES (:id, 'plan.pdf', "
            "'2024-01-01')",
            {{"id", id}});
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("¿Duplicar el Documento actual?"));
        QVERIFY(view->GroupBoxClone->isVisible());
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 2);
        const QString clone =
            FDB->Column("SELECT ID_BDG_SLS FROM BUDGETS_SLS WHERE ID_BDG_SLS <> :id", {{"id", id}}).value(0);
        QCOMPARE(clone.size(), 32);
        QCOMPARE(
            FDB->Column("SELECT NM_BDG_SLS || ' ' || CD_DOC_STATE || ' ' || CAST(DTE_BDG_SLS AS DATE) FROM "
                        "BUDGETS_SLS WHERE ID_BDG_SLS = :id",
                        {{"id", clone}}),
            QStringList{QStringLiteral("43 IN_COURSE 2024-01-01")});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS WHERE ID_BDG_SLS = :id", {{"id", clone}}), 2);
        QCOMPARE(
            FDB->Column("SELECT DS_FILE_BDG_SLS FROM FILES_BDG_SLS WHERE ID_BDG_SLS = :id", {{"id", clone}}),
            QStringList{QStringLiteral("plan.pdf")});
        QCOMPARE(quotes.ShownId(), clone);

        // Delete after the question: lines, files and states go too.
        FDB->Exec("INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES (:id, "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')",
                  {{"id", clone}});
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Realmente desea eliminar el elemento seleccionado?"));
        for (const char* table : {"BUDGETS_SLS", "LIN_BDG_SLS", "FILES_BDG_SLS", "BDG_SLS_STATES"})
            QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_BDG_SLS = :id").arg(table),
                                {{"id", clone}}),
                     0);
        QCOMPARE(quotes.ListRows()->rowCount(), 1);
        QVERIFY(view->IsSearchPageShown());
        view->close();
    }

    // Another user saved the quote while it was being edited: Accept is refused with the
    // document's text, the quote is shown as stored now, and the typed header value is
    // named beside the refusal.
    void aQuoteChangedMeanwhileIsShownAgainAsStored() {
        TTestClock clock;
        const TTestMessages messages;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        ModifyAnAcceptedQuoteOfC1(quotes);
        if (QTest::currentTestFailed()) return;
        quotes.EditHIS_DOCUMENT->setText(QStringLiteral("Mine"));
        FDB->Exec("UPDATE BUDGETS_SLS SET HIS_DOCUMENT = 'Theirs'");
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        const QString refusal = QStringLiteral(
            "Another user has changed the document. It is shown again with its current state.");
        QCOMPARE(view->StatusText(), refusal);
        QCOMPARE(messages->OtherThanRefusal(refusal, QStringLiteral(": Mine")), QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT HIS_DOCUMENT FROM BUDGETS_SLS").value(0), QStringLiteral("Theirs"));
        QCOMPARE(quotes.EditHIS_DOCUMENT->text(), QStringLiteral("Theirs"));
        view->close();
    }

    // Another user changed a line the user changed too: the refusal names what he typed
    // into that line, and the line he added, for re-entry.
    void aLineChangedMeanwhileIsNamedBesideTheRefusal() {
        TTestClock clock;
        const TTestMessages messages;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        ModifyAnAcceptedQuoteOfC1(quotes);
        if (QTest::currentTestFailed()) return;
        view->TreeViewLines->setFocus();
        QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(form && form->isVisible());
        form->EditQTY_QUANTITY->setFocus();
        form->EditQTY_QUANTITY->selectAll();
        QTest::keyClicks(form->EditQTY_QUANTITY, QStringLiteral("5"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(quotes.LineWindow()->IsOpen()); // on a fresh line
        QTest::keyClick(quotes.LineWindow()->View()->EditCD_ITEM, Qt::Key_Escape);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        AddLine(quotes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("7"));
        FDB->Exec("UPDATE LIN_BDG_SLS SET DESCRIPTION = 'Theirs'");
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        const QString refusal = QStringLiteral(
            "Another user has changed the document. It is shown again with its current state.");
        QCOMPARE(view->StatusText(), refusal);
        QCOMPARE(
            messages->OtherThanRefusal(refusal, QStringLiteral("Your entries: Line 1: Quantity: 5; New line: "
                                                               "Code: I2, Description: I2, Quantity: 1, "
                                                               "Price/u.: 7")),
            QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT DESCRIPTION || ' ' || CAST(QTY_QUANTITY AS INTEGER) FROM LIN_BDG_SLS"),
                 QStringList{QStringLiteral("Theirs 2")});
        view->close();
    }

    void aQuoteCopiedByLaterDocumentsIsNotDeleted() {
        TTestMessages messages;
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        FDB->Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
                  "VALUES ('D1', 1, 'Q1', 1, 'N')");
        FDB->Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
                  "VALUES ('O1', 1, 'Q1', 1, 'N')");
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Value with reference in the table LIN_DLN_SLS. Can't be deleted"));
        QVERIFY(messages->Asked().empty());
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 1);
        // Modify keeps the customer of a copied quote.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!quotes.EditCD_CUSTOMER_H->isEnabled() || quotes.EditCD_CUSTOMER_H->isReadOnly());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        // A new quote whose identifier is taken is not stored; the message names the identifier.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        TypeCustomer(quotes, QStringLiteral("C1"));
        SetValue(*quotes.EditDocument(), "ID_BDG_SLS", QStringLiteral("Q1"));
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The provided Identifier exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 1);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void locateOpensTheQuoteOrSaysItIsMissing() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q2"), 2, QStringLiteral("IN_COURSE"));
        for (const char* moment : {"2024-01-01 10:00", "2024-01-02 10:00"})
            FDB->Exec(
                "INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES ('Q2', "
                ":m, 'IN_COURSE', 'ADMIN')",
                {{"m", QLatin1String(moment)}});
        FDB->Exec(
            "INSERT INTO FILES_BDG_SLS (ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT) VALUES ('Q2', 'plan.pdf', "
            "'2024-01-01')");
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 0);
        QCOMPARE(view->ListBoxFILES->Count(), 0);
        quotes.Locate(QStringLiteral("ID_BDG_SLS"), QVariantList{QStringLiteral("NOPE")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QVERIFY(view->IsSearchPageShown());
        quotes.Locate(QStringLiteral("ID_BDG_SLS"), QVariantList{QStringLiteral("Q2")}, {});
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q2"));
        QVERIFY(!view->IsSearchPageShown());
        QCOMPARE(quotes.EditNM_BDG_SLS->text(), QStringLiteral("2"));
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textSTATE")), QStringLiteral("In course"));
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("In course"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 2);
        QCOMPARE(view->ListBoxFILES->Count(), 1);
        // Navigation moves the shown quote.
        QTest::mouseClick(view->BtnFirst, Qt::LeftButton);
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q2"));
        // A search by words; one that finds nothing keeps the shown quote.
        view->ShowSearchPage();
        view->EditSearch->setText(QStringLiteral("first cust"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(quotes.ListRows()->rowCount(), 2);
        view->EditSearch->setText(QStringLiteral("nobody here"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(quotes.ListRows()->rowCount(), 0);
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q2"));
        // Locate empties the search first.
        quotes.Locate(QStringLiteral("ID_BDG_SLS"), QVariantList{QStringLiteral("Q1")}, {});
        QVERIFY(view->EditSearch->text().isEmpty());
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        view->close();
    }

    // Accept places the saved quote in the list without reading the list on: a new one past
    // the rows read (it sorts last), a changed one where it stood; read to its end, the list
    // holds each quote once.
    void acceptShowsTheSavedQuoteWithoutReadingTheListAgain() {
        AddNumberedQuotes(450);
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        TDocumentListModel* rows = quotes.ListRows();
        const int read = TDocumentListModel::FetchBlock;
        QCOMPARE(rows->rowCount(), read);
        const QString id = AcceptANewQuoteOfC2(quotes);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE ID_BDG_SLS = :id AND NM_BDG_SLS = 451",
                            {{"id", id}}),
                 1);
        QCOMPARE(rows->rowCount(), read + 1);
        QCOMPARE(view->GridMain->currentIndex().row(), read);
        QCOMPARE(rows->IdAt(read), id);
        QCOMPARE(rows->ValueAt(read, QStringLiteral("DS_CUSTOMER")).toString(),
                 QStringLiteral("Second customer"));
        QCOMPARE(view->DragTreeView->Text("textCD_CLIENTE"), QStringLiteral("C2     -     Second customer"));
        QVERIFY2(!view->StatusText().contains(QStringLiteral("current search")),
                 qPrintable(view->StatusText()));

        // The fourth quote given a line: its row shows the new amount where it stands.
        view->GridMain->setCurrentIndex(rows->index(3, 1));
        const QString fourth = rows->IdAt(3);
        QCOMPARE(quotes.ShownId(), fourth);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        AddLine(quotes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("100"));
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->GridMain->currentIndex().row(), 3);
        QCOMPARE(quotes.ShownId(), fourth);
        QCOMPARE(rows->ValueAt(3, QStringLiteral("IMP_NET")).toString().toDouble(), 200.0);
        QCOMPARE(rows->rowCount(), read + 1);

        rows->FetchAll();
        QCOMPARE(rows->rowCount(), 451);
        QCOMPARE(Listed(quotes).size(), 451);
        QCOMPARE(rows->ReadRowOfId(id), 450);
        view->close();
    }

    // A saved quote that the search leaves out stays shown with the note, the grid on no row;
    // it is modified and refreshed as any shown quote, and the list keeps what it finds.
    void aSavedQuoteTheSearchLeavesOutStaysShown() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->EditSearch->setText(QStringLiteral("first cust"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(Listed(quotes), QSet<QString>({"Q1"}));
        const QString id = AcceptANewQuoteOfC2(quotes);
        QVERIFY(id != QStringLiteral("Q1"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE ID_BDG_SLS = :id", {{"id", id}}), 1);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        QCOMPARE(view->DragTreeView->Text("textCD_CLIENTE"), QStringLiteral("C2     -     Second customer"));
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("In course"));
        QCOMPARE(Listed(quotes), QSet<QString>({"Q1"}));
        QVERIFY(!view->GridMain->currentIndex().isValid());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(quotes.ShownId(), id);
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QCOMPARE(quotes.ShownId(), id);
        QCOMPARE(Listed(quotes), QSet<QString>({"Q1"}));
        // Moving in the list shows its quotes again.
        QTest::mouseClick(view->BtnFirst, Qt::LeftButton);
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        view->close();
    }

    void theWorkflowRightsOfTheUserGateModifyAndDelete() {
        TTestMessages messages;
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("READY"));
        {
            // U1 may not edit in READY: Modify says why and changes nothing.
            TBudgetsSlsController& quotes = Open(QStringLiteral("U1"), TLanguageLocation::en_GB);
            TDocumentView* view = quotes.DocumentView();
            view->ShowEditPage();
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QCOMPARE(view->Mode(), TMode::fmView);
            QVERIFY2(view->StatusText().contains(QStringLiteral("Ready")) &&
                         view->StatusText().contains(QStringLiteral("not allowed")),
                     qPrintable(view->StatusText()));
            view->close();
            FManager.reset();
            FlushDeletes();
        }
        // U2 has no row: DEFAULT lets him edit in READY but not delete.
        TBudgetsSlsController& quotes = Open(QStringLiteral("U2"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QVERIFY(!view->BtnDelete->isEnabled());
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 1);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void theHeaderTakesCustomersDiscountsAndSchemas() {
        TTestMessages messages;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(quotes, QStringLiteral("NOBODY"));
        QCOMPARE(view->StatusText(), QStringLiteral("El cliente indicado no está en la base de datos"));
        QVERIFY(quotes.EditDocument()->Field(QStringLiteral("CD_CUSTOMER")).IsNull());
        QCOMPARE(quotes.EditCD_CUSTOMER_H->text(), QStringLiteral("NOBODY"));

        TypeCustomer(quotes, QStringLiteral("C1"));
        QCOMPARE(Slots(quotes), (QStringList{"D1 Fixed 10", "D2 Prompt 5", "-"}));
        quotes.SetDiscount(QStringLiteral("D3"));
        QCOMPARE(Slots(quotes), (QStringList{"D1 Fixed 10", "D2 Prompt 5", "D3 Third 2"}));
        quotes.SetDiscount(QStringLiteral("D1"));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Se puede aplicar un máximo de tres descuentos"));
        quotes.SetDiscount(QStringLiteral("ZZ"));
        QCOMPARE(Slots(quotes), (QStringList{"D1 Fixed 10", "D2 Prompt 5", "D3 Third 2"}));

        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(quotes.BtnRemoveDiscount, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Desea eliminar el tercer descuento? Será definitivo."));
        QCOMPARE(Slots(quotes).value(2), QStringLiteral("D3 Third 2"));
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(quotes.BtnRemoveDiscount, Qt::LeftButton);
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(quotes.BtnRemoveDiscount, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Desea eliminar el segundo descuento? Será definitivo."));
        QCOMPARE(Slots(quotes), (QStringList{"D1 Fixed 10", "D2 Prompt 5", "-"}));

        // The picker's customer starts from empty slots.
        TCustomersModel customers(FSetup->DBController() ? *FSetup->DBController() : FDB->DB(), Formats,
                                  TLanguageLocation::es_ES, false);
        auto second = customers.GetCurrent(QStringLiteral("C2"));
        quotes.OnClick_OK_Customers(second.get());
        QCOMPARE(Value(*quotes.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C2"));
        QCOMPARE(Slots(quotes), (QStringList{"-", "-", "-"}));

        quotes.SetPriceSchema(QStringLiteral("S2"));
        QCOMPARE(Value(*quotes.EditDocument(), "PRICE_TYPE"), QStringLiteral("P"));
        QCOMPARE(quotes.EditDocument()->Field(QStringLiteral("PRI_POINT_VALUE")).AsFixed().ToDouble(), 2.5);
        quotes.SetPriceSchema(QStringLiteral("XX"));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_SCHEMA"), QStringLiteral("S2"));
        quotes.SetPriceSchema(QStringLiteral("S1"));
        QVERIFY(quotes.EditDocument()->Field(QStringLiteral("PRI_POINT_VALUE")).IsNull());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void dropsAreTakenOnlyWhereTheyBelongAndOnlyWhileEditing() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QVERIFY(!DropRecord(quotes.EditCD_CUSTOMER_H, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(
            !DropRecord(quotes.EditCD_CUSTOMER_H, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QVERIFY(DropRecord(quotes.EditCD_CUSTOMER_H, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C1"));
        QCOMPARE(quotes.EditDS_CUSTOMER_H->text(), QStringLiteral("First customer"));
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        TComboPair* payment = view->findChild<TComboPair*>(QStringLiteral("PairPaymentForm"));
        QVERIFY(payment);
        QVERIFY(!DropRecord(payment, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        QVERIFY(DropRecord(payment, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_PAYMENT_FORM"), QStringLiteral("P2"));
        // Delete on a lookup's list empties it.
        QTest::keyClick(payment->Codes, Qt::Key_Delete);
        QVERIFY(quotes.EditDocument()->Field(QStringLiteral("CD_PAYMENT_FORM")).IsNull());
        QCOMPARE(payment->Codes->currentIndex(), -1);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QVERIFY(!DropRecord(view->PanelHeader, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        // A payment form made in its screen is listed once that screen tells it changed.
        InsertRow(FDB->DB(), QStringLiteral("PAYMENT_FORMS"),
                  {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P3")},
                   {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Card")}});
        QCOMPARE(payment->Codes->findText(QStringLiteral("P3")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amZones), TControllersManager::MsgRowChanged);
        QCOMPARE(payment->Codes->findText(QStringLiteral("P3")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPayment_Forms),
                                   TControllersManager::MsgRowChanged);
        QVERIFY(payment->Codes->findText(QStringLiteral("P3")) >= 0);
        view->close();
    }

    void cancelShowsTheQuotesOwnStoredLines() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"), 3);
        AddQuote(QStringLiteral("Q2"), 2, QStringLiteral("IN_COURSE"), 1);
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QCOMPARE(view->TreeViewLines->Count(), 3);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(view->TreeViewLines->Row(1).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Row(1).ShownState(), QStringLiteral("img_deleted"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        QCOMPARE(view->TreeViewLines->Count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(view->TreeViewLines->Row(i).ShownState(), QStringLiteral("img_unchanged"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS WHERE ID_BDG_SLS = 'Q1'"), 3);
        view->close();
    }

    void closingTheProgramWhileEditingAsksToCancel() {
        TTestMessages messages;
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QVERIFY(quotes.QueryProgramClose());
        QVERIFY(messages->Asked().empty());
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        quotes.EditHIS_DOCUMENT->setText(QStringLiteral("changed"));
        view->close();
        QVERIFY(view->isVisible());
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));
        messages->Answer(TModalResult::mrNo);
        QVERIFY(!quotes.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        messages->Answer(TModalResult::mrYes);
        QVERIFY(quotes.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FDB->Column("SELECT HIS_DOCUMENT FROM BUDGETS_SLS").value(0).isEmpty());
        view->close();
    }

    void asAPickerItHandsTheShownQuoteToItsCaller() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q2"), 2, QStringLiteral("IN_COURSE"));
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        auto caller = std::make_unique<QObject>();
        QStringList picked;
        const TConfirmSearchEvent pick(caller.get(), [&picked](TCustomController&, TCustomOrm* ARecord) {
            picked << ARecord->Field(QStringLiteral("ID_BDG_SLS")).AsString();
        });
        const int index = FManager->Instantiate(TControllerClass::Named(Screen), pick, *FSetup, true);
        auto& quotes = static_cast<TBudgetsSlsController&>(FManager->Controllers(index));
        TDocumentView* view = quotes.DocumentView();
        QVERIFY(view->BtnConfirm->isVisible());
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(picked, (QStringList{"Q2", "Q2"}));
        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(!view->BtnConfirm->isVisible());
        view->close();
    }

    void theLineFormIsReachedThroughItsSeam() {
        TTestMessages messages;
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"), 2);
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        // The edit page, with its General and Economic tabs, fits a 900-pixel screen.
        QVERIFY(view->minimumSizeHint().height() < 800);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        // The quote's own line window refuses a line while the quote has no price schema.
        QVERIFY(view->BtnNewLine->isEnabled());
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QCOMPARE(view->StatusText(), QStringLiteral("Price Schema must be assignaged"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        QStringList asked;
        bool open = false;
        quotes.SetLineForm({[&](TLineFormAction AAction, int ALine) {
                                asked << QStringLiteral("%1:%2").arg(static_cast<int>(AAction)).arg(ALine);
                                open = true;
                            },
                            [&] { return open; }, [&] { open = false; }});
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->BtnNewLine->isEnabled());
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QTest::mouseClick(view->TreeViewLines->Row(1).BtnModifyLine, Qt::LeftButton);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDuplicateLine, Qt::LeftButton);
        QCOMPARE(asked, (QStringList{"0:-1", "1:1", "2:0"}));
        // An open line form keeps the quote in edit.
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->StatusText(), QStringLiteral("You must before Accept or Cancel the current line"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        open = false;
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    // After a changed line is accepted the line window goes on with a new line; the quote's
    // own Accept, usable beside it, takes that empty line away and saves. A line with
    // something typed into it is the user's to accept or cancel first: both windows say so.
    void theQuotesAcceptIsNeverIgnoredBesideTheLineWindow() {
        TTestMessages messages;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        ModifyAnAcceptedQuoteOfC1(quotes);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnModifyLine, Qt::LeftButton);
        TDocumentLinesView* line = quotes.LineWindow()->View();
        QVERIFY(line && line->isVisible());
        // The quote's window waits for the line, but for its own Accept and Cancel.
        QVERIFY(!view->TreeViewLines->isEnabled());
        QVERIFY(!view->BtnNewLine->isEnabled());
        QVERIFY(view->BtnAccept->isEnabled());
        QVERIFY(view->BtnCancel->isEnabled());
        TypeIn(line->EditQTY_QUANTITY, QStringLiteral("7"));
        QTest::keyClick(line->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(quotes.LineWindow()->IsOpen());
        QCOMPARE(quotes.LineWindow()->Line()->LineState, rsNew);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!quotes.LineWindow() || !quotes.LineWindow()->IsOpen());
        QVERIFY(view->TreeViewLines->isEnabled());
        QCOMPARE(FDB->Column("SELECT QTY_QUANTITY FROM LIN_BDG_SLS").value(0).toDouble(), 7.0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 1);

        // An item typed into a new line, or a quantity typed and not yet left: F9 on the quote
        // and its Cancel say what to do and keep everything.
        const QString mustEnd = QString::fromUtf8("Antes debe Aceptar o Cancelar la línea actual");
        for (const bool left : {true, false}) {
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
            line = quotes.LineWindow()->View();
            QVERIFY(line && line->isVisible());
            if (left) {
                TypeIn(line->EditCD_ITEM, QStringLiteral("I2"));
            } else {
                line->EditQTY_QUANTITY->setFocus();
                line->EditQTY_QUANTITY->selectAll();
                QTest::keyClicks(line->EditQTY_QUANTITY, QStringLiteral("3"));
            }
            QTest::keyClick(view, Qt::Key_F9);
            QCOMPARE(view->StatusText(), mustEnd);
            QCOMPARE(line->StatusText(), mustEnd);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            QVERIFY(quotes.LineWindow()->IsOpen());
            QCOMPARE(left ? Value(*quotes.LineWindow()->Line(), "CD_ITEM")
                          : Value(*quotes.LineWindow()->Line(), "QTY_QUANTITY").left(1),
                     left ? QStringLiteral("I2") : QStringLiteral("3"));
            QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
            QCOMPARE(view->StatusText(), mustEnd);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            // The new line cancelled, the quote's Cancel ends the edit.
            QTest::mouseClick(line->BtnCancelLine, Qt::LeftButton);
            QVERIFY(!quotes.LineWindow()->IsOpen());
            QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
            QCOMPARE(view->Mode(), TMode::fmView);
        }
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 1);
        view->close();
    }

    // At the window's first size, in either language, the list shows its headings whole
    // ("Importe Neto") and its short columns whole (a six-letter customer code, the number,
    // the date, the state, amounts in millions); the lines' headings stand whole over their
    // columns; a name the list cuts shows whole in its tooltip.
    void theListAndTheLinesShowTheirShortTextsWhole_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::newRow("Spanish") << TLanguageLocation::es_ES;
        QTest::newRow("English") << TLanguageLocation::en_GB;
    }
    void theListAndTheLinesShowTheirShortTextsWhole() {
        QFETCH(TLanguageLocation, language);
        const QString name = QString::fromUtf8("Taller de Carpintería y Ebanistería Hermanos Fernández S.L.");
        InsertRow(FDB->DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("TALLER")},
                   {QStringLiteral("DS_CUSTOMER"), name}});
        QuoteScreenTestBase::AddQuote(QStringLiteral("Q1"), 1234567, QStringLiteral("IN_COURSE"),
                                      {{QStringLiteral("I1"),
                                        QStringLiteral("Mesa"),
                                        QStringLiteral("1"),
                                        {{"PRI_UNIT", QStringLiteral("1234567.89")}}}},
                                      {{"CD_CUSTOMER", QStringLiteral("TALLER")}, {"DS_CUSTOMER", name}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), language);
        TDocumentView* view = quotes.DocumentView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTableView* grid = view->GridMain;
        const QAbstractItemModel* rows = grid->model();
        QCOMPARE(rows->rowCount(), 1);
        int nameColumn = -1;
        for (int column = 0; column < rows->columnCount(); ++column) {
            if (grid->isColumnHidden(column)) continue;
            const QString heading = rows->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(grid->columnWidth(column) >= grid->horizontalHeader()->sectionSizeHint(column),
                     qPrintable(heading));
            const QString shown = rows->index(0, column).data().toString();
            if (shown == name) {
                nameColumn = column;
                continue;
            }
            if (shown.contains(u'@')) continue;
            QVERIFY2(grid->columnWidth(column) > grid->sizeHintForIndex(rows->index(0, column)).width(),
                     qPrintable(heading + QStringLiteral(": ") + shown));
        }
        QVERIFY(nameColumn >= 0);
        QVERIFY(rows->index(0, 4).data().toString() == QStringLiteral("TALLER"));
        // The name column keeps its width: the name is cut, whole in its tooltip.
        const QRect cell = grid->visualRect(rows->index(0, nameColumn));
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), name);

        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        // The card: number, date, amounts and state whole, the party cut after its code.
        for (const char* text :
             {"textSERIE", "textNUM_DOC", "textFECHA", "textIMP_NETO", "textIMP_TOTAL", "textSTATE"})
            QVERIFY2(!view->DragTreeView->findChild<TElidedLabel*>(QLatin1String(text))->IsElided(), text);
        const auto* party = view->DragTreeView->findChild<TElidedLabel*>(QStringLiteral("textCD_CLIENTE"));
        QVERIFY(party->ShownText().startsWith(QStringLiteral("TALLER")));
        TDocumentLineRow* heading = view->TreeViewLines->HeadingRow();
        QVERIFY(heading && heading->isVisible());
        for (const QString& text : TDocumentLineRow::TextNames) {
            const auto* over = heading->findChild<TElidedLabel*>(text);
            const auto* under = view->TreeViewLines->Row(0).findChild<TElidedLabel*>(text);
            QVERIFY2(!over->IsElided(), qPrintable(over->text()));
            QCOMPARE(over->mapToGlobal(QPoint(0, 0)).x(), under->mapToGlobal(QPoint(0, 0)).x());
        }
        view->close();
    }

    void textsGridKeysAndLayout() {
        TTestClock clock;
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        {
            TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            TDocumentView* view = quotes.DocumentView();
            QCOMPARE(view->windowTitle(), QStringLiteral("Budgets (Management)"));
            QCOMPARE(view->TabControlDetails->tabText(0), QStringLiteral("Lines"));
            QCOMPARE(quotes.ListRows()->headerData(2, Qt::Horizontal).toString(),
                     QStringLiteral("Serial/Nº"));
            QVERIFY(view->GridMain->isColumnHidden(0));
            QCOMPARE(view->findChild<QLabel*>(QStringLiteral("LabelCustomer"))->text(),
                     QStringLiteral("Customer"));
            // Edit keys do nothing on the search page.
            QTest::keyClick(view->GridMain, Qt::Key_F4);
            QCOMPARE(view->Mode(), TMode::fmView);
            // Keys typed into the list search 400 ms after the last one.
            QTest::keyClicks(view->GridMain, QStringLiteral("zz"));
            QCOMPARE(view->EditSearch->text(), QStringLiteral("zz"));
            view->EditSearch->clear();
            view->CheckBoxCloneDocuments->setChecked(true);
            view->resize(900, 640);
            QCOMPARE(quotes.OrderByPanel()->RadioBtnOrderByCD_CUSTOMER->text(),
                     QStringLiteral("Customer Code"));
            QCOMPARE(view->TextBtnFilteredBy->text(), QStringLiteral("Filtered by..."));
            FSetup->SetLanguage(TLanguageLocation::es_ES);
            FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
            QCOMPARE(view->TabControlDetails->tabText(0), QStringLiteral("Lineas"));
            QCOMPARE(quotes.OrderByPanel()->RadioBtnOrderByCD_CUSTOMER->text(),
                     QStringLiteral("Código Cliente"));
            QCOMPARE(view->TextBtnFilteredBy->text(), QStringLiteral("Filtrado por..."));
            QCOMPARE(quotes.GroupBoxVAT_REGIME->RadioBtnNULL->text(), QStringLiteral("No Informado"));
            QCOMPARE(quotes.ListRows()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Serie/Nº"));
            view->close();
            FlushDeletes();
            FManager.reset();
            FlushDeletes();
        }
        TBudgetsSlsController& again = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        QVERIFY(again.DocumentView()->CheckBoxCloneDocuments->isChecked());
        QCOMPARE(again.DocumentView()->width(), 900);
        again.DocumentView()->close();
    }

    void theFilterAndOrderByPanelsNarrowAndSortTheList() {
        AddQuote(QStringLiteral("Q5"), 5, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q3"), 3, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        TFilterDocsSlsPanel* filter = quotes.FilterPanel();
        TOrderByDocsSlsPanel* order = quotes.OrderByPanel();
        QVERIFY(filter && order);
        QVERIFY(view->BtnFilter->isVisible() && view->BtnOrderBy->isVisible());
        QCOMPARE(view->TextBtnOrderBy->text(), QStringLiteral("Ordenado por..."));
        QCOMPARE(view->TextBtnFilteredBy->text(), QStringLiteral("Filtrado por..."));
        QVERIFY(!filter->isVisible() && !order->isVisible());
        QCOMPARE(quotes.ListRows()->rowCount(), 3);

        // The number since: only the criterion's quotes, also after a refresh.
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QVERIFY(filter->isVisible());
        {
            const TTestDialogs dialogs;
            dialogs->AnswerText(QStringLiteral("3"));
            QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        }
        QCOMPARE(quotes.ListRows()->rowCount(), 3); // applied only when the panel hides
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QVERIFY(!filter->isVisible());
        QCOMPARE(filter->TextFilter->text(), QStringLiteral(" | Número >= 3 | "));
        QCOMPARE(Listed(quotes), QSet<QString>({"Q3", "Q5"}));
        QCOMPARE(view->focusWidget(), view->GridMain);
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(Listed(quotes), QSet<QString>({"Q3", "Q5"}));

        // By date (the button hides the panel too), then by number, each with its message.
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        QVERIFY(order->isVisible());
        order->RadioBtnOrderByDTE_DOCUMENT->click();
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        QVERIFY(!order->isVisible());
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Fecha del Documento"));
        QCOMPARE(quotes.ListRows()->rowCount(), 2);
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        order->RadioBtnOrderByNM_DOCUMENT->click();
        QTest::mouseClick(order->BtnRollupOrderBy, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Número de Documento"));
        QCOMPARE(order->TextOrderBy->text(), QStringLiteral("Número"));
        QCOMPARE(Numbers(quotes), QStringList({"3", "5"}));

        // The clear button drops every criterion at once; the order stays.
        QTest::mouseClick(view->BtnClearFilter, Qt::LeftButton);
        QCOMPARE(filter->TextFilter->text(), QStringLiteral(" | "));
        QCOMPARE(Numbers(quotes), QStringList({"1", "3", "5"}));

        // A payment form made in its screen joins the filter's list once that screen says so.
        InsertRow(FDB->DB(), QStringLiteral("PAYMENT_FORMS"),
                  {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P3")},
                   {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Card")}});
        QComboBox* payments = filter->CodeCombo(QStringLiteral("PAYMENT_FORM"));
        payments->setCurrentIndex(payments->findText(QStringLiteral("P1")));
        QCOMPARE(payments->findText(QStringLiteral("P3")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amZones), TControllersManager::MsgRowChanged);
        QCOMPARE(payments->findText(QStringLiteral("P3")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPayment_Forms),
                                   TControllersManager::MsgRowChanged);
        QVERIFY(payments->findText(QStringLiteral("P3")) >= 0);
        QCOMPARE(payments->currentText(), QStringLiteral("P1"));
        // The criteria are kept with the layout too: the payment form chosen goes first.
        QTest::mouseClick(filter->findChild<QToolButton*>(QStringLiteral("BtnClearFilterPaymentForms")),
                          Qt::LeftButton);
        view->close();
        FlushDeletes();
        FManager.reset();
        FlushDeletes();

        // The saved layout keeps the order.
        TBudgetsSlsController& again = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        QVERIFY(again.OrderByPanel()->RadioBtnOrderByNM_DOCUMENT->isChecked());
        QCOMPARE(Numbers(again), QStringList({"1", "3", "5"}));
        again.DocumentView()->close();
    }

    void theVATButtonsChangeTheRegimeOnlyWhileEditing() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        TVATRegimeGroup* regime = quotes.GroupBoxVAT_REGIME;
        view->ShowEditPage();
        view->TabControlDetails->setCurrentWidget(view->TabEconomic);
        QVERIFY(regime->RadioBtnNational->isChecked());
        QCOMPARE(regime->RadioBtnExport->text(), QStringLiteral("Export"));
        // In view mode a click changes nothing.
        regime->RadioBtnExport->click();
        QVERIFY(regime->RadioBtnNational->isChecked());
        QCOMPARE(Value(*quotes.ShowDocument(), "VAT_REGIME"), QStringLiteral("N"));

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->TabControlDetails->setCurrentWidget(view->TabEconomic);
        regime->RadioBtnExport->click();
        QCOMPARE(Value(*quotes.EditDocument(), "VAT_REGIME"), QStringLiteral("E"));
        QVERIFY(regime->RadioBtnExport->isChecked());
        regime->RadioBtnNULL->click();
        QVERIFY(quotes.EditDocument()->Field(QStringLiteral("VAT_REGIME")).IsNull());
        regime->RadioBtnIntraUE->click();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT VAT_REGIME FROM BUDGETS_SLS").value(0), QStringLiteral("I"));
        QVERIFY(regime->RadioBtnIntraUE->isChecked());
        // Cancel drops the change; the buttons show the stored regime again.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        regime->RadioBtnNational->click();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Column("SELECT VAT_REGIME FROM BUDGETS_SLS").value(0), QStringLiteral("I"));
        QVERIFY(regime->RadioBtnIntraUE->isChecked());
        view->close();
    }

    void aNewQuoteTakesTheSeriesChosenInThePicker() {
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, COUNTER, ACTIVE, PRIORITY, IS_MANUAL) "
                  "VALUES ('B', 'Series B', 'BDG_SLS', 7, 'Y', 99, 'N')");
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(quotes.EditCD_SERIES->text(), QStringLiteral("A"));
        QVERIFY(quotes.BtnSelectSeries->isEnabled());
        QTest::mouseClick(quotes.BtnSelectSeries, Qt::LeftButton);
        auto* frame = view->findChild<TFrameSelectASerieView*>();
        QVERIFY(frame && frame->isVisible());
        QVERIFY(!view->Pages->isEnabled());
        QAbstractItemModel* rows = frame->TreeView->model();
        int rowB = -1;
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == QStringLiteral("B")) rowB = row;
        QVERIFY(rowB >= 0);
        frame->TreeView->selectRow(rowB);
        QTest::mouseClick(frame->BtnAcceptSerie, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view->Pages->isEnabled());
        QCOMPARE(quotes.EditCD_SERIES->text(), QStringLiteral("B"));
        const QString number = quotes.EditNM_BDG_SLS->text();
        QVERIFY(!number.isEmpty());
        TypeCustomer(quotes, QStringLiteral("C1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CD_SERIES || NM_BDG_SLS FROM BUDGETS_SLS WHERE CD_SERIES = 'B'"),
                 QStringList{QStringLiteral("B") + number});
        // A stored quote keeps its series.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!quotes.BtnSelectSeries->isEnabled());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void theListReportAndTheCustomerPickerOfANewQuote() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        // Without the customer screen its list button stays disabled; a typed code still works.
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QVERIFY(!quotes.BtnListCustomersH->isEnabled());
        TypeCustomer(quotes, QStringLiteral("C2"));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C2"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        // F8 opens the list report of the quotes.
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F8);
        QVERIFY(quotes.ReportList());
        QCOMPARE(quotes.ReportList()->Model().ReportGroup(), QStringLiteral("BDG_SLS_REPORTS"));
        quotes.ReportList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
        FManager.reset();
        FlushDeletes();

        // With the customer screen registered and the enterprise asking for it, New opens
        // it as a picker; its choice becomes the quote's customer.
        RegisterMastersControllers();
        InsertRow(FDB->DB(), QStringLiteral("PARAMETERS"),
                  {{QStringLiteral("CD_PARAMETERS"), 1},
                   {QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"), QStringLiteral("Y")}});
        TBudgetsSlsController& again = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        again.DocumentView()->ShowEditPage();
        QTest::keyClick(again.DocumentView()->BtnNew, Qt::Key_F4);
        const int index = FManager->Search(QStringLiteral("TCustomersController"));
        QVERIFY(index >= 0);
        auto& customers = static_cast<TCustomersController&>(FManager->Controllers(index));
        QVERIFY(customers.HookMethod().IsAssigned());
        {
            // The picker opens centred on the quote window, inside the screen's free area.
            const QRect area = again.DocumentView()->screen()->availableGeometry();
            const QRect quote = again.DocumentView()->frameGeometry();
            const QRect picker = customers.PartyView()->frameGeometry();
            QVERIFY(area.contains(picker));
            const auto centred = [](int AFrom, int AOuter, int AInner, int ALow, int AHigh) {
                return qBound(ALow, AFrom + (AOuter - AInner) / 2, AHigh - AInner);
            };
            QVERIFY(qAbs(picker.x() - centred(quote.x(), quote.width(), picker.width(), area.left(),
                                              area.right() + 1)) <= 1);
            QVERIFY(qAbs(picker.y() - centred(quote.y(), quote.height(), picker.height(), area.top(),
                                              area.bottom() + 1)) <= 1);
        }
        QVERIFY(customers.LocateCode(QStringLiteral("C1")));
        QVERIFY(customers.HookMethod().Call(customers, customers.ShowItem()));
        QCOMPARE(Value(*again.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C1"));
        QCOMPARE(Slots(again), (QStringList{"D1 Fixed 10", "D2 Prompt 5", "-"}));
        QVERIFY(again.BtnListCustomersH->isEnabled());
        QTest::keyClick(again.DocumentView()->BtnCancel, Qt::Key_Escape);
        customers.PartyView()->close();
        again.DocumentView()->close();
    }

    void itemsDroppedOnTheLinesAndTheTaxBreakdown() {
        FDB->Exec("INSERT INTO TAXES VALUES ('G', 'General', 21, 5.2, '2020-01-01', NULL, 'N')");
        FDB->Exec("INSERT INTO TAXES VALUES ('R', 'Reduced', 10, 1.4, '2020-01-01', NULL, 'N')");
        FDB->Exec("UPDATE ITEMS SET CD_TAX = IIF(CD_ITEM = 'I1', 'G', 'R')");
        FDB->Exec("UPDATE CUSTOMERS SET APPLY_SURCHARGE = 'Y' WHERE CD_CUSTOMER = 'C1'");
        TTestMessages messages;
        TTestClock clock;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        const QString item = QStringLiteral("TItemOrm");
        view->ShowEditPage();
        QVERIFY(!DropRecord(view->TreeViewLines, item, QStringLiteral("I1")));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        TypeCustomer(quotes, QStringLiteral("C1"));
        QVERIFY(!DropRecord(view->TreeViewLines, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QVERIFY(DropRecord(view->TreeViewLines, item, QStringLiteral("ZZ")));
        QCOMPARE(view->StatusText(), QStringLiteral("El artículo indicado no está en la base de datos"));
        QVERIFY(!quotes.LineWindow() || !quotes.LineWindow()->IsOpen());

        // An item dropped on the lines starts a new line of it in the line window.
        QVERIFY(DropRecord(view->TreeViewLines, item, QStringLiteral("I1")));
        QVERIFY(quotes.LineWindow() && quotes.LineWindow()->IsOpen());
        TCustomOrm* line = quotes.LineWindow()->Line();
        QCOMPARE(Value(*line, "CD_ITEM"), QStringLiteral("I1"));
        QCOMPARE(Value(*line, "CD_TAX"), QStringLiteral("G"));
        // While a line is edited the lines take no drop; the line window's tab does.
        QVERIFY(!DropRecord(view->TreeViewLines, item, QStringLiteral("I2")));
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(!DropRecord(form->TabLine, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(DropRecord(form->TabLine, item, QStringLiteral("I2")));
        QCOMPARE(Value(*line, "CD_ITEM"), QStringLiteral("I2"));
        QCOMPARE(Value(*line, "DESCRIPTION"), QStringLiteral("Chair"));
        QCOMPARE(Value(*line, "CD_TAX"), QStringLiteral("R"));
        TypeIn(form->EditQTY_QUANTITY, QStringLiteral("1"));
        TypeIn(form->EditPRI_UNIT, QStringLiteral("50"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QVERIFY(DropRecord(view->TreeViewLines->viewport(), item, QStringLiteral("I1")));
        form = quotes.LineWindow()->View();
        TypeIn(form->EditQTY_QUANTITY, QStringLiteral("2"));
        TypeIn(form->EditPRI_UNIT, QStringLiteral("100"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(view->TreeViewLines->Count(), 2);

        // The breakdown shows the header's totals: the two rates with their surcharges.
        const THeaderOrm& quote = *quotes.EditDocument();
        QCOMPARE((QSet<double>{quote.Field(QStringLiteral("PRC_TAX_1")).AsFixed().ToDouble(),
                               quote.Field(QStringLiteral("PRC_TAX_2")).AsFixed().ToDouble()}),
                 (QSet<double>{21.0, 10.0}));
        QVERIFY(quote.Field(QStringLiteral("IMP_SURCHARGE")).AsFixed().ToDouble() > 0);
        QVERIFY(quote.Field(QStringLiteral("IMP_DISCS")).AsFixed().ToDouble() > 0);
        CompareShownAmounts(quotes, quote);
        if (QTest::currentTestFailed()) return;
        // 250 less 10% and 5% over it is 213.75 (a real 14.5%): 21% of 171 and 10% of 42.75,
        // with surcharges of 5.2% and 1.4%.
        const QMap<QString, QString> shown = ShownAmounts(quotes);
        // In the display formats, amounts "#.##" and percentages "#.## %", with the
        // decimal comma of the Spanish user.
        QCOMPARE(shown.value(QStringLiteral("EditIMP_NET_B")), QStringLiteral("213,75"));
        QCOMPARE(shown.value(QStringLiteral("EditPRC_REAL_DISC")), QStringLiteral("14,5 %"));
        QCOMPARE(shown.value(QStringLiteral("EditIMP_TAXES_B")), QStringLiteral("40,19"));
        QCOMPARE(shown.value(QStringLiteral("EditIMP_SURCHARGE")), QStringLiteral("9,49"));
        QCOMPARE(shown.value(QStringLiteral("EditIMP_TAXES_A")), QStringLiteral("49,68"));
        for (const QString& name : shown.keys()) {
            auto* edit = view->findChild<QLineEdit*>(name);
            QVERIFY2(edit->isReadOnly() || !edit->isEnabled(), qPrintable(name));
        }
        QCOMPARE(view->findChild<QGroupBox*>(QStringLiteral("ExpanderTaxes"))->title(),
                 QStringLiteral("Impuestos"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("LabelPercentSurcharge"))->text(),
                 QStringLiteral("% RE"));

        // Stored, the shown quote's breakdown is the stored one.
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS WHERE CD_TAX IS NOT NULL"), 2);
        CompareShownAmounts(quotes, *quotes.ShowDocument());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(FDB->Column("SELECT IMP_TAX_1 + IMP_TAX_2 FROM BUDGETS_SLS").value(0).toDouble(),
                 quotes.ShowDocument()->Field(QStringLiteral("IMP_TAX")).AsFixed().ToDouble());
        view->close();
    }

    void theLookupButtonsOpenTheirScreensPlainlyOutsideEditing() {
        RegisterMastersControllers();
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnListPaymentForms"));
        // A lookup's button and the general tab's customer button alike.
        for (const auto& [clicked, screen] : {std::pair{button, "TPaymentFormsController"},
                                              std::pair{quotes.BtnListCustomers, "TCustomersController"}}) {
            QVERIFY(clicked && clicked->isEnabled());
            QTest::mouseClick(clicked, Qt::LeftButton);
            const int opened = FManager->Search(QLatin1String(screen));
            QVERIFY2(opened >= 0, screen);
            QVERIFY(!FManager->Controllers(opened).HookMethod().IsAssigned());
            QCOMPARE(view->Mode(), TMode::fmView);
            FManager->Controllers(opened).CloseView();
            FlushDeletes();
        }

        // In edit mode the same button opens the screen as a picker.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        const int index = FManager->Search(QStringLiteral("TPaymentFormsController"));
        QVERIFY(index >= 0);
        QVERIFY(FManager->Controllers(index).HookMethod().IsAssigned());
        FManager->Controllers(index).CloseView();
        FlushDeletes();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // Each lookup's lists, list button and label as the profile option of its catalog says,
    // in view and in edit mode; the customer buttons by "Customers", the two design buttons
    // by their own options.
    void theProfileOptionsDecideTheLookupControls() {
        RegisterMastersControllers();
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        enum TGrant { Granted, ReadOnly, Missing };
        const QHash<QString, TGrant> profile{{"Activities", Granted},   {"Agents", Granted},
                                             {"Zones", ReadOnly},       {"PaymentForms", ReadOnly},
                                             {"Currencies", Granted},   {"Transports", Granted},
                                             {"Customers", ReadOnly},   {"AllowReportDesign", Granted},
                                             {"CustomerTypes", Missing}};
        // Options missing from the profile: "PriceSchema", "Routes", "AllowDocumentDesign".
        const auto status = [profile](const QString& AOption, TMode ADefault) {
            switch (profile.value(AOption, Missing)) {
            case Granted:
                return ADefault;
            case ReadOnly:
                return TMode::fmReadOnly;
            default:
                return TMode::fmHidden;
            }
        };
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB, status);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        struct TCase {
            const char* Pair;
            const char* Button;
            const char* Label;
            bool Shown;
            bool ListsInEdit;  // the lists usable while editing (never in view mode)
            bool ButtonInView; // the button usable in view mode
            bool ButtonInEdit;
        };
        const TCase cases[] = {
            // granted, picker registered: lists while editing, button always
            {"PairAgent", "BtnListAgents", "LabelAgent", true, true, true, true},
            // granted, picker not registered in this program: button disabled
            {"PairTransport", "BtnListTransports", "LabelTransport", true, true, false, false},
            {"PairCurrency", "BtnListCurrencies", "LabelCurrency", true, true, true, true},
            // visible but not enabled: everything shown and never usable
            {"PairZone", "BtnListZones", "LabelZone", true, false, false, false},
            {"PairPaymentForm", "BtnListPaymentForms", "LabelPaymentForm", true, false, false, false},
            // hidden or missing: lists, button and label hidden
            {"PairCustomerType", "BtnListCustomerTypes", "LabelCustomerType", false, false, false, false},
            {"PairPriceSchema", "BtnListPriceSchemas", "LabelPriceSchema", false, false, false, false},
            {"PairRoute", "BtnListRoutes", "LabelRoute", false, false, false, false},
        };
        const auto check = [&](bool AEditing) {
            for (const TCase& c : cases) {
                auto* pair = view->findChild<TComboPair*>(QLatin1String(c.Pair));
                auto* button = view->findChild<QPushButton*>(QLatin1String(c.Button));
                auto* label = view->findChild<QLabel*>(QLatin1String(c.Label));
                QVERIFY2(pair && button && label, c.Button);
                for (QWidget* list :
                     {static_cast<QWidget*>(pair->Codes), static_cast<QWidget*>(pair->Descriptions)}) {
                    QVERIFY2(list->isHidden() == !c.Shown, c.Pair);
                    if (c.Shown) QVERIFY2(list->isEnabled() == (AEditing && c.ListsInEdit), c.Pair);
                }
                QVERIFY2(button->isHidden() == !c.Shown, c.Button);
                if (c.Shown)
                    QVERIFY2(button->isEnabled() == (AEditing ? c.ButtonInEdit : c.ButtonInView), c.Button);
                QVERIFY2(label->isHidden() == !c.Shown, c.Label);
            }
            // "Customers" visible but not enabled: both customer buttons shown, never usable.
            for (QPushButton* button : {quotes.BtnListCustomersH, quotes.BtnListCustomers}) {
                QVERIFY(!button->isHidden());
                QVERIFY(!button->isEnabled());
            }
            QVERIFY(!view->BtnDsgReports->isHidden());
            QVERIFY(view->BtnDsgDocuments->isHidden());
        };
        check(false);
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        check(true);
        if (QTest::currentTestFailed()) return;
        // A read-only lookup's button does nothing when clicked.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("BtnListZones")), Qt::LeftButton);
        QTest::mouseClick(quotes.BtnListCustomersH, Qt::LeftButton);
        QCOMPARE(FManager->Search(QStringLiteral("TCustomersController")), -1);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void withNoOrderChosenTheListKeepsSeriesAndNumber() {
        AddQuote(QStringLiteral("Q2"), 2, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        for (int opening = 1; opening <= 2; ++opening) {
            // The second opening applies the layout the first saved, with no order chosen.
            TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            QCOMPARE(Numbers(quotes), (QStringList{"1", "2"}));
            quotes.DocumentView()->close();
            FManager.reset();
            FlushDeletes();
        }
    }

    // The screen used as a user uses it (the list searched, a customer and a line looked up,
    // the quote saved, the report list opened), then waiting for the user: neither of its
    // connections holds a transaction that writes or keeps a snapshot, nor one begun before
    // the last action.
    void aWaitingScreenHoldsNoTransactionBack() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        const auto enterprise = FDB->NewController();
        const auto system = FSystem->OpenController();
        const QList<std::pair<TDBController*, qint64>> watched{
            {enterprise.get(), AttachmentOf(*FSetup->DBController())},
            {system.get(), AttachmentOf(*FSetup->MainDBController())}};
        view->EditSearch->setText(QStringLiteral("First"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(quotes.ListRows()->rowCount(), 1);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(quotes, QStringLiteral("C1"));
        AddLineThroughTheForm(quotes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("50"));
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(quotes.ListRows()->rowCount(), 2);
        const QDateTime lastAction = EngineNow(*enterprise);
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F8);
        QVERIFY(quotes.ReportList());
        quotes.ReportList()->CloseViewList();
        FlushDeletes();
        QCoreApplication::processEvents();
        for (const auto& [observer, attachment] : watched)
            for (const TMonitoredTransaction& open : OpenTransactions(*observer, attachment)) {
                QVERIFY2(!open.HoldsVersions(), qPrintable(QStringLiteral("transaction %1").arg(open.Id)));
                QVERIFY2(open.Started >= lastAction,
                         qPrintable(QStringLiteral("begun %1, last action %2, read-only %3, isolation %4")
                                        .arg(open.Started.toString(Qt::ISODateWithMs),
                                             lastAction.toString(Qt::ISODateWithMs))
                                        .arg(open.ReadOnly)
                                        .arg(open.Isolation)));
            }
        view->close();
    }

    void aSearchReadsTheTextsKeptByTheDatabase() {
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"));
        AddQuote(QStringLiteral("Q2"), 2, QStringLiteral("IN_COURSE"));
        FDB->Exec("UPDATE BUDGETS_SLS SET DS_CUSTOMER = 'Other buyer, north' WHERE ID_BDG_SLS = 'Q2'");
        SynchronizeSalesSearchTexts(FDB->DB());
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS_SEARCH"), 2);
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        const auto search = [&](const QString& AText) {
            view->EditSearch->setText(AText);
            QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
            return Listed(quotes);
        };
        QCOMPARE(search(QStringLiteral("north buyer")), (QSet<QString>{"Q2"}));
        // The database keeps the texts as the quotes change and go.
        FDB->Exec("UPDATE BUDGETS_SLS SET DS_CUSTOMER = 'Buyer of the North' WHERE ID_BDG_SLS = 'Q1'");
        QCOMPARE(search(QStringLiteral("north buyer")), (QSet<QString>{"Q1", "Q2"}));
        FDB->Exec("DELETE FROM LIN_BDG_SLS WHERE ID_BDG_SLS = 'Q2'");
        FDB->Exec("DELETE FROM BUDGETS_SLS WHERE ID_BDG_SLS = 'Q2'");
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS_SEARCH"), 1);
        QCOMPARE(search(QStringLiteral("north buyer")), (QSet<QString>{"Q1"}));
        // It is the kept text that the search reads: emptied by hand, it hides its quote.
        FDB->Exec("UPDATE BUDGETS_SLS_SEARCH SET SEARCH_TEXT = ''");
        QCOMPARE(search(QStringLiteral("north buyer")), QSet<QString>());
        QCOMPARE(search(QString()), (QSet<QString>{"Q1"}));
        view->close();
    }

private:
    // Typed and left with Tab (Enter would accept the line).
    static void TypeIn(QLineEdit* AEdit, const QString& AText) {
        AEdit->setFocus();
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
        QTest::keyClick(AEdit, Qt::Key_Tab);
        QCoreApplication::processEvents(); // the value goes into the line after the key
    }

    // The tax breakdown's and the discounts' totals as the economic tab shows them, by edit,
    // in the display formats.
    static QMap<QString, QString> ShownAmounts(TBudgetsSlsController& AQuotes) {
        QMap<QString, QString> shown;
        for (const QString& name : ExpectedAmounts(*AQuotes.Displayed()).keys())
            if (auto* edit = AQuotes.DocumentView()->findChild<QLineEdit*>(name))
                shown.insert(name, edit->text());
        return shown;
    }

    static void CompareShownAmounts(TBudgetsSlsController& AQuotes, const THeaderOrm& AQuote) {
        const QMap<QString, QString> shown = ShownAmounts(AQuotes);
        const QMap<QString, QString> expected = ExpectedAmounts(AQuote);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(shown.value(it.key()) == it.value(), qPrintable(it.key() + u' ' + shown.value(it.key()) +
                                                                     QStringLiteral(" / ") + it.value()));
    }

    static QMap<QString, QString> ExpectedAmounts(const THeaderOrm& AQuote) {
        QMap<QString, QString> expected;
        for (const char* prefix : {"IMP_BASE_TAX_", "PRC_TAX_", "IMP_TAX_", "PRC_SURCHARGE_",
                                   "IMP_SURCHARGE_", "IMP_SUM_TAXES_", "IMP_BASE_DISC_", "IMP_DISC_"})
            for (int n = 1; n <= 3; ++n) {
                const QString field = QLatin1String(prefix) + QString::number(n);
                expected.insert(QStringLiteral("Edit") + field, AQuote.Field(field).DisplayText());
            }
        for (const auto& [name, field] :
             {std::pair{"EditIMP_NET_A", "IMP_NET"}, std::pair{"EditIMP_NET_B", "IMP_NET"},
              std::pair{"EditIMP_TAXES_B", "IMP_TAX"}, std::pair{"EditIMP_SURCHARGE", "IMP_SURCHARGE"},
              std::pair{"EditIMP_TAXES_A", "IMP_TAXES"}, std::pair{"EditPRC_REAL_DISC", "PRC_REAL_DISC"},
              std::pair{"EditIMP_DISCS_A", "IMP_DISCS"}})
            expected.insert(QLatin1String(name), AQuote.Field(QLatin1String(field)).DisplayText());
        return expected;
    }

    // A new quote of customer c1 with one line, accepted with F9 and taken again into edit with F3.
    static void ModifyAnAcceptedQuoteOfC1(TBudgetsSlsController& AQuotes) {
        TDocumentView* view = AQuotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(AQuotes, QStringLiteral("c1"));
        AddLine(AQuotes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("100"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
    }

    // A new quote of customer C2 with one line, accepted with F9; the shown quote after.
    static QString AcceptANewQuoteOfC2(TBudgetsSlsController& AQuotes) {
        TDocumentView* view = AQuotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(AQuotes, QStringLiteral("C2"));
        AddLine(AQuotes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("100"));
        QTest::keyClick(AQuotes.EditHIS_DOCUMENT, Qt::Key_F9);
        return view->Mode() == TMode::fmView ? AQuotes.ShownId() : QStringLiteral("(still editing)");
    }

    // The quotes A/1 to A/ACount of customer C1 stored at once, the series' counter after them.
    void AddNumberedQuotes(int ACount) {
        FDB->Exec(
            QStringLiteral(
                "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, CD_DOC_STATE, "
                "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                "WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) WITH RECURSIVE R AS (SELECT 1 AS N "
                "FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM R WHERE N < %1) SELECT 'Q' || LPAD(N, 4, "
                "'0'), 'A', N, DATE '2024-01-01', 'IN_COURSE', 'C1', 'First customer', 'N', 'N', 'N', "
                "'N', 'N', 'N', 0, 0 FROM R")
                .arg(ACount));
        FDB->Exec(QStringLiteral("UPDATE SERIES SET COUNTER = %1 WHERE CD_SERIES = 'A'").arg(ACount));
    }

    static QSet<QString> Listed(TBudgetsSlsController& AQuotes) {
        QSet<QString> ids;
        for (int row = 0; row < AQuotes.ListRows()->rowCount(); ++row)
            ids << AQuotes.ListRows()->IdAt(row);
        return ids;
    }

    static QStringList Numbers(TBudgetsSlsController& AQuotes) {
        QStringList numbers;
        for (int row = 0; row < AQuotes.ListRows()->rowCount(); ++row)
            numbers << AQuotes.ListRows()->ValueAt(row, QStringLiteral("NM_BDG_SLS")).toString();
        return numbers;
    }

    // A line typed into the quote's line window and accepted with F9; the document's
    // lines are disabled while the line window is open.
    static void AddLineThroughTheForm(TBudgetsSlsController& AQuotes, const QString& AItem,
                                      const QString& AQuantity, const QString& APrice) {
        QTest::mouseClick(AQuotes.DocumentView()->BtnNewLine, Qt::LeftButton);
        QVERIFY(AQuotes.LineWindow() && AQuotes.LineWindow()->IsOpen());
        QVERIFY(!AQuotes.DocumentView()->TreeViewLines->isEnabled());
        TDocumentLinesView* form = AQuotes.LineWindow()->View();
        QVERIFY(AQuotes.LineWindow()->ToolTips());
        QCOMPARE(AQuotes.LineWindow()->ToolTips()->Module(), QStringLiteral("BudgetsSls"));
        QCOMPARE(AQuotes.LineWindow()->ToolTips()->Owner(), form);
        const auto type = [](QLineEdit* AEdit, const QString& AText) {
            AEdit->setFocus();
            AEdit->selectAll();
            QTest::keyClicks(AEdit, AText);
            QTest::keyClick(AEdit, Qt::Key_Tab);
        };
        type(form->EditCD_ITEM, AItem);
        type(form->EditQTY_QUANTITY, AQuantity);
        if (form->EditPRI_UNIT->isEnabled() && !form->EditPRI_UNIT->isReadOnly())
            type(form->EditPRI_UNIT, APrice);
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(!AQuotes.LineWindow()->IsOpen());
        QVERIFY(!AQuotes.LineWindow()->ToolTips());
        QVERIFY(AQuotes.DocumentView()->Pages->isEnabled());
    }

    static QStringList Slots(const TBudgetsSlsController& AQuotes) {
        QStringList filled;
        for (int slot = 1; slot <= 3; ++slot) {
            const TCustomOrm& quote = *AQuotes.EditDocument();
            const TOrmField& code = quote.Field(QStringLiteral("CD_DISC_%1").arg(slot));
            filled
                << (code.IsNull()
                        ? QStringLiteral("-")
                        : code.AsString() + u' ' +
                              quote.Field(QStringLiteral("DS_DISC_%1").arg(slot)).AsString() + u' ' +
                              QString::number(
                                  quote.Field(QStringLiteral("PRC_DISC_%1").arg(slot)).AsFixed().ToDouble()));
        }
        return filled;
    }

    // A stored quote of customer C1 in series A with its lines, each of item I1.
    void AddQuote(const QString& AId, int ANumber, const QString& AState, int ALines = 1) {
        QList<TStoredLine> lines;
        for (int i = 1; i <= ALines; ++i)
            lines.append({QStringLiteral("I1"), QStringLiteral("Line %1").arg(i), QStringLiteral("1")});
        QuoteScreenTestBase::AddQuote(AId, ANumber, AState, lines);
    }
};

QTEST_MAIN(QuotesScreenTest)
#include "QuotesScreenTest.moc"
