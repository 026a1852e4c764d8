// The invoice screen's receivables, journal entry and printing on an embedded database:
// the receivables through a test planner (two instalments), the journal entry through a
// test accounting link over a second embedded database with its DIARIO, and printing
// directly with the series' design or the user's default.
#include "ControllerInvoicesSls.h"
#include "ControllerReporting.h"
#include "ControllerSeriesEditor.h"
#include "ControllerShowTargetDocument.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "InvoiceReceivables.h"
#include "InvoiceTestServices.h"
#include "MastersScreens.h"
#include "ModelInvoicesSls.h"
#include "NumbersByHand.h"
#include "ORMParameters.h"
#include "QuoteScreenTestBase.h"
#include "ReportTestSupport.h"
#include "SalesBookEntry.h"
#include "SalesDocumentTestData.h"
#include "ShippedLayoutsInstall.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewFilterDocsSls.h"
#include "ViewReporting.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

QAction* ConvertItem(TDocumentView& AView, const char* AName) {
    for (QAction* item : AView.PopupMenuConvert->actions())
        if (item->objectName() == QLatin1String(AName)) return item;
    return nullptr;
}

} // namespace

class InvoiceStatesScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_CONVERTED_01) "
                  "VALUES ('INV_SLS', 'Sales invoices', 'IN_COURSE', 'READY')");
        PrepareInvoiceWorkflow(*FDB);
        AddInvoice(QStringLiteral("V-1"), 1);
    }

    void cleanup() {
        SetInvoiceReceivables(nullptr);
        SetSalesBookEntry({});
        FAccounting.reset();
        CloseScreens();
        AppConfig.reset();
    }

    void withoutServicesBothCommandsAreDisabled() {
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        QVERIFY(view->BtnConvert->isVisible());
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        view->PopupMenuConvert->hide();
        QCOMPARE(ConvertItem(*view, "MenuItemGenerateEvents")->text(), QStringLiteral("Generar Eventos"));
        QVERIFY(!ConvertItem(*view, "MenuItemGenerateEvents")->isEnabled());
        QVERIFY(!ConvertItem(*view, "MenuItemGenerateBookEntry")->isEnabled());
        UseServices();
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        view->PopupMenuConvert->hide();
        QVERIFY(ConvertItem(*view, "MenuItemGenerateEvents")->isEnabled());
        QVERIFY(ConvertItem(*view, "MenuItemGenerateBookEntry")->isEnabled());
        view->close();
    }

    // The next-state menu moves the invoice; its history rows take the invoice's style.
    void theNextStateMenuMovesTheInvoice() {
        FDB->Exec("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) VALUES "
                  "('INV_SLS', 'IN_COURSE', 'ACCEPTED', 1)");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("MenuItemSetStateACCEPTED"));
        menu->hide();
        menu->actions().at(0)->trigger();
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM INVOICES_SLS"), QStringList{"ACCEPTED"});
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE || ' ' || CD_USER FROM INV_SLS_STATES"),
                 QStringList{"IN_COURSE ADMIN"});
        QTreeWidget* tree = view->TreeViewPreviousStates;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->itemWidget(tree->topLevelItem(0), 0)->objectName(),
                 QStringLiteral("FraVtaStateStyle"));
        // No next state from there: the menu opens empty.
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QVERIFY(menu->actions().isEmpty());
        menu->hide();
        view->close();
    }

    // Two instalments: two receivables listed, the invoice in the converted state with one
    // history row; a second time, or by a second user, nothing more.
    void receivablesAreMadeOnceWithTheConvertedState() {
        UseServices();
        FDB->Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = 'P2'");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        // A second user's screen shows the invoice before the receivables exist.
        auto otherSetup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("U1"), TLanguageLocation::en_GB);
        TControllersManager otherManager;
        auto& other = static_cast<TInvoicesSlsController&>(
            OpenScreen(otherManager, *otherSetup, QStringLiteral("TInvoicesSlsController")));

        ConvertItem(*view, "MenuItemGenerateEvents")->trigger();
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = 'V-1'"), 2);
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM INVOICES_SLS"), QStringList{"READY"});
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM INV_SLS_STATES WHERE ID_INV_SLS = 'V-1'"),
                 QStringList{"IN_COURSE"});
        QCOMPARE(TargetDocuments(), 2);
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        QCOMPARE(invoices.ShowDocument()->Field(QStringLiteral("CD_DOC_STATE")).AsString(),
                 QStringLiteral("READY"));

        ConvertItem(*view, "MenuItemGenerateEvents")->trigger();
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Ya están generados lo Eventos de Cobro para esta FACTURA"));
        ConvertItem(*other.DocumentView(), "MenuItemGenerateEvents")->trigger();
        QCOMPARE(other.DocumentView()->StatusText(),
                 QStringLiteral("Ya están generados lo Eventos de Cobro para esta FACTURA"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"), 2);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INV_SLS_STATES"), 1);
        QCOMPARE(TargetDocuments(), 2);
        other.DocumentView()->close();
        view->close();
    }

    void receivablesWithoutPaymentFormLeaveTheInvoice() {
        UseServices();
        FDB->Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = NULL");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        ConvertItem(*view, "MenuItemGenerateEvents")->trigger();
        QCOMPARE(view->StatusText(), QStringLiteral("No existe ninguna Forma de Pago asociada"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"), 0);
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM INVOICES_SLS"), QStringList{"IN_COURSE"});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INV_SLS_STATES"), 0);
        QCOMPARE(TargetDocuments(), 0);
        view->close();
    }

    // The state the journal entry needs and the customer's account come first; a new entry
    // is stored; regenerating it keeps its number and replaces its rows.
    void theJournalEntryChecksThenWritesAndReplaces() {
        TTestMessages messages;
        UseServices();
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_03 = 'ACCEPTED' WHERE CD_DOC_TYPE = 'INV_SLS'");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(view->StatusText(),
                 QStringLiteral(
                     "La FACTURA debe estar en el estado ACCEPTED para poder generar su Asiento Contable"));
        QVERIFY(FAccounting->Rows().isEmpty());

        // The state changed on the workflow's row is the one the next entry asks for.
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_03 = 'IN_COURSE' WHERE CD_DOC_TYPE = 'INV_SLS'");
        FDB->Exec("UPDATE CUSTOMERS SET ACCOUNTING = NULL WHERE CD_CUSTOMER = 'C1'");
        invoices.OnClick_Refresh();
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(view->StatusText(),
                 QStringLiteral("El CLIENTE debe tener asignada una CUENTA CONTABLE, para "
                                "permitir generar el Asiento Contable"));

        FDB->Exec("UPDATE CUSTOMERS SET ACCOUNTING = '4300000001' WHERE CD_CUSTOMER = 'C1'");
        invoices.OnClick_Refresh();
        FAccounting->Reachable = false;
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(view->StatusText(), QStringLiteral("¡¡¡Fue imposible conectar con la Contabilidad!!! "));
        FAccounting->Reachable = true;

        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(FAccounting->Rows(), (QStringList{"1 1 F1-1", "2 1 F1-1"}));
        QCOMPARE(BookEntry(), QStringLiteral("1"));
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM INVOICES_SLS"), QStringList{"IN_COURSE"});
        QVERIFY(messages->Asked().empty());
        {
            TInvSlsModel model(FDB->DB(), Formats, false);
            TTestBookEntry link(*FAccounting);
            QVERIFY(link.ConnectToAccounting());
            QVERIFY(model.ExistsPreviousBOOK_ENTRY(QStringLiteral("V-1"), link));
        }

        // Another entry beside it; then Yes: the invoice's entry is rewritten under its number.
        FAccounting->Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (3, 2, 'Other')"));
        messages->Answer(TModalResult::mrYes);
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("Ya existe un asiento para la factura: F1-1\r¿Desea eliminar dicho asiento y "
                                "generarlo de nuevo?"));
        QCOMPARE(messages->Asked().front().Focused, QStringLiteral("btnNo"));
        QCOMPARE(FAccounting->Rows(), (QStringList{"3 2 Other", "4 1 F1-1", "5 1 F1-1"}));
        QCOMPARE(BookEntry(), QStringLiteral("4"));
        view->close();
    }

    // No changes nothing; a failing enterprise update or accounting commit keeps the old
    // entry and its identifier, and says so.
    void aRefusedOrFailedReplacementKeepsTheOldEntry_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("answered No") << QString();
        QTest::newRow("enterprise update fails") << QStringLiteral("update");
        QTest::newRow("accounting commit fails") << QStringLiteral("commit");
    }

    void aRefusedOrFailedReplacementKeepsTheOldEntry() {
        QFETCH(QString, failure);
        TTestMessages messages;
        UseServices();
        FAccounting->Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (7, 3, 'F1-1')"));
        FAccounting->Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (8, 3, 'F1-1')"));
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '7'");
        if (failure == QLatin1String("update")) {
            FDB->DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_TEST_BOOK 'No journal entry today'"));
            FDB->DB().ExecuteDirect(QStringLiteral(
                "CREATE TRIGGER TR_TEST_BOOK FOR INVOICES_SLS ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN "
                "IF (NEW.ID_BOOK_ENTRY IS DISTINCT FROM OLD.ID_BOOK_ENTRY) THEN EXCEPTION E_TEST_BOOK; END"));
        }
        FAccounting->CommitFails = failure == QLatin1String("commit");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        messages->Answer(failure.isEmpty() ? TModalResult::mrNo : TModalResult::mrYes);
        QStringList shown;
        TExceptionGuard::SetHandler([&shown](const TFailureReport& AReport) { shown << AReport.Message; });
        const auto handler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QCOMPARE(FAccounting->Rows(), (QStringList{"7 3 F1-1", "8 3 F1-1"}));
        QCOMPARE(BookEntry(), QStringLiteral("7"));
        // The question, and for a failure the error reported.
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(shown.size(), failure.isEmpty() ? 0 : 1);
        if (failure == QLatin1String("update"))
            QVERIFY(shown.value(0).contains(QStringLiteral("No journal entry today")));
        if (failure == QLatin1String("commit"))
            QVERIFY(shown.value(0).contains(QStringLiteral("could not commit")));
        QCOMPARE(invoices.ShowDocument()->Field(QStringLiteral("ID_BOOK_ENTRY")).AsString(),
                 QStringLiteral("7"));
        view->close();
    }

    void aStoredEntryThatIsNoNumberWritesNothing() {
        TTestMessages messages;
        UseServices();
        FDB->Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = 'X7'");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        ConvertItem(*view, "MenuItemGenerateBookEntry")->trigger();
        QVERIFY(view->StatusText().contains(QStringLiteral("X7")));
        QVERIFY(messages->Asked().empty());
        QVERIFY(FAccounting->Rows().isEmpty());
        QCOMPARE(BookEntry(), QStringLiteral("X7"));
        view->close();
    }

    // At once: the series' own design and copies before the user's default.
    void printingTakesTheSeriesDesignFirst() {
        TTestXPlatform desktop;
        const QString group = QStringLiteral("INV_SLS_DOCUMS");
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
        for (const char* design : {"FAC_A", "FAC_B"}) {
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
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        view->ShowEditPage();
        UsePrintSettings(*FSetup, QStringLiteral("FAC_A"), 2);
        FDB->Exec("UPDATE SERIES SET CD_REPORT = NULL WHERE CD_SERIES = 'F1'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 2);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 2)
                    .contains(QStringLiteral("Design FAC_A of V-1")));

        FDB->Exec("UPDATE SERIES SET CD_REPORT = 'FAC_B', NCOPIES = 3 WHERE CD_SERIES = 'F1'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 2);
        QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), 3);
        for (int page = 1; page <= 3; ++page)
            QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), page)
                        .contains(QStringLiteral("Design FAC_B")));
        QVERIFY(view->Pages->isEnabled());
        view->close();
    }

    // The shipped layout of each language: the enterprise, the customer with his fiscal
    // data, the lines, the tax breakdown, the total and the due dates of the shown invoice.
    void theShippedLayoutPrintsTheInvoice() {
        TTestXPlatform desktop;
        FDB->Exec("UPDATE INVOICES_SLS SET DS_CUSTOMER = 'Muebles Norte S.L.', ID_FISCAL = 'B09876543', "
                  "DS_DUE_DATES = '01/04/202601/05/2026', CD_PAYMENT_FORM = 'P2'");
        AddInvoice(QStringLiteral("V-2"), 2);
        const struct {
            TLanguageLocation Language;
            const char* Report;
            QStringList Texts;
        } cases[] = {
            {TLanguageLocation::en_GB,
             "Invoice.fr3",
             {"INVOICE", "Muebles Norte S.L.", "Tax id: B09876543", "Table", "Tax base", "TOTAL", "Due dates",
              "01/04/2026", "01/05/2026", "Page 1 of 1"}},
            {TLanguageLocation::es_ES,
             "Factura.fr3",
             {"FACTURA", "Muebles Norte S.L.", "NIF: B09876543", "Table", "Base imponible", "TOTAL",
              "Vencimientos", "01/04/2026", "01/05/2026", "Página 1 de 1"}},
        };
        for (const auto& c : cases) {
            FDB->Exec("DELETE FROM REPORTS_USERS");
            FDB->Exec("DELETE FROM REPORTS");
            StoreShippedLayouts(*FDB, c.Language, QStringLiteral("ADMIN"));
            TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
            TDocumentView* view = invoices.DocumentView();
            QVERIFY(invoices.ShowDocument());
            if (invoices.ShownId() != QLatin1String("V-1")) invoices.OnClick_Prior();
            QCOMPARE(invoices.ShownId(), QStringLiteral("V-1"));
            UsePrintSettings(*FSetup, QLatin1String(c.Report), 1);
            QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
            QCOMPARE(desktop->Opened.size(), 1);
            // The file says what it holds: the layout's kind and the invoice's series and number
            // (with a count once the same document was printed before).
            const QString kind =
                IsSpanishLanguage(c.Language) ? QStringLiteral("Factura") : QStringLiteral("Invoice");
            QVERIFY2(QRegularExpression(QStringLiteral("^%1 F1-1( \\(\\d+\\))?\\.pdf$").arg(kind))
                         .match(QFileInfo(desktop->Opened.back()).fileName())
                         .hasMatch(),
                     qPrintable(desktop->Opened.back()));
            const QString text = ReportTest::PdfText(desktop->Opened.back());
            for (const QString& expected : c.Texts)
                QVERIFY2(text.contains(expected),
                         qPrintable(expected + QStringLiteral(" missing in\n") + text));
            // The shown invoice alone.
            QCOMPARE(text.count(QStringLiteral("Table")), 1);
            desktop->Opened.clear();
            view->close();
            FlushDeletes();
        }
    }

    // With the invoice series screen registered the filter picks its series there.
    void theFilterPicksASeriesOnTheSeriesScreen() {
        AddInvoice(QStringLiteral("V-2"), 2);
        FDB->Exec("UPDATE INVOICES_SLS SET CD_SERIES = 'F2' WHERE ID_INV_SLS = 'V-2'");
        TInvoicesSlsController& invoices = Open(QStringLiteral("ADMIN"));
        TDocumentView* view = invoices.DocumentView();
        TFilterDocsSlsPanel* filter = invoices.FilterPanel();
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QToolButton* picker = filter->PickerButton(QStringLiteral("SERIES"));
        QVERIFY(picker->isEnabled());
        QTest::mouseClick(picker, Qt::LeftButton);
        auto* series = dynamic_cast<TSeriesInvSlsController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(series);
        QVERIFY(series->LocateCode(QStringLiteral("F2")));
        QTest::mouseClick(series->SeriesView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(invoices.ListRows()->rowCount(), 1);
        QCOMPARE(invoices.ShownId(), QStringLiteral("V-2"));
        series->SeriesView()->close();
        view->close();
    }

    // Without the profile's design options the buttons are off and the main window's
    // design menus are refused; with them the menus open the designer.
    void theDesignCommandsFollowTheProfile() {
        TTestXPlatform desktop;
        TInvoicesSlsController& denied =
            Open(QStringLiteral("ADMIN"), [](const QString& AOption, TMode ADefault) {
                return AOption.startsWith(QLatin1String("Allow")) && AOption.endsWith(QLatin1String("Design"))
                           ? TMode::fmDisabled
                           : ADefault;
            });
        TDocumentView* view = denied.DocumentView();
        view->ShowEditPage();
        QVERIFY(!view->BtnDsgReports->isEnabled());
        QVERIFY(!view->BtnDsgDocuments->isEnabled());
        FSetup->DoOnInvDocumentDesign();
        QCOMPARE(view->StatusText(), QStringLiteral("Your profile does not allow this design."));
        QVERIFY(!denied.DocumsDesign());
        FSetup->DoOnInvReportDesign();
        QCOMPARE(view->StatusText(), QStringLiteral("Your profile does not allow this design."));
        view->close();
        FlushDeletes();

        TInvoicesSlsController& allowed = Open(QStringLiteral("ADMIN"));
        QVERIFY(allowed.DocumentView()->BtnDsgDocuments->isEnabled());
        FSetup->DoOnInvDocumentDesign();
        QVERIFY(allowed.DocumsDesign());
        QVERIFY(allowed.DocumsDesign()->View()->windowTitle().contains(QStringLiteral("Documents Invoices")));
        allowed.DocumsDesign()->CloseView();
        FlushDeletes();
        allowed.DocumentView()->close();
    }

private:
    TInvoicesSlsController& Open(const QString& AUser, TOptionStatusFunc AStatus = {}) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), AUser, TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        FManager->SetOptionStatus(std::move(AStatus));
        return static_cast<TInvoicesSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TInvoicesSlsController")));
    }

    void UseServices() {
        SetInvoiceReceivables(std::make_shared<TTwoInstalments>());
        FAccounting = std::make_unique<TTestAccounting>();
        TTestAccounting* accounting = FAccounting.get();
        SetSalesBookEntry([accounting](TSetup&) { return std::make_unique<TTestBookEntry>(*accounting); });
    }

    // A stored invoice of customer C1 in series F1, in course, with one line.
    void AddInvoice(const QString& AId, int ANumber) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TInvSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TInvoiceSlsOrm invoice(Formats);
        FillTestSalesHeader(invoice, InvSlsKind(), AId, QStringLiteral("F1"));
        SetTestText(invoice, "NM_INV_SLS", QString::number(ANumber));
        AddTestSalesLine(invoice, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
        CalculateTestDocument(invoice, InvSlsKind());
        WithNumbersByHand(model.DBController(), invoice.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, invoice, TNumbering::nmKeep, true); });
    }

    QString BookEntry() { return FDB->Column("SELECT ID_BOOK_ENTRY FROM INVOICES_SLS").value(0); }

    // The receivables listed in the one target-document window; none without it.
    int TargetDocuments() {
        int windows = 0, documents = 0;
        for (int i = 0; i < FManager->Count(); ++i)
            if (auto* window = dynamic_cast<TShowTargetDocumentController*>(&FManager->Controllers(i))) {
                ++windows;
                documents = window->DocumentCount();
            }
        return windows <= 1 ? documents : -windows;
    }

    std::unique_ptr<TTestAccounting> FAccounting;
};

QTEST_MAIN(InvoiceStatesScreenTest)
#include "InvoiceStatesScreenTest.moc"
