// The delivery-note issuing tool on an embedded database: the selection by state and
// filters, its checks, a cancelled selection, and the batch state change, invoicing
// (through test conversions) and printing of the chosen notes.
#include "ControllerIssuingDlnSls.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerReporting.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentConversions.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "IdDocument.h"
#include "IntlDocumentServices.h"
#include "MastersScreens.h"
#include "ModelWorkflows.h"
#include "ORMParameters.h"
#include "ORMSeries.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "ReportListPreview.h"
#include "ReportTestSupport.h"
#include "ShippedLayoutsInstall.h"
#include "TestServices.h"
#include "ViewIssuingDlnSls.h"
#include "ViewLargeProcessMonitor.h"
#include "ViewReportSelect.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

// The invoice conversions of the conversion service, reduced to what they leave behind:
// an invoice header, a line pointing at the note, all on the caller's transaction.
struct TInvoiceLog {
    QStringList Created;    // the notes an invoice was made from
    QStringList AddedLines; // "invoice<note"
    QString FailOn;         // the note whose conversion fails
    QString ChangedOn;      // the note another user changes during its conversion
};

void AddInvoiceLine(TDBController& ADB, const QString& AInvoice, const QString& ANote) {
    auto line = ADB.GetQuery(
        {QStringLiteral("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_DLN_SLS, APPLY_SURCHARGE) "
                        "VALUES (:i, (SELECT COUNT(*) + 1 FROM LIN_INV_SLS), :n, 'N')")});
    line->SetParam(QStringLiteral("i"), AInvoice);
    line->SetParam(QStringLiteral("n"), ANote);
    line->ExecSQL();
}

class TTestInvoiceConverter final : public TDocumentConverter {
public:
    explicit TTestInvoiceConverter(TInvoiceLog& ALog) : FLog(ALog) {}
    TIdDocument Convert(TDBController& ADB, const QString& AIdSource) override {
        const QString invoice = QStringLiteral("INV-%1").arg(FLog.Created.size() + 1);
        AddInvoiceLine(ADB, invoice, AIdSource);
        if (AIdSource == FLog.FailOn) throw Exception(QStringLiteral("Sin serie de facturas"));
        if (AIdSource == FLog.ChangedOn) throw EcvDocumentChangedByAnotherUser(QStringLiteral("Changed"));
        FLog.Created << AIdSource;
        TIdDocument made;
        made.ID_DOC_TARGET = invoice;
        made.TEXT_TARGET =
            TIdDocument::DocumentText(QStringLiteral("F1"), static_cast<qint32>(FLog.Created.size()));
        return made;
    }

private:
    TInvoiceLog& FLog;
};

class TTestLinesConverter final : public TDocumentLinesConverter {
public:
    explicit TTestLinesConverter(TInvoiceLog& ALog) : FLog(ALog) {}
    TIdDocument AddLines(TDBController& ADB, const QString& AIdSource, const QString& AIdTarget) override {
        AddInvoiceLine(ADB, AIdTarget, AIdSource);
        FLog.AddedLines << AIdTarget + u'<' + AIdSource;
        TIdDocument made;
        made.ID_DOC_TARGET = AIdTarget;
        return made;
    }

private:
    TInvoiceLog& FLog;
};

// The user's printing of delivery notes, as the running configuration holds it.
void UsePrintSettings(TSetup& ASetup, const QString& AShowList, const QString& AReport, int ACopies) {
    AppConfig = std::make_unique<TConfiguration>(ASetup);
    auto config = std::make_unique<TConfigUserOrm>(ASetup.DisplayFormats());
    config->New();
    config->Field(QStringLiteral("DLN_SLS_SHOW_REPORTS")).SetAsString(AShowList);
    config->Field(QStringLiteral("DLN_SLS_CD_REPORT")).SetAsString(AReport);
    config->Field(QStringLiteral("DLN_SLS_NM_COPIES")).SetAsInteger(ACopies);
    AppConfig->AssignExternalConfigUser(std::move(config));
}

// A design of one page per note and copy that names itself and the note it printed.
QByteArray OnePageTemplate(const char* AName) {
    return QStringLiteral(R"(<CorvelanReport version="1" name="%1">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">Design %1 of [DELIVERYN_SLS.ID_DLN_SLS]</Text>
  </PageHeader>
</CorvelanReport>
)")
        .arg(QLatin1String(AName))
        .toUtf8();
}

QAction* MenuItem(QMenu* AMenu, const QString& AName) {
    for (QAction* item : AMenu->actions())
        if (item->objectName() == AName) return item;
    return nullptr;
}

} // namespace

class IssuingDlnSlsTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    // Notes wait in PENDIENTE, the state ready for invoicing; invoiced they become CONVERTED.
    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('PENDIENTE', 'Pendiente')");
        FDB->Exec(
            "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
            "CD_STATE_CONVERTED_01) VALUES ('DLN_SLS', 'Albaranes', 'PENDIENTE', 'PENDIENTE', 'CONVERTED')");
        for (const auto& [state, step] :
             QList<QPair<QString, int>>{{"PENDIENTE", 1}, {"READY", 2}, {"CONVERTED", 3}})
            FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('DLN_SLS', :s, :n)",
                      {{"s", state}, {"n", step}});
        FDB->Exec("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) "
                  "VALUES ('DLN_SLS', 'PENDIENTE', 'READY', 1)");
        for (const char* series : {"AL", "AM"})
            InsertRow(FDB->DB(), QStringLiteral("SERIES"),
                      {{QStringLiteral("CD_SERIES"), QLatin1String(series)},
                       {QStringLiteral("DOCUMENT"), QStringLiteral("DLN_SLS")},
                       {QStringLiteral("DS_SERIES"), QStringLiteral("Albaranes ") + QLatin1String(series)},
                       {QStringLiteral("ACTIVE"), QStringLiteral("Y")},
                       {QStringLiteral("IS_MANUAL"), QStringLiteral("N")},
                       {QStringLiteral("PRIORITY"), 1},
                       {QStringLiteral("CD_SERIES_INVOICES"), QStringLiteral("F1")}});
        DocumentConversions::Register(QStringLiteral("DeliveryNSlsToInvoiceSls"),
                                      std::make_shared<TTestInvoiceConverter>(FInvoices));
        DocumentConversions::RegisterLines(QStringLiteral("DeliveryNSlsAddLinesToInvoiceSls"),
                                           std::make_shared<TTestLinesConverter>(FInvoices));
        FInvoices = {};
    }

    void cleanup() {
        DocumentConversions::Register(QStringLiteral("DeliveryNSlsToInvoiceSls"), nullptr);
        DocumentConversions::RegisterLines(QStringLiteral("DeliveryNSlsAddLinesToInvoiceSls"), nullptr);
        AppConfig.reset();
        CloseScreens();
    }

    // The state list counts the notes of each step; a note an invoice line comes from is
    // never selected; a dropped customer and a typed reference narrow the selection, and
    // Delete in a description combo drops the customer again.
    void theSelectionByStateAndFilters() {
        AddNote("N-1", "AL", 1, "C1", "PENDIENTE", "PO-1");
        AddNote("N-2", "AL", 2, "C2", "PENDIENTE", "PO-12");
        AddNote("N-3", "AL", 3, "C1", "PENDIENTE", "PO-1");
        AddNote("N-4", "AL", 4, "C1", "READY", "PO-1");
        AddInvoiceLine(FDB->DB(), QStringLiteral("V-1"), QStringLiteral("N-3"));
        TIssuingDlnSlsController& tool = OpenTool();
        TIssuingDlnSlsView* view = tool.IssuingView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Emisión de Albaranes de Venta"));
        QCOMPARE(ComboTexts(view->ComboBoxDS_DOC_STATE),
                 (QStringList{"Pendiente (3)", "Ready (1)", "Converted (0)"}));
        QCOMPARE(ComboTexts(view->ComboBoxCD_SERIES), (QStringList{"AL", "AM"}));
        QVERIFY(view->RadioBtnGrouped->isChecked());

        ChooseState(view, 0);
        QTest::keyClick(view->ComboBoxDS_DOC_STATE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->GridRowCount(), 3);
        QCOMPARE(NoteIds(tool), (QStringList{"N-1", "N-2"}));
        QVERIFY(view->BtnInvoicing->isEnabled());
        QVERIFY(!view->BtnExecSelection->isEnabled());

        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!DropRecord(view->ComboBoxCD_CUSTOMER, QStringLiteral("TAgentOrm"), QStringLiteral("A1")));
        QVERIFY(DropRecord(view->ComboBoxCD_CUSTOMER, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        QCOMPARE(view->ComboBoxCD_CUSTOMER->currentText(), QStringLiteral("C2"));
        QTest::keyClick(view->ComboBoxDS_DOC_STATE, Qt::Key_F9);
        QCOMPARE(NoteIds(tool), (QStringList{"N-2"}));

        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QTest::keyClick(view->ComboBoxDS_CUSTOMER, Qt::Key_Delete);
        QVERIFY(tool.Filter().Field(QStringLiteral("CD_CUSTOMER")).IsNull());
        QCOMPARE(view->ComboBoxCD_CUSTOMER->currentIndex(), -1);
        // No wildcard is added: "PO-1" is not "PO-12".
        QTest::keyClicks(view->EditHIS_DOCUMENT, QStringLiteral("PO-1"));
        QTest::keyClick(view->EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(NoteIds(tool), (QStringList{"N-1"}));
        // A series dropped onto the tool in the results mode changes nothing.
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES, QStringLiteral("TSeriesOrm"), QStringLiteral("AM")));
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QVERIFY(DropRecord(view->ComboBoxDS_SERIES, QStringLiteral("TSeriesOrm"), QStringLiteral("AM")));
        QCOMPARE(view->ComboBoxDS_SERIES->currentText(), QStringLiteral("Albaranes AM"));
        QCOMPARE(tool.Filter().Field(QStringLiteral("CD_SERIES")).AsString(), QStringLiteral("AM"));
        QTest::keyClick(view->EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->GridRowCount(), 1);
    }

    // The notes come in series and number order whatever order the database holds them in
    // (numbers compared as numbers), each with the columns of its own row.
    void theNotesComeInSeriesAndNumberOrder() {
        AddNote("N-1", "AM", 1, "C3", "PENDIENTE", "");
        AddNote("N-2", "AL", 10, "C2", "PENDIENTE", "PO-10");
        AddNote("N-3", "AL", 9, "C1", "PENDIENTE", "");
        AddNote("N-4", "AL", 2, "C2", "PENDIENTE", "PO-2");
        TIssuingDlnSlsController& tool = SelectPending();
        QCOMPARE(NoteIds(tool), (QStringList{"N-4", "N-3", "N-2", "N-1"}));
        QStringList rows;
        for (const auto& note : tool.Notes())
            rows << QStringList{note->Field(QStringLiteral("CD_SERIES")).AsString(),
                                note->Field(QStringLiteral("NM_DLN_SLS")).AsString(),
                                note->Field(QStringLiteral("DS_CUSTOMER")).AsString(),
                                note->Field(QStringLiteral("HIS_DOCUMENT")).AsString(),
                                note->Field(QStringLiteral("DTE_DLN_SLS"))
                                    .AsDateTime()
                                    .date()
                                    .toString(Qt::ISODate),
                                note->Field(QStringLiteral("IMP_TOTAL")).AsFixed().ToString()}
                        .join(u'|');
        QCOMPARE(rows, (QStringList{"AL|2|C2|PO-2|2026-03-02|12.1000", "AL|9|C1||2026-03-02|12.1000",
                                    "AL|10|C2|PO-10|2026-03-02|12.1000", "AM|1|C3||2026-03-02|12.1000"}));
    }

    // The grid shows each note's columns as its record shows them, numbers on the right,
    // and the space bar on a row's box takes that note out of the choice.
    void theGridShowsTheNotesAndTakesTheSpaceBar() {
        AddNote("N-1", "AL", 7, "C1", "PENDIENTE", "PO-7");
        AddNote("N-2", "AL", 8, "C2", "PENDIENTE", "");
        TIssuingDlnSlsController& tool = SelectPending();
        TIssuingDlnSlsView* view = tool.IssuingView();
        const QAbstractItemModel* grid = view->Grid->model();
        QCOMPARE(grid->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < TIssuingDlnSlsView::Columns.size(); ++column) {
                const TOrmField& field =
                    tool.Notes().at(static_cast<size_t>(row))->Field(TIssuingDlnSlsView::Columns.at(column));
                const QModelIndex cell = grid->index(row, column + 1);
                QCOMPARE(cell.data().toString(), field.DisplayText());
                const auto alignment = cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
                QCOMPARE(alignment.testFlag(Qt::AlignRight),
                         field.Kind() == ftFMTBcd || field.Kind() == ftInteger);
            }
        QCOMPARE(grid->index(0, 2).data().toString(), QStringLiteral("7"));
        QCOMPARE(grid->index(0, 4).data().toString(), QStringLiteral("PO-7"));
        QCOMPARE(grid->index(1, 4).data().toString(), QString());
        QVERIFY(!grid->index(0, 3).data().toString().isEmpty());
        QVERIFY(grid->index(0, 12).data().toString().startsWith(QStringLiteral("12")));

        view->Grid->setFocus();
        view->Grid->setCurrentIndex(grid->index(0, 0));
        QTest::keyClick(view->Grid, Qt::Key_Space);
        QVERIFY(!view->RowChosen(0) && view->RowChosen(1));
        QTest::mouseClick(view->BtnCountSelected, Qt::LeftButton);
        QCOMPARE(view->TextCounter->text(), QStringLiteral("1"));
    }

    // The series picked in the picker sets the filter; an answer arriving once the
    // results are shown changes nothing.
    void theSeriesPicker() {
        AddNote("N-1", "AL", 1, "C1", "PENDIENTE", "");
        TIssuingDlnSlsController& tool = OpenTool();
        TIssuingDlnSlsView* view = tool.IssuingView();
        QTest::mouseClick(view->BtnListSeries, Qt::LeftButton);
        const int index = FManager->Search(QStringLiteral("TSeriesDlnSlsController"));
        QVERIFY(index >= 0);
        TCustomController& picker = FManager->Controllers(index);
        const auto answer = [&picker](const char* ACode, const char* AName) {
            TSeriesOrm series(Formats);
            series.New();
            series.FCD_SERIES->SetAsString(QLatin1String(ACode));
            series.FDS_SERIES->SetAsString(QLatin1String(AName));
            QVERIFY(picker.HookMethod().Call(picker, &series));
        };
        answer("AL", "Albaranes AL");
        QCOMPARE(view->ComboBoxCD_SERIES->currentText(), QStringLiteral("AL"));
        QCOMPARE(view->ComboBoxDS_SERIES->currentText(), QStringLiteral("Albaranes AL"));
        // A series the lists do not hold still filters; the combos show no entry.
        answer("ZZ", "Other");
        QCOMPARE(tool.Filter().Field(QStringLiteral("CD_SERIES")).AsString(), QStringLiteral("ZZ"));
        QCOMPARE(view->ComboBoxCD_SERIES->currentIndex(), -1);
        answer("AL", "Albaranes AL");
        ChooseState(view, 0);
        QTest::mouseClick(view->BtnExecSelection, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        answer("AM", "Albaranes AM");
        QCOMPARE(tool.Filter().Field(QStringLiteral("CD_SERIES")).AsString(), QStringLiteral("AL"));
    }

    // Without a state nothing is selected; a state other than the ready one keeps
    // invoicing off; the results mode refuses to close, and closing the program returns
    // to the selection first.
    void theChecksOfTheSelection() {
        AddNote("N-1", "AL", 1, "C1", "READY", "");
        TIssuingDlnSlsController& tool = OpenTool();
        TIssuingDlnSlsView* view = tool.IssuingView();
        QTest::mouseClick(view->BtnExecSelection, Qt::LeftButton);
        QCOMPARE(view->StatusText(), TIssuingDlnSlsController::TextNoState);
        QCOMPARE(view->Mode(), TMode::fmView);

        ChooseState(view, 1);
        QTest::mouseClick(view->BtnExecSelection, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Para generar FACTURAS el estado debe ser Pendiente."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->BtnInvoicing->isEnabled());
        QVERIFY(view->BtnPrint->isEnabled());
        QTest::mouseClick(view->BtnInvoicing, Qt::LeftButton);
        QCOMPARE(FInvoices.Created.size(), 0);

        view->close();
        QVERIFY(view->isVisible());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(tool.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
        FlushDeletes();
        QCOMPARE(FManager->Search(TIssuingDlnSlsController::ClassName), -1);
    }

    // Cancel in the progress window gives an empty selection; the next one is whole.
    void aCancelledSelectionThenTheNextOne() {
        for (int i = 1; i <= 40; ++i)
            AddNote(qPrintable(QStringLiteral("N-%1").arg(i)), "AL", i, "C1", "PENDIENTE", "");
        TTestClock clock;
        OpenTool();
        TIssuingDlnSlsModel model(FDB->DB(), Formats, true);
        TFilterIssuingDlnSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("PENDIENTE"));
        filter.Post();
        {
            // An outer window, already shown, that the selection joins; the user cancels at row 10.
            TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 1);
            clock->Advance(3000);
            outer->StepUp();
            QTimer cancel;
            int clickedAt = 0;
            connect(&cancel, &QTimer::timeout, this, [&] {
                if (outer->Position() >= 10) {
                    cancel.stop();
                    clickedAt = outer->Position();
                    outer->MonitorView()->BtnCancel->click();
                }
            });
            cancel.start(0);
            QVERIFY(model.GetDocuments(filter, *FSetup, *FManager).empty());
            QVERIFY(model.Canceled());
            // No row is read once Cancel was clicked.
            QCOMPARE(outer->Position(), clickedAt);
            QCOMPARE(outer->Title(), TIssuingDlnSlsModel::ProgressTitle);
        }
        QCOMPARE(model.GetDocuments(filter, *FSetup, *FManager).size(), size_t{40});
        QCOMPARE(model.GetSelectedCD_DOC_STATE(-1), QStringLiteral("PENDIENTE"));
        QCOMPARE(model.GetSelectedCD_DOC_STATE(2), QStringLiteral("CONVERTED"));
        QCOMPARE(model.GetSelectedCD_DOC_STATE(3), QString());
    }

    // The bar of a narrowed selection counts the notes selected, not those of the state (an
    // invoiced one, another customer's and another state's are left out), so that it fills
    // with the last one read; a window in view names it.
    void theSelectionsBarCountsTheSelection() {
        AddPendingNotes(5);
        AddNote("N-6", "AL", 6, "C1", "READY", "");
        AddInvoiceLine(FDB->DB(), QStringLiteral("V-1"), QStringLiteral("N-3"));
        TTestClock clock;
        OpenTool();
        TIssuingDlnSlsModel model(FDB->DB(), Formats, true);
        TFilterIssuingDlnSlsOrm filter(Formats);
        filter.New();
        for (const auto& [column, value] :
             {std::pair{"CD_DOC_STATE", "PENDIENTE"}, std::pair{"CD_CUSTOMER", "C1"}})
            filter.Field(QLatin1String(column)).SetAsString(QLatin1String(value));
        filter.Post();
        TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 1);
        clock->Advance(3000);
        outer->StepUp();
        QVERIFY(outer->Showing());
        const TIssuingDlnSlsList notes = model.GetDocuments(filter, *FSetup, *FManager);
        QCOMPARE(notes.size(), size_t{2});
        QCOMPARE(notes.at(0)->Field(QStringLiteral("ID_DLN_SLS")).AsString(), QStringLiteral("N-1"));
        QCOMPARE(notes.at(1)->Field(QStringLiteral("ID_DLN_SLS")).AsString(), QStringLiteral("N-5"));
        QCOMPARE(outer->FMax, 2);
        // Full: the window's own step and the two notes, never past the end.
        QCOMPARE(outer->Position(), outer->FMax);
        QCOMPARE(outer->MonitorView()->Text->text(), QStringLiteral("C1 :C1"));
    }

    // Three notes to READY while another connection moved the second: two change with
    // their history rows, the second is reported in the state it is in now and leaves the
    // list with them; the counts follow and the emptied list returns to the selection.
    void theBatchChangeOfState() {
        AddPendingNotes(3);
        TIssuingDlnSlsController& tool = SelectPending();
        TIssuingDlnSlsView* view = tool.IssuingView();
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'CONVERTED' WHERE ID_DLN_SLS = 'N-2'");
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QAction* ready = MenuItem(view->PopupMenuNextState, QStringLiteral("MenuItemSetStateREADY"));
        QVERIFY(ready);
        view->PopupMenuNextState->close();
        ready->trigger();
        QCOMPARE(States(), (QStringList{"N-1 READY", "N-2 CONVERTED", "N-3 READY"}));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DLN_SLS_STATES WHERE CD_DOC_STATE = 'PENDIENTE'"), 2);
        const QStringList lines = view->MemoResults->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("AL/0000001: ")));
        QCOMPARE(lines.at(1),
                 QStringLiteral("AL/0000002: ") + TIntlDocumentServices(TLanguageLocation::en_GB)
                                                      .TextMovedMeanwhile.arg(QStringLiteral("Converted")));
        QCOMPARE(lines.at(3), TIssuingDlnSlsController::TextEndOfStates);
        QVERIFY(NoteIds(tool).isEmpty());
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(view->LayoutProgress->isHidden());
        QCOMPARE(ComboTexts(view->ComboBoxDS_DOC_STATE),
                 (QStringList{"Pendiente (0)", "Ready (2)", "Converted (1)"}));
    }

    // A note another user deleted meanwhile leaves the list; one another user changed
    // without moving it stays chosen for another try. Each is said so, in the state it is
    // in now, and the other notes are invoiced.
    void aNoteChangedMeanwhileIsToldAsItIsNow() {
        const TIntlDocumentServices texts(TLanguageLocation::en_GB);
        for (const bool deleted : {true, false}) {
            init();
            AddPendingNotes(3);
            TIssuingDlnSlsController& tool = SelectPending();
            TIssuingDlnSlsView* view = tool.IssuingView();
            if (deleted)
                FDB->Exec("DELETE FROM DELIVERYN_SLS WHERE ID_DLN_SLS = 'N-2'");
            else
                FInvoices.ChangedOn = QStringLiteral("N-2");
            QTest::mouseClick(view->RadioBtnNotGrouped, Qt::LeftButton);
            QTest::mouseClick(view->BtnInvoicing, Qt::LeftButton);
            QCOMPARE(FInvoices.Created, (QStringList{"N-1", "N-3"}));
            const QStringList lines = view->MemoResults->toPlainText().split(u'\n');
            QCOMPARE(lines.at(1),
                     QStringLiteral("AL/0000002: ") +
                         (deleted ? texts.TextDeletedMeanwhile
                                  : texts.TextChangedStaysChosen.arg(QStringLiteral("Pendiente"))));
            QCOMPARE(NoteIds(tool), deleted ? QStringList() : QStringList{"N-2"});
            QCOMPARE(view->Mode(), deleted ? TMode::fmView : TMode::fmEdit);
            if (!deleted) QVERIFY(view->RowChosen(0));
            cleanup();
        }
    }

    // Three notes of two customers: one invoice each without grouping; grouped, the
    // customer's second note goes into the invoice of his first. Every note ends
    // CONVERTED and the emptied grid returns to the selection.
    void invoicingGroupedAndNot() {
        for (const bool grouped : {false, true}) {
            init();
            AddPendingNotes(3);
            TIssuingDlnSlsView* view = SelectPending().IssuingView();
            QTest::mouseClick(grouped ? view->RadioBtnGrouped : view->RadioBtnNotGrouped, Qt::LeftButton);
            QTest::mouseClick(view->BtnInvoicing, Qt::LeftButton);
            if (grouped) {
                QCOMPARE(FInvoices.Created, (QStringList{"N-1", "N-2"}));
                QCOMPARE(FInvoices.AddedLines, (QStringList{"INV-1<N-3"}));
            } else {
                QCOMPARE(FInvoices.Created, (QStringList{"N-1", "N-2", "N-3"}));
                QVERIFY(FInvoices.AddedLines.isEmpty());
            }
            QCOMPARE(States(), (QStringList{"N-1 CONVERTED", "N-2 CONVERTED", "N-3 CONVERTED"}));
            QVERIFY(view->MemoResults->toPlainText().endsWith(TIssuingDlnSlsController::TextEndOfInvoicing));
            QCOMPARE(view->Mode(), TMode::fmView);
            cleanup();
        }
    }

    // The second note's invoice fails and another connection moved the fourth: both stay
    // as they were and are reported, the second chosen, the fourth out of the list in its
    // new state; the others are invoiced.
    void aFailingNoteLeavesTheOthersInvoiced() {
        AddPendingNotes(4);
        FInvoices.FailOn = QStringLiteral("N-2");
        TIssuingDlnSlsController& tool = SelectPending();
        TIssuingDlnSlsView* view = tool.IssuingView();
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'READY' WHERE ID_DLN_SLS = 'N-4'");
        QTest::mouseClick(view->RadioBtnNotGrouped, Qt::LeftButton);
        QTest::mouseClick(view->BtnInvoicing, Qt::LeftButton);
        QCOMPARE(States(), (QStringList{"N-1 CONVERTED", "N-2 PENDIENTE", "N-3 CONVERTED", "N-4 READY"}));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_INV_SLS WHERE ID_DLN_SLS IN ('N-2', 'N-4')"), 0);
        QCOMPARE(
            view->MemoResults->toPlainText().split(u'\n'),
            (QStringList{"AL/0000001: Generada la Factura F1/0000001", "AL/0000002: Sin serie de facturas",
                         "AL/0000003: Generada la Factura F1/0000002",
                         "AL/0000004: " + TIntlDocumentServices(TLanguageLocation::en_GB)
                                              .TextMovedMeanwhile.arg(QStringLiteral("Ready")),
                         TIssuingDlnSlsController::TextEndOfInvoicing}));
        QCOMPARE(NoteIds(tool), (QStringList{"N-2"}));
        QVERIFY(view->RowChosen(0));
        QCOMPARE(view->Mode(), TMode::fmEdit);
    }

    // The choice buttons and the checks of printing.
    void theChoiceOfRowsAndThePrintChecks() {
        AddPendingNotes(2);
        TIssuingDlnSlsController& tool = SelectPending();
        TIssuingDlnSlsView* view = tool.IssuingView();
        UsePrintSettings(*FSetup, QStringLiteral("N"), QStringLiteral("ALB_A"), 1);
        QTest::mouseClick(view->BtnCountSelected, Qt::LeftButton);
        QCOMPARE(view->TextCounter->text(), QStringLiteral("2"));
        view->SetRowChosen(0, false);
        QTest::mouseClick(view->BtnSwitchSelection, Qt::LeftButton);
        QCOMPARE(view->TextCounter->text(), QStringLiteral("1"));
        QVERIFY(view->RowChosen(0) && !view->RowChosen(1));
        QTest::mouseClick(view->BtnDeselectAll, Qt::LeftButton);
        QCOMPARE(view->TextCounter->text(), QStringLiteral("0"));
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(view->StatusText(), TIssuingDlnSlsController::TextNoneChosen);
        QTest::mouseClick(view->BtnSelectAll, Qt::LeftButton);
        QCOMPARE(view->TextCounter->text(), QStringLiteral("2"));
        FDB->Exec("UPDATE SERIES SET CD_REPORT = 'ALB_B', NCOPIES = 2 WHERE CD_SERIES = 'AM'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(view->StatusText(), TIssuingDlnSlsController::TextSeriesDesign);
        QVERIFY(!tool.Docums());
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QVERIFY(view->TextCounter->text().isEmpty());
    }

    // At once, filtered by a series with its own design: one PDF of that design and its
    // copies holding the chosen notes in grid order, opened once.
    void printingTheChosenNotesIntoOnePdf() {
        TTestXPlatform desktop;
        AddReports();
        AddPendingNotes(3);
        FDB->Exec("UPDATE SERIES SET CD_REPORT = 'ALB_B', NCOPIES = 2 WHERE CD_SERIES = 'AL'");
        TIssuingDlnSlsController& tool = OpenTool();
        TIssuingDlnSlsView* view = tool.IssuingView();
        UsePrintSettings(*FSetup, QStringLiteral("N"), QStringLiteral("ALB_A"), 1);
        ChooseState(view, 0);
        QVERIFY(DropRecord(view->ComboBoxCD_SERIES, QStringLiteral("TSeriesOrm"), QStringLiteral("AL")));
        QTest::mouseClick(view->BtnExecSelection, Qt::LeftButton);
        view->SetRowChosen(1, false);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        const QString pdf = desktop->Opened.back();
        QCOMPARE(ReportTest::PdfPageCount(pdf), 4);
        for (const auto& [page, note] :
             QList<QPair<int, QString>>{{1, "N-1"}, {2, "N-1"}, {3, "N-3"}, {4, "N-3"}})
            QVERIFY2(ReportTest::PdfPageText(pdf, page).contains(QStringLiteral("Design ALB_B of ") + note),
                     qPrintable(ReportTest::PdfPageText(pdf, page)));
        QVERIFY(!tool.Docums());

        // Without a series design: the user's report and copies.
        FDB->Exec("UPDATE SERIES SET CD_REPORT = NULL");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 2);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 2);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 1)
                    .contains(QStringLiteral("Design ALB_A of N-1")));

        // With the report list: the report and copies chosen there, the tool disabled meanwhile.
        UsePrintSettings(*FSetup, QStringLiteral("Y"), QString(), 1);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(tool.Docums() && tool.Docums()->ViewSelectReport());
        QVERIFY(!view->LayoutRoot->isEnabled());
        tool.Docums()->ViewSelectReport()->SpinBoxNCopias->setValue(3);
        QTest::mouseClick(tool.Docums()->ViewSelectReport()->BtnPrint, Qt::LeftButton);
        QTRY_COMPARE(desktop->Opened.size(), 3);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 6);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 4).contains(QStringLiteral(" of N-3")));
        QVERIFY(view->LayoutRoot->isEnabled());
        QVERIFY(!tool.Docums());
    }

    // The report list's preview of the shipped delivery-note layout reads the first chosen
    // note with every dataset the printed note gets; nothing is printed or left disabled.
    void theReportListPreviewsTheShippedLayout() {
        TTestXPlatform desktop;
        TTestMessages messages;
        StoreShippedLayouts(*FDB, TLanguageLocation::en_GB, QStringLiteral("ADMIN"));
        AddPendingNotes(2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET DS_CUSTOMER = 'Second customer' WHERE ID_DLN_SLS = 'N-2'");
        TIssuingDlnSlsController& tool = SelectPending();
        TIssuingDlnSlsView* view = tool.IssuingView();
        UsePrintSettings(*FSetup, QStringLiteral("Y"), QString(), 1);
        view->SetRowChosen(0, false);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(tool.Docums() && tool.Docums()->ViewSelectReport());
        const ReportListPreview::TShown shown =
            ReportListPreview::Preview(*tool.Docums(), QStringLiteral("DeliveryNote.fr3"), *messages);
        QVERIFY2(shown.Fault(QStringLiteral("Delivery note A4")).isEmpty(),
                 qPrintable(shown.Fault(QStringLiteral("Delivery note A4"))));
        QVERIFY2(shown.Text.contains(QStringLiteral("Second customer")), qPrintable(shown.Text));
        QVERIFY(desktop->Opened.isEmpty());
        QTest::mouseClick(tool.Docums()->ViewSelectReport()->BtnCancel, Qt::LeftButton);
        QTRY_VERIFY(view->LayoutRoot->isEnabled());
        QCOMPARE(NoteIds(tool), (QStringList{"N-1", "N-2"}));
    }

private:
    TIssuingDlnSlsController& OpenTool() {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TIssuingDlnSlsController&>(
            OpenScreen(*FManager, *FSetup, TIssuingDlnSlsController::ClassName));
    }

    void AddNote(const char* AId, const char* ASeries, int ANumber, const char* ACustomer, const char* AState,
                 const char* AReference) {
        FDB->Exec(
            "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
            "CD_CUSTOMER, DS_CUSTOMER, HIS_DOCUMENT, IMP_NET, IMP_TOTAL, ACCOUNT_BLOCKED, SURCHARGE, "
            "IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) VALUES (:i, :s, :n, '2026-03-02', :st, "
            ":c, :c, :r, 10, 12.1, 'N', 'N', 'N', 'N', 'N', 'N')",
            {{"i", QLatin1String(AId)},
             {"s", QLatin1String(ASeries)},
             {"n", ANumber},
             {"st", QLatin1String(AState)},
             {"c", QLatin1String(ACustomer)},
             {"r", *AReference ? QVariant(QLatin1String(AReference)) : QVariant()}});
    }

    // Notes N-1, N-2… of series AL waiting in PENDIENTE, of customers C1 and C2 in turn.
    void AddPendingNotes(int ACount) {
        for (int i = 1; i <= ACount; ++i)
            AddNote(qPrintable(QStringLiteral("N-%1").arg(i)), "AL", i, i % 2 ? "C1" : "C2", "PENDIENTE", "");
    }

    // The tool opened and its selection of the PENDIENTE notes made.
    TIssuingDlnSlsController& SelectPending() {
        TIssuingDlnSlsController& tool = OpenTool();
        ChooseState(tool.IssuingView(), 0);
        QTest::mouseClick(tool.IssuingView()->BtnExecSelection, Qt::LeftButton);
        return tool;
    }

    void AddReports() {
        const QString group = QStringLiteral("DLN_SLS_DOCUMS");
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
        for (const char* design : {"ALB_A", "ALB_B"}) {
            InsertRow(FDB->DB(), QStringLiteral("REPORTS"),
                      {{QStringLiteral("CD_REPORTGROUP"), group},
                       {QStringLiteral("CD_REPORT"), QLatin1String(design)},
                       {QStringLiteral("DS_REPORT"), QLatin1String(design)},
                       {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                       {QStringLiteral("ORDER_POSITION"), 1},
                       {QStringLiteral("REPORT"), OnePageTemplate(design)}});
            InsertRow(FDB->DB(), QStringLiteral("REPORTS_USERS"),
                      {{QStringLiteral("CD_REPORTGROUP"), group},
                       {QStringLiteral("CD_REPORT"), QLatin1String(design)},
                       {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        }
    }

    // The state chosen with the keyboard, as the user picks it.
    static void ChooseState(TIssuingDlnSlsView* AView, int AIndex) {
        QComboBox* combo = AView->ComboBoxDS_DOC_STATE;
        combo->setFocus();
        while (combo->currentIndex() < AIndex)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    static QStringList ComboTexts(const QComboBox* ACombo) {
        QStringList texts;
        for (int i = 0; i < ACombo->count(); ++i)
            texts << ACombo->itemText(i);
        return texts;
    }

    static QStringList NoteIds(const TIssuingDlnSlsController& ATool) {
        QStringList ids;
        for (const auto& note : ATool.Notes())
            ids << note->Field(QStringLiteral("ID_DLN_SLS")).AsString();
        return ids;
    }

    QStringList States() {
        QStringList states;
        auto query = FDB->DB().GetQuery(
            {QStringLiteral("SELECT ID_DLN_SLS, CD_DOC_STATE FROM DELIVERYN_SLS ORDER BY ID_DLN_SLS")});
        query->Open();
        for (; !query->Eof(); query->Next())
            states << query->Value(0).toString().trimmed() + u' ' + query->Value(1).toString().trimmed();
        return states;
    }

    TInvoiceLog FInvoices;
};

QTEST_MAIN(IssuingDlnSlsTest)
#include "IssuingDlnSlsTest.moc"
