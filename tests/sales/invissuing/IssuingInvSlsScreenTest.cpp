// The sales invoice issuing tool on an embedded database: the query by state and filter,
// the marks, and the batch runs over the marked invoices (change of state, receivables
// through a test planner, journal entries through a test accounting link over a second
// embedded database, printing), each with its skipped invoices left listed.
#include "ControllerIssuingInvSls.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerReporting.h"
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "IntlDocumentServices.h"
#include "InvoiceTestServices.h"
#include "MastersScreens.h"
#include "ModelInvoicesSls.h"
#include "ModelIssuingInvSls.h"
#include "NumbersByHand.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "ReportListPreview.h"
#include "ReportTestSupport.h"
#include "SalesDocumentTestData.h"
#include "ShippedLayoutsInstall.h"
#include "TestServices.h"
#include "ViewIssuingInvSls.h"
#include "ViewLargeProcessMonitor.h"
#include "ViewReportSelect.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

const TDisplayFormats Formats;

// The progress of a selection read without a window.
class TCountingProgress final : public TCancellableProgress {
public:
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString&) override { ++Steps; }
    bool CancelRequested() const override { return false; }

    int Max = -1;
    int Steps = 0;
};

struct TInvoice {
    const char* Id;
    const char* Series;
    int Number;
    const char* Customer = "C1";
    QDate Date = QDate(2026, 3, 2);
    const char* HisDocument = nullptr;
};

} // namespace

class IssuingInvSlsScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                  "CD_STATE_CONVERTED_01, CD_STATE_READY_FOR_03, CD_STATE_CONVERTED_03) "
                  "VALUES ('INV_SLS', 'Sales invoices', 'IN_COURSE', 'IN_COURSE', 'READY', 'IN_COURSE', "
                  "'ACCEPTED')");
        PrepareInvoiceWorkflow(*FDB);
        FDB->Exec("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) VALUES "
                  "('INV_SLS', 'IN_COURSE', 'ACCEPTED', 1)");
    }

    void cleanup() {
        SetInvoiceReceivables(nullptr);
        SetSalesBookEntry({});
        FAccounting.reset();
        CloseScreens();
        AppConfig.reset();
    }

    // The state is required; a state that is ready for neither batch run leaves both
    // buttons inactive and names the state the journal run needs.
    void theQueryNeedsAState() {
        AddInvoices({{"V-1", "F1", 1}});
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Emisión de Facturas de Venta"));
        QCOMPARE(view->ComboDocStates->itemText(0), StateText("IN_COURSE") + QStringLiteral(" (1)"));
        QTest::mouseClick(view->BtnQuery, Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Debe indicar al menos un Estado para seleccionar documentos"));
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->ListDocuments->topLevelItemCount(), 0);

        // Moved on the invoice screen meanwhile: back in the tool the counts are fresh.
        FDB->Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'READY'");
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QCOMPARE(view->ComboDocStates->itemText(0), StateText("IN_COURSE") + QStringLiteral(" (0)"));
        QCOMPARE(view->ComboDocStates->itemText(1), StateText("READY") + QStringLiteral(" (1)"));
        ChooseState(*view, 1);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->ListDocuments->topLevelItemCount(), 1);
        QVERIFY(!view->BtnGenerateEvents->isEnabled());
        QVERIFY(!view->BtnGenerateBookEntries->isEnabled());
        QVERIFY(view->BtnPrint->isEnabled());
        QCOMPARE(view->StatusText(), QStringLiteral("Para generar APUNTES CONTABLES estado debe ser ") +
                                         StateText("IN_COURSE") + u'.');
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    // A pair of lists: choosing in one shows the other, a dropped customer fills both, a
    // record of another class is refused, Delete clears; only in selection.
    void theFilterPairsTakeChoicesDropsAndDelete() {
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2, "C2"}});
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        QComboBox* codes = view->Customer.Codes;
        QComboBox* names = view->Customer.Descriptions;
        const int second = names->findText(QStringLiteral("Second customer"));
        QVERIFY(second > 0);
        names->setCurrentIndex(second);
        emit names->activated(second);
        QCOMPARE(codes->currentText(), QStringLiteral("C2"));
        QCOMPARE(tool.Filter().Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C2"));
        QVERIFY(DropRecord(codes, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QCOMPARE(codes->currentText(), QStringLiteral("C1"));
        QCOMPARE(names->currentText(), QStringLiteral("First customer"));
        QVERIFY(!DropRecord(codes, QStringLiteral("TAgentOrm"), QStringLiteral("A1")));
        QCOMPARE(tool.Filter().Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("C1"));
        Query(*view, 0);
        QCOMPARE(Listed(tool), QStringList{"V-1"});
        QVERIFY(!DropRecord(codes, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QTest::keyClick(names, Qt::Key_Delete);
        QVERIFY(tool.Filter().Field(QStringLiteral("CD_CUSTOMER")).IsNull());
        QCOMPARE(codes->currentText(), QString());
        Query(*view, 0);
        QCOMPARE(Listed(tool), (QStringList{"V-1", "V-2"}));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Each filter column set adds its condition; the customer's document is a pattern.
    void theFilterSelectsByEveryColumnSet_data() {
        QTest::addColumn<QString>("hisDocument");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("a pattern") << QStringLiteral("AB%") << QStringList{"V-50", "V-52", "W-60"};
        QTest::newRow("no wildcard") << QStringLiteral("AB") << QStringList{"V-52"};
    }

    void theFilterSelectsByEveryColumnSet() {
        QFETCH(QString, hisDocument);
        QFETCH(QStringList, selected);
        AddInvoices({{"V-50", "F1", 50, "C1", QDate(2026, 3, 2), "AB1"},
                     {"W-60", "F2", 60, "C2", QDate(2026, 3, 31), "ABC"},
                     {"V-49", "F1", 49, "C1", QDate(2026, 3, 2), "AB2"},
                     {"V-51", "F1", 51, "C1", QDate(2026, 3, 2), "XAB"},
                     {"V-52", "F1", 52, "C1", QDate(2026, 3, 2), "AB"},
                     {"W-80", "F2", 80, "C1", QDate(2026, 4, 1), "AB9"},
                     {"V-90", "F1", 90, "C1", QDate(2026, 3, 2), "AB7"}});
        FDB->Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'READY' WHERE ID_INV_SLS = 'V-90'");
        TIssuingInvSlsModel model(FDB->DB(), Formats, true);
        TFilterIssuingInvSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
        filter.Field(QStringLiteral("HIS_DOCUMENT")).SetAsString(hisDocument);
        filter.Field(QStringLiteral("NM_DOC_SINCE")).SetAsInteger(50);
        filter.Field(QStringLiteral("DTE_UNTIL")).SetAsDateTime(QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
        filter.Post();
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TCountingProgress progress;
        const TIssuingInvSlsList documents = model.GetDocuments(filter, *setup, progress);
        QStringList ids;
        for (const auto& document : documents)
            ids << document->Id();
        QCOMPARE(ids, selected);
        QCOMPARE(progress.Max, selected.size());
        QCOMPARE(progress.Steps, selected.size());
        QCOMPARE(documents.front()->Field(QStringLiteral("ACCOUNTING")).AsString(),
                 selected.front().startsWith(u'V') ? QStringLiteral("4300000001") : QString());
        QCOMPARE(model.GetSelectedCD_DOC_STATE(-1), QStringLiteral("IN_COURSE"));
        QCOMPARE(model.GetSelectedCD_DOC_STATE(2), QStringLiteral("ACCEPTED"));
    }

    // Four marked: one customer without an account, one whose entry exists answered "No to
    // all", two written and moved to the converted state with their history rows.
    void theJournalRunSkipsAndReports() {
        TTestMessages messages;
        UseServices();
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2, "C2"}, {"V-3", "F1", 3}, {"V-4", "F1", 4}});
        FAccounting->Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (7, 3, 'F1-3')"));
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '7' WHERE ID_INV_SLS = 'V-3'");
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QCOMPARE(view->ListDocuments->topLevelItemCount(), 4);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        messages->Answer(TModalResult::mrNoToAll);
        QTest::mouseClick(view->BtnGenerateBookEntries, Qt::LeftButton);

        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("Ya existe un asiento para la factura: F1-3\r¿Desea eliminar dicho asiento y "
                                "generarlo de nuevo?"));
        QCOMPARE(messages->Asked().front().Buttons,
                 (QStringList{"btnYes", "btnNo", "btnCancel", "btnNoToAll", "btnYesToAll"}));
        QCOMPARE(messages->Asked().front().Focused, QStringLiteral("btnNo"));
        QCOMPARE(FAccounting->Rows(),
                 (QStringList{"7 3 F1-3", "8 4 F1-1", "9 4 F1-1", "10 5 F1-4", "11 5 F1-4"}));
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE || ' ' || COALESCE(ID_BOOK_ENTRY, '-') "
                        "FROM INVOICES_SLS ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 ACCEPTED 8", "V-2 IN_COURSE -", "V-3 IN_COURSE 7", "V-4 ACCEPTED 10"}));
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE FROM INV_SLS_STATES ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 IN_COURSE", "V-4 IN_COURSE"}));
        const QStringList memo = view->MemoResults->toPlainText().split(u'\n');
        QCOMPARE(memo.first(),
                 QStringLiteral("El CLIENTE C2  -->  Second customer debe tener asignada una CUENTA "
                                "CONTABLE, para permitir generar el Asiento Contable"));
        QCOMPARE(memo.at(1), QStringLiteral("F1-3: el asiento ya existe y se conserva."));
        QCOMPARE(memo.last(), QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
        QCOMPARE(Listed(tool), (QStringList{"V-2", "V-3"}));
        QVERIFY(view->PanelProgress->isHidden());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->ComboDocStates->itemText(0), StateText("IN_COURSE") + QStringLiteral(" (2)"));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Yes to all re-creates every existing entry under its old number and asks once;
    // Cancel stops the run before anything is written.
    void theAnswersToAnExistingEntry_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("Yes to all") << TModalResult::mrYesToAll
                                    << QStringList{"10 3 F1-1", "11 3 F1-1", "12 4 F1-2",
                                                   "13 4 F1-2", "14 5 F1-3", "15 5 F1-3"}
                                    << QStringList{};
        QTest::newRow("Cancel") << TModalResult::mrCancel << QStringList{"7 3 F1-1", "8 3 F1-1", "9 4 F1-2"}
                                << QStringList{"V-1", "V-2", "V-3"};
    }

    void theAnswersToAnExistingEntry() {
        QFETCH(int, answer);
        QFETCH(QStringList, journal);
        QFETCH(QStringList, listed);
        TTestMessages messages;
        UseServices();
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        for (const char* row : {"7, 3, 'F1-1'", "8, 3, 'F1-1'", "9, 4, 'F1-2'"})
            FAccounting->Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (%1)").arg(QLatin1String(row)));
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '7' WHERE ID_INV_SLS = 'V-1'");
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '9' WHERE ID_INV_SLS = 'V-2'");
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        messages->Answer(answer);
        QTest::mouseClick(view->BtnGenerateBookEntries, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(FAccounting->Rows(), journal);
        QCOMPARE(Listed(tool), listed);
        QCOMPARE(view->Mode(), listed.isEmpty() ? TMode::fmView : TMode::fmEdit);
        QCOMPARE(view->MemoResults->toPlainText().split(u'\n').last(),
                 QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
        if (!listed.isEmpty()) QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Storing the second invoice fails: its entry is rolled back and the run goes on.
    void aFailedInvoiceLeavesNoEntry() {
        UseServices();
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_TEST_BOOK 'No journal entry today'"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TRIGGER TR_TEST_BOOK FOR INVOICES_SLS ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN "
            "IF (NEW.ID_INV_SLS = 'V-2' AND NEW.ID_BOOK_ENTRY IS NOT NULL) THEN EXCEPTION E_TEST_BOOK; END"));
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        QTest::mouseClick(view->BtnGenerateBookEntries, Qt::LeftButton);
        QCOMPARE(FAccounting->Rows(), (QStringList{"1 1 F1-1", "2 1 F1-1", "3 2 F1-3", "4 2 F1-3"}));
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE FROM INVOICES_SLS ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 ACCEPTED", "V-2 IN_COURSE", "V-3 ACCEPTED"}));
        const QStringList memo = view->MemoResults->toPlainText().split(u'\n');
        QCOMPARE(memo.size(), 2);
        QVERIFY(memo.first().startsWith(QStringLiteral("Error found Generating Book Entry: ")));
        QVERIFY(memo.first().contains(QStringLiteral("No journal entry today")));
        QCOMPARE(Listed(tool), QStringList{"V-2"});
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // The run books its invoices in one group: when the accounting refuses the group's
    // commit, every invoice of it keeps its state and no entry, stays listed and is named.
    void aGroupTheAccountingRefusesLeavesEveryInvoiceAsItWas() {
        UseServices();
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        FAccounting->CommitFails = true;
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        QTest::mouseClick(view->BtnGenerateBookEntries, Qt::LeftButton);
        QVERIFY(FAccounting->Rows().isEmpty());
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE || ' ' || COALESCE(ID_BOOK_ENTRY, '-') "
                        "FROM INVOICES_SLS ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 IN_COURSE -", "V-2 IN_COURSE -", "V-3 IN_COURSE -"}));
        const QStringList memo = view->MemoResults->toPlainText().split(u'\n');
        QCOMPARE(memo.size(), 4);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(memo.at(i), QStringLiteral("F1/000000%1: The accounting could not commit.").arg(i + 1));
        QCOMPARE(Listed(tool), (QStringList{"V-1", "V-2", "V-3"}));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Without the accounting nothing is written and the memo says why.
    void anUnreachableAccountingWritesNothing() {
        UseServices();
        FAccounting->Reachable = false;
        AddInvoices({{"V-1", "F1", 1}});
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        QTest::mouseClick(view->BtnGenerateBookEntries, Qt::LeftButton);
        QCOMPARE(view->MemoResults->toPlainText().split(u'\n'),
                 (QStringList{"Fue imposible conectar con la Contabilidad.",
                              "Revise la configuración de la conexión.", "Fin de la operación",
                              "¡Fin de la Operación de Genereración de Apuntes Contables!"}));
        QVERIFY(FAccounting->Rows().isEmpty());
        QCOMPARE(Listed(tool), QStringList{"V-1"});
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Three marked, one moved by another user meanwhile: two change with their history
    // rows, the third is reported in the state it is in now and leaves the list too.
    void theChangeOfStateLeavesAMovedInvoice() {
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QTest::mouseClick(view->BtnSwapSelection, Qt::LeftButton);
        QCOMPARE(tool.MarkedCount(), 3);
        FDB->Exec("UPDATE INVOICES_SLS SET CD_DOC_STATE = 'READY' WHERE ID_INV_SLS = 'V-3'");
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("MenuItemSetStateACCEPTED"));
        menu->hide();
        menu->actions().at(0)->trigger();
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE FROM INVOICES_SLS ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 ACCEPTED", "V-2 ACCEPTED", "V-3 READY"}));
        QCOMPARE(FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE || ' ' || CD_USER FROM INV_SLS_STATES "
                             "ORDER BY ID_INV_SLS"),
                 (QStringList{"V-1 IN_COURSE ADMIN", "V-2 IN_COURSE ADMIN"}));
        const QStringList memo = view->MemoResults->toPlainText().split(u'\n');
        QCOMPARE(memo.size(), 2);
        QCOMPARE(
            memo.first(),
            QStringLiteral("F1/0000003: ") +
                TIntlDocumentServices(TLanguageLocation::en_GB).TextMovedMeanwhile.arg(StateText("READY")));
        QCOMPARE(memo.last(), QStringLiteral("¡Fin de la Operación de Cambio de Estado!"));
        QCOMPARE(Listed(tool), QStringList());
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // The receivables of each marked invoice: made with the converted state, or the reason.
    void theReceivablesRunMakesThemPerInvoice() {
        UseServices();
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}});
        FDB->Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = 'P2' WHERE ID_INV_SLS = 'V-1'");
        FDB->Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = NULL WHERE ID_INV_SLS = 'V-2'");
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QVERIFY(view->BtnGenerateEvents->isEnabled());
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        QTest::mouseClick(view->BtnGenerateEvents, Qt::LeftButton);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = 'V-1'"), 2);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"), 2);
        QCOMPARE(
            FDB->Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE FROM INVOICES_SLS ORDER BY ID_INV_SLS"),
            (QStringList{"V-1 READY", "V-2 IN_COURSE"}));
        QCOMPARE(FDB->Column("SELECT ID_INV_SLS FROM INV_SLS_STATES"), QStringList{"V-1"});
        const QStringList memo = view->MemoResults->toPlainText().split(u'\n');
        // Told once, with the invoice.
        QCOMPARE(memo.filter(QStringLiteral("No existe ninguna Forma de Pago asociada")),
                 QStringList{QStringLiteral("F1/0000002: No existe ninguna Forma de Pago asociada")});
        QCOMPARE(memo.last(), QStringLiteral("¡Fin de la Operación de Generación de Eventos de Cobro!"));
        QCOMPARE(Listed(tool), QStringList{"V-2"});
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Printing refuses without marks, and without the series filter while a series has a
    // design of its own; otherwise one PDF holds every marked invoice.
    void printingGathersTheMarkedInvoices() {
        TTestXPlatform desktop;
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        AddPrintedDocument();
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        UsePrintSettings(*FSetup, QStringLiteral("FAC_A"), 1);
        Query(*view, 0);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("No hay ningún documento seleccionado"));

        tool.SetMark(0, true);
        tool.SetMark(2, true);
        FDB->Exec("UPDATE SERIES SET CD_REPORT = 'FAC_A' WHERE CD_SERIES = 'F1'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Alguna Serie de Facturas, tiene un Impreso especial. Debe "
                                "Utilizar el Filtro por Series para imprimir"));
        QVERIFY(desktop->Opened.isEmpty());

        FDB->Exec("UPDATE SERIES SET CD_REPORT = NULL");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 2);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 1)
                    .contains(QStringLiteral("Design FAC_A of V-1")));
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 2)
                    .contains(QStringLiteral("Design FAC_A of V-3")));
        QCOMPARE(Listed(tool), QStringList{"V-2"});
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // A user who chooses his printed document picks it in the report list, the tool
    // disabled meanwhile; the chosen copies of each marked invoice go into one PDF.
    void printingWithTheReportList() {
        TTestXPlatform desktop;
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}});
        AddPrintedDocument();
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        TReportSelectView* list = ReportListForTheSecond(tool);
        QVERIFY(list);
        QVERIFY(!view->isEnabled());
        list->SpinBoxNCopias->setValue(2);
        QTest::mouseClick(list->BtnPrint, Qt::LeftButton);
        QTRY_VERIFY(view->isEnabled());
        FlushDeletes();
        QVERIFY(!tool.ReportList());
        QCOMPARE(desktop->Opened.size(), 1);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 2);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 2)
                    .contains(QStringLiteral("Design FAC_A of V-2")));
        QCOMPARE(Listed(tool), QStringList{"V-1"});
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // The report list's preview of the shipped invoice layout reads the first marked invoice
    // with every dataset the printed invoice gets (the enterprise's logo among them); the
    // list stays open and nothing is printed or taken off the list.
    void theReportListPreviewsTheShippedLayout() {
        TTestXPlatform desktop;
        TTestMessages messages;
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2, "C2"}});
        StoreShippedLayouts(*FDB, TLanguageLocation::en_GB, QStringLiteral("ADMIN"));
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        TReportSelectView* list = ReportListForTheSecond(tool);
        QVERIFY(list);
        const ReportListPreview::TShown shown =
            ReportListPreview::Preview(*tool.ReportList(), QStringLiteral("Invoice.fr3"), *messages);
        QVERIFY2(shown.Fault(QStringLiteral("Invoice A4")).isEmpty(),
                 qPrintable(shown.Fault(QStringLiteral("Invoice A4"))));
        // The marked invoice alone.
        QVERIFY2(shown.Text.contains(QStringLiteral("Second customer")), qPrintable(shown.Text));
        QVERIFY(!shown.Text.contains(QStringLiteral("First customer")));
        // A second preview reads the invoice again from its start.
        const ReportListPreview::TShown again =
            ReportListPreview::Preview(*tool.ReportList(), QStringLiteral("Invoice.fr3"), *messages);
        QVERIFY2(again.Fault(QStringLiteral("Invoice A4")).isEmpty(),
                 qPrintable(again.Fault(QStringLiteral("Invoice A4"))));
        QVERIFY2(again.Text.contains(QStringLiteral("Second customer")) &&
                     again.Text.contains(QStringLiteral("Table")),
                 qPrintable(again.Text));
        QVERIFY(desktop->Opened.isEmpty());
        QCOMPARE(Listed(tool), (QStringList{"V-1", "V-2"}));
        QTest::mouseClick(list->BtnCancel, Qt::LeftButton);
        QTRY_VERIFY(view->isEnabled());
        FlushDeletes();
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

    // Cancel in the progress window of the query: an empty list, still in selection.
    void cancelInTheQueryProgress() {
        AddInvoices({{"V-1", "F1", 1}, {"V-2", "F1", 2}, {"V-3", "F1", 3}});
        TTestClock clock;
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        ChooseState(*view, 0);
        TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 1);
        clock->Advance(3000);
        outer->StepUp();
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, this, [&] {
            if (outer->Position() >= 1) {
                cancel.stop();
                outer->MonitorView()->BtnCancel->click();
            }
        });
        cancel.start(0);
        QTest::mouseClick(view->BtnQuery, Qt::LeftButton);
        QVERIFY(tool.Model().Canceled());
        QCOMPARE(outer->Title(), TIssuingInvSlsModel::ProgressTitle);
        QCOMPARE(tool.DocumentCount(), 0);
        QCOMPARE(view->ListDocuments->topLevelItemCount(), 0);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    // Each listed row shows its values as a record of its own shows them: the dates and
    // amounts in the enterprise's formats, every row with its own values.
    void theListShowsEachRowInTheEnterpriseFormats() {
        AddInvoices({{"V-1", "F1", 7, "C1", QDate(2026, 3, 2)}, {"V-2", "F1", 8, "C2", QDate(2026, 4, 9)}});
        FDB->Exec("UPDATE INVOICES_SLS SET IMP_NET = 1234.5, IMP_TOTAL = 1493.75 WHERE ID_INV_SLS = 'V-2'");
        TIssuingInvSlsController& tool = Open();
        TIssuingInvSlsView* view = tool.IssuingView();
        Query(*view, 0);
        QCOMPARE(view->ListDocuments->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row) {
            TIssuingInvSlsOrm own(FSetup->DisplayFormats());
            own.New();
            const TMemDataSet& listed = tool.Document(row).DataSet();
            for (int i = 0; i < listed.FieldCount(); ++i)
                own.DataSet().Field(i).SetAsVariant(listed.Field(i).AsVariant());
            own.Post();
            const QTreeWidgetItem* item = view->ListDocuments->topLevelItem(row);
            for (int i = 0; i < TIssuingInvSlsView::Columns.size(); ++i)
                QCOMPARE(item->text(i + 1), own.Field(TIssuingInvSlsView::Columns.at(i)).DisplayText());
        }
        const auto shown = [&](int ARow, const char* AColumn) {
            return view->ListDocuments->topLevelItem(ARow)->text(
                static_cast<int>(TIssuingInvSlsView::Columns.indexOf(QLatin1String(AColumn))) + 1);
        };
        QVERIFY(shown(1, "IMP_NET") != shown(0, "IMP_NET"));
        QVERIFY(shown(0, "DTE_INV_SLS") != shown(1, "DTE_INV_SLS"));
        QCOMPARE(shown(1, "DESCRIPTION"), QStringLiteral("Second customer"));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        view->close();
    }

private:
    QString StateText(const char* AState) {
        return FDB->Column("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :s", {{"s", AState}})
            .value(0)
            .trimmed();
    }

    TIssuingInvSlsController& Open() {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TIssuingInvSlsController&>(
            OpenScreen(*FManager, *FSetup, TIssuingInvSlsController::ClassName));
    }

    static void ChooseState(TIssuingInvSlsView& AView, int AIndex) {
        AView.ComboDocStates->setCurrentIndex(AIndex);
        emit AView.ComboDocStates->activated(AIndex);
    }

    static void Query(TIssuingInvSlsView& AView, int AState) {
        ChooseState(AView, AState);
        QTest::mouseClick(AView.BtnQuery, Qt::LeftButton);
        QCOMPARE(AView.Mode(), TMode::fmEdit);
    }

    // The list queried, its second invoice marked and Print pressed: the report list, if open.
    static TReportSelectView* ReportListForTheSecond(TIssuingInvSlsController& ATool) {
        Query(*ATool.IssuingView(), 0);
        ATool.SetMark(1, true);
        QTest::mouseClick(ATool.IssuingView()->BtnPrint, Qt::LeftButton);
        return ATool.ReportList() ? ATool.ReportList()->ViewSelectReport() : nullptr;
    }

    static QStringList Listed(const TIssuingInvSlsController& ATool) {
        QStringList ids;
        for (int row = 0; row < ATool.DocumentCount(); ++row)
            ids << ATool.Document(row).Id();
        return ids;
    }

    // The printed document FAC_A of the invoices, one page per copy.
    void AddPrintedDocument() {
        const QString group = QStringLiteral("INV_SLS_DOCUMS");
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("FAC_A")},
                   {QStringLiteral("DS_REPORT"), QStringLiteral("FAC_A")},
                   {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                   {QStringLiteral("ORDER_POSITION"), 1},
                   {QStringLiteral("REPORT"), OnePageTemplate("FAC_A")}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS_USERS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("FAC_A")},
                   {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
    }

    void UseServices() {
        SetInvoiceReceivables(std::make_shared<TTwoInstalments>());
        FAccounting = std::make_unique<TTestAccounting>();
        TTestAccounting* accounting = FAccounting.get();
        SetSalesBookEntry([accounting](TSetup&) { return std::make_unique<TTestBookEntry>(*accounting); });
    }

    // Stored invoices in course with one line each.
    void AddInvoices(const QList<TInvoice>& AInvoices) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TInvSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        for (const TInvoice& data : AInvoices) {
            TInvoiceSlsOrm invoice(Formats);
            FillTestSalesHeader(invoice, InvSlsKind(), QLatin1String(data.Id), QLatin1String(data.Series));
            invoice.Edit();
            invoice.Field(QStringLiteral("NM_INV_SLS")).SetAsInteger(data.Number);
            invoice.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QLatin1String(data.Customer));
            invoice.Field(QStringLiteral("DS_CUSTOMER"))
                .SetAsString(QLatin1String(data.Customer) == QLatin1String("C2")
                                 ? QStringLiteral("Second customer")
                                 : QStringLiteral("First customer"));
            invoice.Field(QStringLiteral("DTE_INV_SLS")).SetAsDateTime(QDateTime(data.Date, QTime(0, 0)));
            if (data.HisDocument)
                invoice.Field(QStringLiteral("HIS_DOCUMENT")).SetAsString(QLatin1String(data.HisDocument));
            invoice.Post();
            AddTestSalesLine(invoice, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
            CalculateTestDocument(invoice, InvSlsKind());
            WithNumbersByHand(model.DBController(), invoice.Field(QStringLiteral("CD_SERIES")).AsString(),
                              [&] { model.SaveDocument(series, invoice, TNumbering::nmKeep, true); });
        }
    }

    std::unique_ptr<TTestAccounting> FAccounting;
};

QTEST_MAIN(IssuingInvSlsScreenTest)
#include "IssuingInvSlsScreenTest.moc"
