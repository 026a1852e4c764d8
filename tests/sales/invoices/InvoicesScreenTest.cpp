// The sales invoice screen on an embedded database: the edit cycle with its lines, an
// issued invoice (receivables, journal entry) and the rights of the user, a clone of an
// invoice made from a delivery note, the due dates, the list filter, Locate.
#include "ControllerInvoicesSls.h"
#include "ControllerLinInvSls.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.Setup.h"
#include "InvoiceReceivables.h"
#include "MastersScreens.h"
#include "ModelCustomers.h"
#include "NumbersByHand.h"
#include "PartyScreens.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "SalesDocumentTestData.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewFilterDocsSls.h"
#include "ViewFrameSelectASerie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

bool Editable(QWidget* AEdit) {
    auto* edit = qobject_cast<QLineEdit*>(AEdit);
    return AEdit->isEnabled() && !(edit && edit->isReadOnly());
}

// A planner of one due date thirty days after the invoice's date, whatever the form.
class TThirtyDays : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup&, const QString&,
                                                   const TShowMessageEvent&) override {
        return {};
    }
    QString GetDS_DUE_DATES(TSetup&, const QString&, const QDateTime& ADate, const QString&,
                            const TShowMessageEvent&) override {
        return ADate.date().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    }
};

} // namespace

class InvoicesScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        FSystem->Exec(
            QStringLiteral("INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, "
                           "CONFIGURATOR) VALUES ('U1', 'x', 0, 'N', 'N')"));
    }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('INV_SLS', "
                  "'Sales invoices', 'IN_COURSE')");
        for (const auto& [state, step] :
             QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}})
            FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('INV_SLS', :s, :n)",
                      {{"s", state}, {"n", step}});
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_TEST_FILES_INV_SLS"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TRIGGER TR_TEST_FILES_INV_SLS FOR FILES_INV_SLS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
            "IF (NEW.ID_FILE_INV_SLS IS NULL) THEN NEW.ID_FILE_INV_SLS = GEN_ID(SQ_TEST_FILES_INV_SLS, 1); "
            "END"));
    }

    void cleanup() {
        SetInvoiceReceivables(nullptr);
        ForgetParameters();
        CloseScreens();
    }

    // New, customer typed, two lines, Accept; a quantity changed; a delete after the question.
    void newModifyAndDeleteAnInvoice() {
        TTestMessages messages;
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = invoices.DocumentView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Facturas (Gestión)"));
        QCOMPARE(view->objectName(), QStringLiteral("InvoicesSlsView"));
        QCOMPARE(view->DragTreeView->objectName(), QStringLiteral("FraVtaStyle"));
        QVERIFY(!view->findChild<QLineEdit*>(QStringLiteral("EditDTE_EXPECTED")));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(invoices.EditCD_SERIES->text(), QStringLiteral("F1"));
        QCOMPARE(invoices.EditNM_INV_SLS->text(), QStringLiteral("1"));
        TypeCustomer(invoices, QStringLiteral("c1"));
        QCOMPARE(Value(*invoices.EditDocument(), "DS_CUSTOMER"), QStringLiteral("First customer"));
        AddLine(invoices, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("10"));
        AddLine(invoices, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("5"));
        QTest::keyClick(invoices.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 1);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_INV_SLS"), 2);
        QCOMPARE(invoices.ListRows()->rowCount(), 1);
        const QString id = invoices.ShownId();
        QCOMPARE(FDB->Column("SELECT ID_INV_SLS FROM INVOICES_SLS"), QStringList{id});
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textNUM_DOC")), QStringLiteral("1"));
        const QString rawBefore =
            FDB->Column("SELECT CAST(IMP_RAW AS NUMERIC(15,2)) FROM INVOICES_SLS").value(0);
        QCOMPARE(rawBefore, QStringLiteral("25.00"));

        // A quantity changed: the stored totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!Editable(invoices.EditNM_INV_SLS));
        invoices.LinesEditing()->ModifyLine(0);
        invoices.LinesEditing()
            ->Current()
            ->Field(QStringLiteral("QTY_QUANTITY"))
            .SetAsString(QStringLiteral("5"));
        invoices.LinesEditing()->FieldChanged();
        QVERIFY(invoices.LinesEditing()->Accept());
        invoices.LinesChanged();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CAST(IMP_RAW AS NUMERIC(15,2)) FROM INVOICES_SLS").value(0),
                 QStringLiteral("55.00"));
        QCOMPARE(FDB->Column("SELECT CAST(QTY_QUANTITY AS INTEGER) FROM LIN_INV_SLS ORDER BY LN_INV_SLS"),
                 (QStringList{QStringLiteral("5"), QStringLiteral("1")}));

        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_INV_SLS"), 0);
        view->close();
    }

    // The number of a new invoice is typed only on a series with manual numbering: on an
    // automatic one typing changes nothing and the series' next number is stored.
    void theNumberIsTypedOnlyOnAManualSeries() {
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, COUNTER, ACTIVE, PRIORITY, IS_MANUAL) "
                  "VALUES ('FM', 'Manual', 'INV_SLS', 5, 'Y', 99, 'Y')");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(invoices.EditCD_SERIES->text(), QStringLiteral("F1"));
        QVERIFY(!Editable(invoices.EditNM_INV_SLS));
        invoices.EditNM_INV_SLS->setFocus();
        QTest::keyClicks(invoices.EditNM_INV_SLS, QStringLiteral("00"));
        QCOMPARE(invoices.EditNM_INV_SLS->text(), QStringLiteral("1"));
        TypeCustomer(invoices, QStringLiteral("C1"));
        AddLine(invoices, QStringLiteral("I1"), QStringLiteral("1"), QStringLiteral("10"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CD_SERIES || '/' || NM_INV_SLS FROM INVOICES_SLS"), QStringList{"F1/1"});

        // Chosen in the picker, the manual series opens the number to typing, and back.
        const auto choose = [&](const QString& ACode) {
            QTest::mouseClick(invoices.BtnSelectSeries, Qt::LeftButton);
            auto* frame = view->findChild<TFrameSelectASerieView*>();
            QVERIFY(frame && frame->isVisible());
            QAbstractItemModel* rows = frame->TreeView->model();
            for (int row = 0; row < rows->rowCount(); ++row)
                if (rows->index(row, 0).data().toString() == ACode) frame->TreeView->selectRow(row);
            QTest::mouseClick(frame->BtnAcceptSerie, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        choose(QStringLiteral("FM"));
        QCOMPARE(invoices.EditCD_SERIES->text(), QStringLiteral("FM"));
        QVERIFY(Editable(invoices.EditNM_INV_SLS));
        QCOMPARE(invoices.EditNM_INV_SLS->text(), QStringLiteral("6"));
        choose(QStringLiteral("F1"));
        QVERIFY(!Editable(invoices.EditNM_INV_SLS));
        choose(QStringLiteral("FM"));
        invoices.EditNM_INV_SLS->selectAll();
        QTest::keyClicks(invoices.EditNM_INV_SLS, QStringLiteral("100"));
        TypeCustomer(invoices, QStringLiteral("C1"));
        AddLine(invoices, QStringLiteral("I1"), QStringLiteral("1"), QStringLiteral("10"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT NM_INV_SLS FROM INVOICES_SLS WHERE CD_SERIES = 'FM'"),
                 QStringList{"100"});
        QCOMPARE(FDB->Column("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'FM'"), QStringList{"100"});
        QCOMPARE(FDB->Column("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'F1'"), QStringList{"1"});
        view->close();
    }

    // Two programs propose the same number of the series; the later Accept takes the next
    // one and says so.
    void twoProgramsNumberInTurn() {
        TInvoicesSlsController& first = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        auto otherSetup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        auto otherManager = std::make_unique<TControllersManager>();
        auto& second = static_cast<TInvoicesSlsController&>(
            OpenScreen(*otherManager, *otherSetup, QStringLiteral("TInvoicesSlsController")));
        for (TInvoicesSlsController* screen : {&first, &second}) {
            QTest::mouseClick(screen->DocumentView()->BtnQuickNew, Qt::LeftButton);
            TypeCustomer(*screen, QStringLiteral("C1"));
            AddLine(*screen, QStringLiteral("I1"), QStringLiteral("1"), QStringLiteral("10"));
            QCOMPARE(screen->EditNM_INV_SLS->text(), QStringLiteral("1"));
        }
        for (TInvoicesSlsController* screen : {&first, &second}) {
            QTest::keyClick(screen->DocumentView()->BtnAccept, Qt::Key_F9);
            QCOMPARE(screen->DocumentView()->Mode(), TMode::fmView);
        }
        QCOMPARE(first.DocumentView()->StatusText().contains(QStringLiteral("differs")), false);
        QCOMPARE(second.DocumentView()->StatusText(),
                 QStringLiteral("The number finally assigned differs from the assigned initally"));
        QCOMPARE(FDB->Column("SELECT NM_INV_SLS FROM INVOICES_SLS ORDER BY NM_INV_SLS"),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        second.DocumentView()->close();
        FlushDeletes();
        otherManager.reset();
        FlushDeletes();
        first.DocumentView()->close();
    }

    // An invoice with receivables or a journal entry keeps its customer on Modify; Delete
    // is refused for both, each with its reason; so is a delete by a user without the right.
    void anIssuedInvoiceKeepsItsCustomer_data() {
        QTest::addColumn<QString>("issue");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("receivables")
            << QStringLiteral("INSERT INTO EVENTS_COLLECTION VALUES ('E-1', 'V-1')")
            << QStringLiteral("Value with reference in the table EVENTS_COLLECTION. Can't be deleted");
        QTest::newRow("journal entry")
            << QStringLiteral("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '77'")
            << QStringLiteral("The invoice has a journal entry; it cannot be deleted.");
    }

    void anIssuedInvoiceKeepsItsCustomer() {
        QFETCH(QString, issue);
        QFETCH(QString, refusal);
        TTestMessages messages;
        AddInvoice(QStringLiteral("V-1"));
        // The receivables reduced to what the screen reads of them.
        FDB->DB().ExecuteDirect(QStringLiteral("DROP TABLE EVENTS_COLLECTION"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TABLE EVENTS_COLLECTION (ID_EVT_COL VARCHAR(32), ID_INV_SLS VARCHAR(32))"));
        FDB->Exec(issue);
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), refusal);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 1);

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        for (QWidget* editor :
             std::initializer_list<QWidget*>{invoices.EditCD_CUSTOMER_H, invoices.EditDS_CUSTOMER_H,
                                             invoices.BtnListCustomersH, invoices.BtnListCustomers})
            QVERIFY2(!Editable(editor), qPrintable(editor->objectName()));
        QVERIFY(Editable(invoices.EditHIS_DOCUMENT));
        QVERIFY(!DropRecord(view->PanelHeader, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        // A customer picked in the customers' list is refused too.
        const auto second = TCustomersModel(*FSetup->DBController(), Formats, FSetup->Language(), false)
                                .GetCurrent(QStringLiteral("C2"));
        invoices.OnClick_OK_Customers(second.get());
        QCOMPARE(Value(*invoices.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CD_CUSTOMER FROM INVOICES_SLS"), QStringList{"C1"});

        // Without the issue the customer may change again.
        FDB->Exec("DELETE FROM EVENTS_COLLECTION");
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = NULL");
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(Editable(invoices.EditCD_CUSTOMER_H));
        QVERIFY(DropRecord(view->PanelHeader, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        QCOMPARE(Value(*invoices.EditDocument(), "CD_CUSTOMER"), QStringLiteral("C2"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aUserWithoutTheRightsChangesNothing() {
        TTestMessages messages;
        AddInvoice(QStringLiteral("V-1"));
        FDB->Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'READY'");
        FDB->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('INV_SLS', 'READY', 'U1', 'N', 'Y', 'N')");
        TInvoicesSlsController& invoices = Open(QStringLiteral("U1"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        // Delete waits for the right; Modify says why it is refused.
        QVERIFY(!view->BtnDelete->isEnabled());
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY(messages->Asked().empty());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY2(view->StatusText().contains(QStringLiteral("not allowed")), qPrintable(view->StatusText()));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 1);
        QCOMPARE(invoices.ListRows()->rowCount(), 1);
        view->close();
    }

    // A clone of an invoice made from a delivery note: no origin on header or lines, the
    // files copied when ticked, the due dates of the new date (none without a planner).
    void aCloneComesFromNoDeliveryNote_data() {
        QTest::addColumn<bool>("planner");
        QTest::newRow("no planner") << false;
        QTest::newRow("planner") << true;
    }

    void aCloneComesFromNoDeliveryNote() {
        QFETCH(bool, planner);
        TTestMessages messages;
        TTestClock clock;
        if (planner) SetInvoiceReceivables(std::make_shared<TThirtyDays>());
        AddInvoice(QStringLiteral("V-1"));
        FDB->Exec("UPDATE INVOICES_SLS SET ID_DLN_SLS = 'D-1', ID_ORD_SLS = 'O-1', ID_BDG_SLS = 'Q-1', "
                  "DS_DUE_DATES = '01/02/2024', ID_BOOK_ENTRY = '5'");
        FDB->Exec(
            "UPDATE LIN_INV_SLS SET ID_DLN_SLS = 'D-1', LN_DLN_SLS = 1, ID_ORD_SLS = 'O-1', LN_ORD_SLS = 1");
        FDB->Exec(
            "INSERT INTO FILES_INV_SLS (ID_INV_SLS, DS_FILE_INV_SLS, DTE_INSERT) VALUES ('V-1', 'plan.pdf', "
            "'2024-01-01')");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->GroupBoxClone->isVisible());
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString clone =
            FDB->Column("SELECT ID_INV_SLS FROM INVOICES_SLS WHERE ID_INV_SLS <> 'V-1'").value(0);
        QCOMPARE(clone.size(), 32);
        QCOMPARE(
            FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS WHERE ID_INV_SLS = :id AND ID_DLN_SLS IS NULL AND "
                       "ID_ORD_SLS IS NULL AND ID_BDG_SLS IS NULL AND ID_ORD_MNF IS NULL AND "
                       "ID_BOOK_ENTRY IS NULL",
                       {{"id", clone}}),
            1);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_INV_SLS WHERE ID_INV_SLS = :id AND ID_DLN_SLS IS NULL "
                            "AND LN_DLN_SLS IS NULL AND ID_ORD_SLS IS NULL",
                            {{"id", clone}}),
                 1);
        // The source keeps its own.
        QCOMPARE(FDB->Column("SELECT ID_DLN_SLS FROM LIN_INV_SLS WHERE ID_INV_SLS = 'V-1'"),
                 QStringList{"D-1"});
        const QString dueDates = planner
                                     ? clock->Now().date().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))
                                     : QStringLiteral("null");
        QCOMPARE(FDB->Column("SELECT COALESCE(DS_DUE_DATES, 'null') FROM INVOICES_SLS WHERE ID_INV_SLS = :id",
                             {{"id", clone}}),
                 QStringList{dueDates});
        QCOMPARE(
            FDB->Column("SELECT DS_FILE_INV_SLS FROM FILES_INV_SLS WHERE ID_INV_SLS = :id", {{"id", clone}}),
            QStringList{QStringLiteral("plan.pdf")});
        view->close();
    }

    // The due-dates button waits for a planner; with one it fills the edited invoice's dates.
    void theDueDatesComeFromThePlanner() {
        {
            TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            QTest::mouseClick(invoices.DocumentView()->BtnQuickNew, Qt::LeftButton);
            QVERIFY(!invoices.BtnRecalcDS_DUE_DATES->isEnabled());
            QTest::keyClick(invoices.DocumentView()->BtnCancel, Qt::Key_Escape);
            invoices.DocumentView()->close();
            FManager.reset();
            FlushDeletes();
        }
        SetInvoiceReceivables(std::make_shared<TThirtyDays>());
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        QVERIFY(!invoices.BtnRecalcDS_DUE_DATES->isEnabled());
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C1"));
        invoices.EditDTE_INV_SLS->setText(QStringLiteral("01/03/2024"));
        QVERIFY(invoices.BtnRecalcDS_DUE_DATES->isEnabled());
        QTest::mouseClick(invoices.BtnRecalcDS_DUE_DATES, Qt::LeftButton);
        QCOMPARE(invoices.EditDS_DUE_DATES->text(), QStringLiteral("31/03/2024"));
        QCOMPARE(Value(*invoices.EditDocument(), "DS_DUE_DATES"), QStringLiteral("31/03/2024"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A number box answered with no whole number: a message, the criterion as it was.
    void aNumberThatIsNoNumberLeavesTheFilter() {
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        TFilterDocsSlsPanel* filter = invoices.FilterPanel();
        QVERIFY(filter);
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        const TTestDialogs dialogs;
        for (const char* answer : {"3", "abc", "99999999999"}) {
            dialogs->AnswerText(QString::fromLatin1(answer));
            QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        }
        QCOMPARE(filter->Criteria().Field(QStringLiteral("NM_DOC_SINCE")).AsString(), QStringLiteral("3"));
        QCOMPARE(filter->EditFilterNM_DOC_SINCE->text(), QStringLiteral("3"));
        QCOMPARE(view->StatusText(), QStringLiteral("'99999999999' is not a valid number."));
        view->close();
    }

    // A zone picked for the filter narrows the list at once and shows the panel again; the
    // criteria come back with the saved layout. The series picker waits for its screen.
    void aPickedFilterValueIsAppliedAndKeptWithTheLayout() {
        AddInvoice(QStringLiteral("V-1"));
        AddInvoice(QStringLiteral("V-2"), 2);
        FDB->Exec("UPDATE INVOICES_SLS SET CD_ZONE = 'Z1' WHERE ID_INV_SLS = 'V-2'");
        {
            TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            TDocumentView* view = invoices.DocumentView();
            TFilterDocsSlsPanel* filter = invoices.FilterPanel();
            QVERIFY(!filter->PickerButton(QStringLiteral("SERIES"))->isEnabled());
            QCOMPARE(filter->PickerClass(QStringLiteral("SERIES")),
                     QStringLiteral("TSeriesInvSlsController"));
            QCOMPARE(filter->PickerClass(QStringLiteral("ZONE")), QStringLiteral("TZonesController"));
            QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
            QVERIFY(filter->isVisible());
            filter->TakePicked(QStringLiteral("ZONE"), QString());
            QCOMPARE(invoices.ListRows()->rowCount(), 2);
            filter->TakePicked(QStringLiteral("ZONE"), QStringLiteral("Z1"));
            QVERIFY(filter->isVisible());
            QCOMPARE(filter->CodeCombo(QStringLiteral("ZONE"))->currentText(), QStringLiteral("Z1"));
            QCOMPARE(invoices.ListRows()->rowCount(), 1);
            QCOMPARE(invoices.ShownId(), QStringLiteral("V-2"));
            QCOMPARE(filter->TextFilter->text(), QStringLiteral(" | Zona = Z1 | "));
            {
                const TTestDialogs dialogs;
                dialogs->AnswerText(QStringLiteral("2"));
                QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
            }
            QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
            view->close();
            FlushDeletes();
            FManager.reset();
            FlushDeletes();
        }
        TInvoicesSlsController& again = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TFilterDocsSlsPanel* filter = again.FilterPanel();
        QCOMPARE(filter->Criteria().Field(QStringLiteral("CD_ZONE")).AsString(), QStringLiteral("Z1"));
        QCOMPARE(filter->Criteria().Field(QStringLiteral("NM_DOC_SINCE")).AsString(), QStringLiteral("2"));
        QVERIFY(filter->Criteria().Field(QStringLiteral("CD_SERIES")).IsNull());
        QCOMPARE(again.ListRows()->rowCount(), 1);
        // Cleared, and closed: the next opening lists everything.
        QTest::mouseClick(again.DocumentView()->BtnClearFilter, Qt::LeftButton);
        QCOMPARE(again.ListRows()->rowCount(), 2);
        again.DocumentView()->close();
        FlushDeletes();
        FManager.reset();
        FlushDeletes();
        QCOMPARE(Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB).ListRows()->rowCount(), 2);
    }

    // Files of an invoice: a drop within the filter whatever the case of its extension; a
    // stored name with folders exported by its own name into the documents folder; an
    // export that cannot write says why and not that it was exported.
    void theAttachedFilesOfAnInvoice() {
        AddInvoice(QStringLiteral("V-1"));
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restore = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        TTestMessages messages;
        TTestXPlatform desktop;
        TInvoicesSlsController& invoices =
            Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB, QStringLiteral("Word|*.doc|PDF|*.pdf"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        TAttachmentsPanel* panel = view->ListBoxFILES;
        emit panel->DropArea->FilesDropped({WriteFile(home.path(), QStringLiteral("Informe.PDF"), "report")});
        QCOMPARE(FDB->Column("SELECT DS_FILE_INV_SLS FROM FILES_INV_SLS WHERE ID_INV_SLS = 'V-1'"),
                 QStringList{"Informe.PDF"});

        FDB->Exec("DELETE FROM FILES_INV_SLS");
        FDB->Exec(
            "INSERT INTO FILES_INV_SLS (ID_INV_SLS, DS_FILE_INV_SLS, DTE_INSERT, BLOB_FILE) VALUES ('V-1', "
            "'../../x.pdf', '2024-01-01', 'abc')");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QCOMPARE(panel->Count(), 1);
        const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
        const QString exported = QStringLiteral("File exported to User document folder.");
        QTest::mouseClick(EntryButton(panel, 0, "BtnExport"), Qt::LeftButton);
        QCOMPARE(ReadFile(QDir(documents).filePath(QStringLiteral("x.pdf"))), QByteArray("abc"));
        QVERIFY(!QFile::exists(QDir(home.path()).filePath(QStringLiteral("x.pdf"))));
        QCOMPARE(view->StatusText(), exported);

        // A folder in the way of the exported file: the error, no success.
        QFile::remove(QDir(documents).filePath(QStringLiteral("x.pdf")));
        QVERIFY(QDir(documents).mkdir(QStringLiteral("x.pdf")));
        view->ShowMessage(QString());
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        const auto unset = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        QTest::mouseClick(EntryButton(panel, 0, "BtnExport"), Qt::LeftButton);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.front().contains(QStringLiteral("x.pdf")), qPrintable(failures.front()));
        QVERIFY(view->StatusText() != exported);
        view->close();
    }

    // Locate by the invoice's identifier opens it; an unknown one says so.
    void locateAnInvoice() {
        AddInvoice(QStringLiteral("V-1"));
        AddInvoice(QStringLiteral("V-2"), 2);
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = invoices.DocumentView();
        invoices.Locate(QStringLiteral("ID_INV_SLS"), QVariantList{QStringLiteral("NOPE")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QVERIFY(view->IsSearchPageShown());
        invoices.Locate(QStringLiteral("ID_INV_SLS"), QVariantList{QStringLiteral("V-2")}, {});
        QCOMPARE(invoices.ShownId(), QStringLiteral("V-2"));
        QVERIFY(!view->IsSearchPageShown());
        QCOMPARE(invoices.EditNM_INV_SLS->text(), QStringLiteral("2"));
        view->close();
    }

private:
    // AFilter: the enterprise's filter of attached files.
    TInvoicesSlsController& Open(const QString& AUser, TLanguageLocation ALanguage,
                                 const QString& AFilter = {}) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), AUser, ALanguage);
        if (!AFilter.isEmpty()) UseDocumentFilter(*FSetup, AFilter);
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TInvoicesSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TInvoicesSlsController")));
    }

    // A stored invoice of customer C1 in series F1, in course, with one line of item I1.
    void AddInvoice(const QString& AId, int ANumber = 1) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TInvSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TInvoiceSlsOrm invoice(Formats);
        FillTestSalesHeader(invoice, InvSlsKind(), AId, QStringLiteral("F1"));
        SetTestText(invoice, "NM_INV_SLS", QString::number(ANumber));
        TCustomOrm& line =
            AddTestSalesLine(invoice, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
        line.Edit();
        line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
        line.Post();
        CalculateTestDocument(invoice, InvSlsKind());
        WithNumbersByHand(model.DBController(), invoice.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, invoice, TNumbering::nmKeep, true); });
    }
};

QTEST_MAIN(InvoicesScreenTest)
#include "InvoicesScreenTest.moc"
