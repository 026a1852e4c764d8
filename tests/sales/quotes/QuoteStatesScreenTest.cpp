// The quote screen's states, conversions and printing on an embedded database: the
// previous-states tree, the next-state menu and the change of state, the four
// conversions through a test converter with the target-document window, and the
// printed documents through the report layer.
#include "ControllerBudgetsSls.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "DocumentCommandsSupport.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "IdDocument.h"
#include "IntlDocumentServices.h"
#include "MastersScreens.h"
#include "NumberingSupport.h"
#include "QuoteScreenTestBase.h"
#include "ReportTestSupport.h"
#include "TestServices.h"
#include "ViewDocumentStates.h"
#include "ViewFilterDocsSls.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"
#include "ViewShowTargetDocument.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString TargetWindow = QStringLiteral("TShowTargetDocumentController");
const char* const Converters[] = {"BudgetSlsToOrderSls", "BudgetSlsToOrderMnf", "BudgetSlsToDeliveryNSls",
                                  "BudgetSlsToInvoiceSls"};

QString StateText(const QTreeWidget* ATree, int ARow, const char* AName) {
    auto* row = qobject_cast<TDocumentStateRow*>(ATree->itemWidget(ATree->topLevelItem(ARow), 0));
    return row ? row->Text(QLatin1String(AName)) : QStringLiteral("(no row)");
}

// A printable quote of one page per copy, naming the quotes and customers it was handed.
QByteArray OnePageTemplate() {
    return QByteArrayLiteral(R"(<CorvelanReport version="1" name="Quote">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">Quote [BUDGETS_SLS.ID_BDG_SLS] of [Count(BUDGETS_SLS)], customer [CUSTOMERS.CD_CUSTOMER] of [Count(CUSTOMERS)]</Text>
  </PageHeader>
</CorvelanReport>
)");
}

} // namespace

class QuoteStatesScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    void init() { OpenDatabase(); }

    void cleanup() {
        for (const char* name : Converters)
            DocumentConversions::Register(QLatin1String(name), nullptr);
        CloseScreens();
        AppConfig.reset();
    }

    void aMenuOpensBesideItsButton_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("expected");
        // A button 25 high in a window 600 high.
        QTest::newRow("at the top") << 0 << 2 << -12;
        QTest::newRow("nearer the top than half the menu") << 10 << 4 << -12;
        QTest::newRow("passing the bottom: above") << 590 << 4 << -105;
        QTest::newRow("centred on the middle") << 300 << 4 << -27;
        QTest::newRow("empty menu") << 300 << 0 << 12;
    }

    void aMenuOpensBesideItsButton() {
        QFETCH(int, y);
        QFETCH(int, items);
        QFETCH(int, expected);
        QCOMPARE(PopupMenuOffset(25, y, items, 600), QPoint(0, expected));
    }

    void theStatesTreeAndTheNextStateMenu() {
        AddQuote(QStringLiteral("Q1"), 1, "READY");
        for (const auto& [moment, state, user] : {std::tuple{"2024-01-02 10:00", "READY", "U2"},
                                                  std::tuple{"2024-01-01 09:00", "IN_COURSE", "U1"}})
            FDB->Exec(
                "INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES ('Q1', "
                ":m, :s, :u)",
                {{"m", QLatin1String(moment)}, {"s", QLatin1String(state)}, {"u", QLatin1String(user)}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("U1"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTreeWidget* tree = view->TreeViewPreviousStates;
        // Oldest first, each row with its record's position.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(StateText(tree, 0, "textDS_STATE"), QStringLiteral("In course"));
        QCOMPARE(StateText(tree, 0, "textCD_USER"), QStringLiteral("U1"));
        QVERIFY(StateText(tree, 0, "textDTT_CHANGE").contains(QStringLiteral("2024")));
        QCOMPARE(StateText(tree, 1, "textDS_STATE"), QStringLiteral("Ready"));
        QCOMPARE(tree->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(tree->topLevelItem(1)->sizeHint(0).height(), 17);
        QCOMPARE(quotes.ListStates().at(1)->InViewIndex, 1);
        QVERIFY(tree->topLevelItem(0)->text(0).isEmpty());

        // The permitted states in their order.
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        QCOMPARE(MenuItemNames(menu), (QStringList{"MenuItemSetStateACCEPTED", "MenuItemSetStateIN_COURSE",
                                                   "MenuItemSetStateANNULLED"}));
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Set state Accepted"));
        QVERIFY(menu->isVisible());
        menu->hide();

        // Another user moved the quote first: the choice is refused and the quote shown as stored.
        MoveQ1AsAnotherUser("READY", "IN_COURSE");
        MenuItem(menu, "MenuItemSetStateACCEPTED")->trigger();
        QCOMPARE(view->StatusText(),
                 TIntlDocumentServices(TLanguageLocation::en_GB).TextChangedByAnotherUser);
        QCOMPARE(StateOfQ1(), QStringLiteral("IN_COURSE"));
        QCOMPARE(History(), 3);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("In course"));
        QCOMPARE(tree->topLevelItemCount(), 3);

        // A change writes the state and one history row with the state left.
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QCOMPARE(MenuItemNames(menu), QStringList{"MenuItemSetStateREADY"});
        menu->hide();
        MenuItem(menu, "MenuItemSetStateREADY")->trigger();
        QCOMPARE(StateOfQ1(), QStringLiteral("READY"));
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE || ' ' || CD_USER FROM BDG_SLS_STATES ORDER BY DTT_CHANGE"),
                 (QStringList{"IN_COURSE U1", "READY U2", "READY U2", "IN_COURSE U1"}));
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Ready"));
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(StateText(tree, 3, "textDS_STATE"), QStringLiteral("In course"));
        // No next state: the menu opens empty.
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        menu->hide();
        MenuItem(menu, "MenuItemSetStateACCEPTED")->trigger();
        QCOMPARE(StateOfQ1(), QStringLiteral("ACCEPTED"));
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QVERIFY(menu->actions().isEmpty());
        view->close();
    }

    void theConversionsCheckAskAndHandTheDocumentOver() {
        TTestMessages messages;
        auto converter = std::make_shared<TRecordingConverter>();
        for (const char* name : Converters)
            DocumentConversions::Register(QLatin1String(name), converter);
        AddQuote(QStringLiteral("Q1"), 1, "READY");
        FDB->Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
                  "VALUES ('O9', 1, 'Q1', 1, 'N')");
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QVERIFY(view->PopupMenuNextState->actions().at(0)->text().startsWith(QStringLiteral("Pon estado ")));
        view->PopupMenuNextState->hide();
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QMenu* menu = view->PopupMenuConvert;
        QCOMPARE(MenuItemNames(menu), (QStringList{"MenuItemConvertToOrder", "MenuItemConvertToDeliveryN",
                                                   "MenuItemConvertToInvoice", "MenuItemConvertToOrderMnf"}));
        QCOMPARE(MenuItem(menu, "MenuItemConvertToDeliveryN")->text(),
                 QStringLiteral("Convertir en Albarán"));
        menu->hide();

        // Order lines block the delivery note and ask before another order; No stops.
        MenuItem(menu, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(view->StatusText(),
                 QStringLiteral(
                     "Ya existen líneas de este PRESUPUESTO en algún PEDIDO. No es posible continuar."));
        QVERIFY(messages->Asked().empty());
        messages->Answer(TModalResult::mrNo);
        MenuItem(menu, "MenuItemConvertToOrder")->trigger();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO ¿Continuar?"));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnYes"));
        QVERIFY(converter->Called.isEmpty());

        // Not in the ready state of orders.
        FDB->Exec("DELETE FROM LIN_ORD_SLS");
        FDB->Exec("UPDATE BUDGETS_SLS SET CD_DOC_STATE = 'IN_COURSE'");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        MenuItem(menu, "MenuItemConvertToOrder")->trigger();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Para generar el PEDIDO el estado debe ser Ready."));
        QVERIFY(converter->Called.isEmpty());

        // No ready state for delivery notes: converted, the converted state written, the
        // new document in the target window.
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_CONVERTED_03 = 'CONVERTED' WHERE CD_DOC_TYPE = 'BDG_SLS'");
        MenuItem(menu, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(converter->Called, QStringList{"Q1"});
        QCOMPARE(StateOfQ1(), QStringLiteral("CONVERTED"));
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE || ' ' || CD_USER FROM BDG_SLS_STATES"),
                 QStringList{"IN_COURSE ADMIN"});
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Converted"));
        QCOMPARE(TargetDocuments(), 1);
        // Without a converted state the quote keeps its state; the open window takes the next one.
        MenuItem(menu, "MenuItemConvertToOrderMnf")->trigger();
        QCOMPARE(converter->Called.size(), 2);
        QCOMPARE(StateOfQ1(), QStringLiteral("CONVERTED"));
        QCOMPARE(TargetDocuments(), 2);
        QCOMPARE(History(), 1);

        // Changed by another user meanwhile: refused and shown as stored.
        MoveQ1AsAnotherUser("CONVERTED", "READY");
        MenuItem(menu, "MenuItemConvertToOrderMnf")->trigger();
        QCOMPARE(view->StatusText(),
                 TIntlDocumentServices(TLanguageLocation::es_ES).TextChangedByAnotherUser);
        QCOMPARE(converter->Called.size(), 2);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Ready"));
        QCOMPARE(History(), 2);

        // A conversion its target has not registered is shown disabled.
        DocumentConversions::Register(QStringLiteral("BudgetSlsToInvoiceSls"), nullptr);
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QVERIFY(!MenuItem(menu, "MenuItemConvertToInvoice")->isEnabled());
        QVERIFY(MenuItem(menu, "MenuItemConvertToOrder")->isEnabled());
        menu->hide();
        view->close();
    }

    // The target-document window shows a quote stored after the open screen read its list,
    // one that the list's filter leaves out too (with the note); only an unknown one is not found.
    void theTargetWindowShowsAQuoteStoredAfterTheListWasRead() {
        AddQuote(QStringLiteral("Q1"), 1, "IN_COURSE");
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q1"));
        const auto show = [this](const QString& AId) {
            auto made = std::make_unique<TIdDocument>();
            made->DS_DOCUMENT =
                TIdDocument::PartyText(QStringLiteral("C1"), QStringLiteral("First customer"));
            made->MODULE_TARGET = TAppModule::amBudgetsSls;
            made->ID_DOC_TARGET = AId;
            const int index = FManager->Instantiate(TControllerClass::Named(TargetWindow), *FSetup, false);
            auto* window = static_cast<TShowTargetDocumentController*>(&FManager->Controllers(index));
            window->SetDocument(std::move(made));
            QTreeWidget* tree = window->TargetView()->TreeViewShow;
            QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
            QTest::mouseClick(tree->itemWidget(last, 0)->findChild<QPushButton*>("BtnShowDocument"),
                              Qt::LeftButton);
        };
        AddQuote(QStringLiteral("Q2"), 2, "IN_COURSE");
        show(QStringLiteral("Q2"));
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q2"));
        QVERIFY(view->StatusText() != QStringLiteral("Record not found"));
        QVERIFY(!view->IsSearchPageShown());
        QCOMPARE(quotes.ListRows()->IdAt(view->GridMain->currentIndex().row()), QStringLiteral("Q2"));
        QCOMPARE(quotes.EditNM_BDG_SLS->text(), QStringLiteral("2"));

        quotes.FilterPanel()->ChangeCriteria(
            [](TFilterDocsOrm& ACriteria) { ACriteria.FCD_DOC_STATE->SetAsString(QStringLiteral("READY")); });
        quotes.FilterPanel()->Apply();
        QCOMPARE(quotes.ListRows()->rowCount(), 0);
        AddQuote(QStringLiteral("Q3"), 3, "IN_COURSE");
        show(QStringLiteral("Q3"));
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q3"));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        QCOMPARE(quotes.EditNM_BDG_SLS->text(), QStringLiteral("3"));

        quotes.Locate(QStringLiteral("ID_BDG_SLS"), QVariantList{QStringLiteral("NOPE")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QCOMPARE(quotes.ShownId(), QStringLiteral("Q3"));
        view->close();
    }

    void printingDirectlyOrThroughTheList() {
        TTestXPlatform desktop;
        // More quotes than the grid reads at once.
        for (int number = 1; number <= 250; ++number)
            AddQuote(QStringLiteral("Q%1").arg(number, 3, 10, QLatin1Char('0')), number, "READY");
        const QString group = QStringLiteral("BDG_SLS_DOCUMS");
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("Quote")},
                   {QStringLiteral("DS_REPORT"), QStringLiteral("The quote")},
                   {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                   {QStringLiteral("ORDER_POSITION"), 1},
                   {QStringLiteral("REPORT"), OnePageTemplate()}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS_USERS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("Quote")},
                   {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();

        // At once: one PDF of every copy in the private folder, opened; twice in a row.
        UseUserPrintSettings(*FSetup, QStringLiteral("BDG_SLS"), QStringLiteral("N"), QStringLiteral("Quote"),
                             2);
        for (int print = 1; print <= 2; ++print) {
            QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
            QCOMPARE(desktop->Opened.size(), print);
            QVERIFY(quotes.Model().ReportDataSets().empty());
        }
        const QFileInfo pdf(desktop->Opened.back());
        QCOMPARE(pdf.absolutePath(), QFileInfo(FSetup->GetTemporalFolder()).absoluteFilePath());
        QCOMPARE(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(ReportTest::PdfPageCount(pdf.absoluteFilePath()), 2);
        // The shown quote alone, with its own customer.
        for (int page = 1; page <= 2; ++page)
            QVERIFY(ReportTest::PdfPageText(pdf.absoluteFilePath(), page)
                        .contains(QStringLiteral("Quote %1 of 1, customer C1 of 1").arg(quotes.ShownId())));
        quotes.OnClick_Next();
        const QString next = quotes.ShownId();
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 1)
                    .contains(QStringLiteral("Quote %1 of 1").arg(next)));
        desktop->Opened.removeLast();
        QVERIFY(!quotes.DocumsList());
        QVERIFY(view->Pages->isEnabled());
        // The grid lists each quote once after the report read the list.
        QCOMPARE(FullListRows(quotes), 250);

        // The list when the user asks for it, one report window at a time. It starts on the
        // enterprise's default number of copies; the user's are for printing at once.
        InsertRow(FDB->DB(), QStringLiteral("PARAMETERS"),
                  {{QStringLiteral("CD_PARAMETERS"), 1}, {QStringLiteral("NCOPIES_DEFAULT"), 2}});
        UseUserPrintSettings(*FSetup, QStringLiteral("BDG_SLS"), QStringLiteral("Y"), QStringLiteral("Quote"),
                             3);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(quotes.DocumsList());
        QCOMPARE(quotes.DocumsList()->ViewSelectReport()->SpinBoxNCopias->value(), 2);
        QCOMPARE(quotes.DocumsList()->Model().ReportGroup(), group);
        QVERIFY(!view->Pages->isEnabled());
        quotes.OnClick_Print();
        QCOMPARE(view->StatusText(), QStringLiteral("Only one Reporting Form is allowed at a time"));
        quotes.DocumentsDesign();
        QVERIFY(!quotes.DocumsDesign());
        QCOMPARE(desktop->Opened.size(), 2);
        quotes.DocumsList()->PrintReport();
        QCOMPARE(desktop->Opened.size(), 3);
        quotes.DocumsList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        QVERIFY(!quotes.DocumsList());
        QTRY_COMPARE(FullListRows(quotes), 250);

        // The designer of the printable documents.
        QTest::mouseClick(view->BtnDsgDocuments, Qt::LeftButton);
        QVERIFY(quotes.DocumsDesign());
        QVERIFY(quotes.DocumsDesign()->View()->windowTitle().contains(
            QStringLiteral("Documents Budgets (Management)")));
        quotes.DocumsDesign()->CloseView();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
    }

private:
    void AddQuote(const QString& AId, int ANumber, const char* AState) {
        TTestQuoteOrm quote(AId, QStringLiteral("A"), ANumber);
        quote.Edit();
        quote.FCD_DOC_STATE->SetAsString(QLatin1String(AState));
        quote.Post();
        InsertQuoteRow(FDB->DB(), quote);
    }

    // U2 moves Q1 on a connection of his own.
    void MoveQ1AsAnotherUser(const char* AFrom, const char* ATo) {
        auto other = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("U2"), TLanguageLocation::en_GB);
        TWorkflowsController theirs(*other);
        theirs.SetDocumentType(QStringLiteral("BDG_SLS"));
        QVERIFY(theirs.ChangeStateTo(QLatin1String(AFrom), QStringLiteral("Q1"), QLatin1String(ATo)));
    }

    static int FullListRows(TBudgetsSlsController& AQuotes) {
        AQuotes.ListRows()->FetchAll();
        return AQuotes.ListRows()->rowCount();
    }

    QString StateOfQ1() {
        return FDB->Column("SELECT CD_DOC_STATE FROM BUDGETS_SLS WHERE ID_BDG_SLS = 'Q1'").value(0);
    }
    qint64 History() { return FDB->Count("SELECT COUNT(*) FROM BDG_SLS_STATES"); }

    // The documents listed in the one target-document window.
    int TargetDocuments() { return TargetWindowDocuments(*FManager); }
};

QTEST_MAIN(QuoteStatesScreenTest)
#include "QuoteStatesScreenTest.moc"
