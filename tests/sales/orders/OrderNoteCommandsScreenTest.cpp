// The sales order and delivery-note screens' whole-document commands on an embedded
// database: the convert menus through test converters with the target-document window,
// the next-state menu, the previous states folded by a tool tip, and printing at once
// with the user's report or the note series' design, through the list, and with the
// shipped layouts.
#include "ControllerDeliveryNSls.h"
#include "ControllerOrdersSls.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "DocumentCommandsSupport.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "IntlDocumentServices.h"
#include "MastersScreens.h"
#include "OrderNoteTestData.h"
#include "QuoteScreenTestBase.h"
#include "ReportTestSupport.h"
#include "ShippedLayoutsInstall.h"
#include "TestServices.h"
#include "ViewReporting.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const char* const Converters[] = {"OrderSlsToDeliveryNSls", "OrderSlsToInvoiceSls",
                                  "DeliveryNSlsToInvoiceSls"};

// A design of one page per copy that names itself and the document it printed.
QByteArray OnePageTemplate(const QString& AName, const QString& AHeader, const QString& AId) {
    return QStringLiteral(R"(<CorvelanReport version="1" name="%1">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">Design %1 of [%2.%3]</Text>
  </PageHeader>
</CorvelanReport>
)")
        .arg(AName, AHeader, AId)
        .toUtf8();
}

QString PdfText(const QString& APath) {
    return ReportTest::PdfText(APath);
}

} // namespace

class OrderNoteCommandsScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    void init() {
        OpenDatabase();
        for (const char* type : {"ORD_SLS", "DLN_SLS"}) {
            FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES (:t, :t, "
                      "'IN_COURSE')",
                      {{"t", QLatin1String(type)}});
            AddThreeStepWorkflow(FDB->DB(), QLatin1String(type));
        }
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, IS_MANUAL) VALUES "
                  "('W1', 'Notes', 'DLN_SLS', 'Y', 1, 'N')");
        StoreTestDocument(FDB->DB(), QStringLiteral("ORD_SLS"), QStringLiteral("P-1"), QStringLiteral("O1"),
                          1, QStringLiteral("IN_COURSE"));
        StoreTestDocument(FDB->DB(), QStringLiteral("DLN_SLS"), QStringLiteral("A-1"), QStringLiteral("W1"),
                          1, QStringLiteral("IN_COURSE"));
    }

    void cleanup() {
        for (const char* name : Converters)
            DocumentConversions::Register(QLatin1String(name), nullptr);
        CloseScreens();
        AppConfig.reset();
    }

    // Two entries in their order; one whose converter is not registered is disabled.
    void theOrderConvertMenuHoldsItsTwoRows() {
        DocumentConversions::Register(QStringLiteral("OrderSlsToDeliveryNSls"),
                                      std::make_shared<TRecordingConverter>(TAppModule::amDeliveryNSls));
        TDocumentView* view = Open("TOrdersSlsController").DocumentView();
        view->ShowEditPage();
        QVERIFY(view->BtnConvert->isVisible());
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QMenu* menu = view->PopupMenuConvert;
        QCOMPARE(MenuItemNames(menu),
                 (QStringList{"MenuItemConvertToDeliveryN", "MenuItemConvertToInvoice"}));
        QCOMPARE(MenuItem(menu, "MenuItemConvertToDeliveryN")->text(),
                 QStringLiteral("Convertir en Albarán"));
        QCOMPARE(MenuItem(menu, "MenuItemConvertToInvoice")->text(), QStringLiteral("Convertir en Factura"));
        QVERIFY(MenuItem(menu, "MenuItemConvertToDeliveryN")->isEnabled());
        QVERIFY(!MenuItem(menu, "MenuItemConvertToInvoice")->isEnabled());
        menu->hide();
        view->close();
    }

    // The question answered No, the refusal by the other kind's lines, the ready state, a
    // conversion with and without the converted state, and a target that fails once stored.
    void anOrderIsConvertedOnlyOnceItsChecksPass() {
        TTestMessages messages;
        auto toNote =
            std::make_shared<TStoringConverter>(QStringLiteral("LIN_DLN_SLS"), QStringLiteral("ID_DLN_SLS"),
                                                QStringLiteral("ID_ORD_SLS"), TAppModule::amDeliveryNSls);
        auto toInvoice = std::make_shared<TRecordingConverter>(TAppModule::amInvoicesSls);
        DocumentConversions::Register(QStringLiteral("OrderSlsToDeliveryNSls"), toNote);
        DocumentConversions::Register(QStringLiteral("OrderSlsToInvoiceSls"), toInvoice);
        FDB->Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, ID_ORD_SLS, LN_ORD_SLS, APPLY_SURCHARGE) "
                  "VALUES ('A-9', 1, 'P-1', 1, 'N')");
        auto& orders = Open<TOrdersSlsController>("TOrdersSlsController");
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QMenu* menu = view->PopupMenuConvert;

        messages->Answer(TModalResult::mrNo);
        MenuItem(menu, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Ya existen líneas de este PEDIDO en algún ALBARÁN ¿Continuar?"));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnYes"));
        MenuItem(menu, "MenuItemConvertToInvoice")->trigger();
        QCOMPARE(
            view->StatusText(),
            QStringLiteral("Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar."));
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(toNote->Called.isEmpty() && toInvoice->Called.isEmpty());
        QCOMPARE(TargetDocuments(), 0);

        // Not in the ready state of slot 01.
        FDB->Exec("DELETE FROM LIN_DLN_SLS");
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'READY' WHERE CD_DOC_TYPE = 'ORD_SLS'");
        MenuItem(menu, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Para generar la ALBARÁN el estado debe ser Ready."));
        QVERIFY(toNote->Called.isEmpty());

        // No slots: converted whatever the state, no history row.
        MenuItem(menu, "MenuItemConvertToInvoice")->trigger();
        QCOMPARE(toInvoice->Called, QStringList{"P-1"});
        QCOMPARE(StateOf("ORDERS_SLS"), QStringLiteral("IN_COURSE"));
        QCOMPARE(History("ORD_SLS"), 0);
        QCOMPARE(TargetDocuments(), 1);

        // Slot 01 converted: the order's new state, one history row with the old one, and
        // the note in the open target window.
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = NULL, CD_STATE_CONVERTED_01 = 'CONVERTED' "
                  "WHERE CD_DOC_TYPE = 'ORD_SLS'");
        MenuItem(menu, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(toNote->Called, QStringList{"P-1"});
        QCOMPARE(StateOf("ORDERS_SLS"), QStringLiteral("CONVERTED"));
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE || ' ' || CD_USER FROM ORD_SLS_STATES"),
                 QStringList{"IN_COURSE ADMIN"});
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Converted"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        QCOMPARE(TargetDocuments(), 2);
        view->close();
    }

    void aTargetFailingOnceStoredLeavesTheOrderAsItWas() {
        auto toNote =
            std::make_shared<TStoringConverter>(QStringLiteral("LIN_DLN_SLS"), QStringLiteral("ID_DLN_SLS"),
                                                QStringLiteral("ID_ORD_SLS"), TAppModule::amDeliveryNSls);
        toNote->Fail = true;
        DocumentConversions::Register(QStringLiteral("OrderSlsToDeliveryNSls"), toNote);
        FDB->Exec("UPDATE DOC_TYPES SET CD_STATE_CONVERTED_01 = 'CONVERTED' WHERE CD_DOC_TYPE = 'ORD_SLS'");
        QStringList shown;
        TExceptionGuard::SetHandler([&shown](const TFailureReport& AReport) { shown << AReport.Message; });
        const auto handler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        TDocumentView* view = Open("TOrdersSlsController").DocumentView();
        view->ShowEditPage();
        MenuItem(view->PopupMenuConvert, "MenuItemConvertToDeliveryN")->trigger();
        QCOMPARE(toNote->Called.size(), 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().contains(QStringLiteral("The target was refused")));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_DLN_SLS WHERE ID_ORD_SLS = 'P-1'"), 0);
        QCOMPARE(StateOf("ORDERS_SLS"), QStringLiteral("IN_COURSE"));
        QCOMPARE(History("ORD_SLS"), 0);
        QCOMPARE(TargetDocuments(), 0);
        view->close();
    }

    // No refusal: an invoiced note asks, Yes preselected, and Yes converts it again.
    void anInvoicedNoteAsksAndIsConvertedAgain() {
        TTestMessages messages;
        auto converter = std::make_shared<TRecordingConverter>(TAppModule::amInvoicesSls);
        DocumentConversions::Register(QStringLiteral("DeliveryNSlsToInvoiceSls"), converter);
        FDB->Exec("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_DLN_SLS, LN_DLN_SLS, APPLY_SURCHARGE) "
                  "VALUES ('V-9', 1, 'A-1', 1, 'N')");
        FDB->Exec(
            "UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'IN_COURSE', CD_STATE_CONVERTED_01 = 'CONVERTED' "
            "WHERE CD_DOC_TYPE = 'DLN_SLS'");
        TDocumentView* view = Open("TDeliveryNSlsController").DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QCOMPARE(MenuItemNames(view->PopupMenuConvert), QStringList{"MenuItemConvertToInvoice"});
        view->PopupMenuConvert->hide();
        messages->Answer(TModalResult::mrYes);
        MenuItem(view->PopupMenuConvert, "MenuItemConvertToInvoice")->trigger();
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Ya existen líneas de este ALBARÁN en alguna FACTURA ¿Continuar?"));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnYes"));
        QCOMPARE(converter->Called, QStringList{"A-1"});
        QCOMPARE(StateOf("DELIVERYN_SLS"), QStringLiteral("CONVERTED"));
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM DLN_SLS_STATES"), QStringList{"IN_COURSE"});
        QCOMPARE(TargetDocuments(), 1);
        view->close();
    }

    // Outside the quotes the next-state menu says "Set state" in both languages.
    void theNextStateMenuSaysSetStateInSpanishToo() {
        auto& orders = Open<TOrdersSlsController>("TOrdersSlsController", {}, TLanguageLocation::es_ES);
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        menu->hide();
        QVERIFY2(MenuItem(menu, "MenuItemSetStateREADY")->text().startsWith(QStringLiteral("Set state ")),
                 qPrintable(MenuItem(menu, "MenuItemSetStateREADY")->text()));
        view->close();
    }

    // The next-state menu moves the order; a choice made after another user moved it is
    // refused and the order shown as stored.
    void theNextStateMenuMovesTheOrderUnlessAnotherUserDidFirst() {
        auto& orders = Open<TOrdersSlsController>("TOrdersSlsController");
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        QCOMPARE(MenuItemNames(menu), QStringList{"MenuItemSetStateREADY"});
        menu->hide();
        {
            auto other =
                SetupOf(*FSystem, FDB->NewController(), QStringLiteral("U2"), TLanguageLocation::en_GB);
            TWorkflowsController theirs(*other);
            theirs.SetDocumentType(QStringLiteral("ORD_SLS"));
            QVERIFY(theirs.ChangeStateTo(QStringLiteral("IN_COURSE"), QStringLiteral("P-1"),
                                         QStringLiteral("CONVERTED")));
        }
        MenuItem(menu, "MenuItemSetStateREADY")->trigger();
        QCOMPARE(view->StatusText(),
                 TIntlDocumentServices(TLanguageLocation::en_GB).TextChangedByAnotherUser);
        QCOMPARE(StateOf("ORDERS_SLS"), QStringLiteral("CONVERTED"));
        QCOMPARE(History("ORD_SLS"), 1);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Converted"));

        // Back in course by the other user: the change is made with its history row.
        FDB->Exec("UPDATE ORDERS_SLS SET CD_DOC_STATE = 'IN_COURSE'");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        menu->hide();
        MenuItem(menu, "MenuItemSetStateREADY")->trigger();
        QCOMPARE(StateOf("ORDERS_SLS"), QStringLiteral("READY"));
        QCOMPARE(History("ORD_SLS"), 2);
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 2);
        QCOMPARE(orders.ShowDocument()->Field(QStringLiteral("CD_DOC_STATE")).AsString(),
                 QStringLiteral("READY"));
        view->close();
    }

    // A control's tool tip folds the previous states; a button's, or their own (also passed
    // on to their parents), does not.
    void aToolTipFoldsThePreviousStates() {
        TDocumentView* view = Open("TDeliveryNSlsController").DocumentView();
        view->ShowEditPage();
        QGroupBox* expander = view->ExpanderPreviousStates;
        const auto tipOn = [](QWidget* AControl) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), AControl->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(AControl, &tip);
        };
        expander->setChecked(true);
        for (QWidget* kept :
             std::initializer_list<QWidget*>{view->BtnNextState, view->TreeViewPreviousStates,
                                             view->TreeViewPreviousStates->viewport(), expander}) {
            tipOn(kept);
            QVERIFY2(expander->isChecked(), qPrintable(kept->objectName()));
        }
        tipOn(view->LabelCurrentState);
        QVERIFY(!expander->isChecked());
        QVERIFY(view->TreeViewPreviousStates->isHidden());
        view->close();
    }

    // The order at once: the user's report and copies, no window, the screen usable and
    // the series' design not read; F8 opens the list of orders, and meanwhile the note
    // screen refuses a second report window.
    void theOrderPrintsTheUsersReportAtOnce() {
        TTestXPlatform desktop;
        AddDesigns(QStringLiteral("ORD_SLS_DOCUMS"), {"PED_A", "PED_B"}, QStringLiteral("ORDERS_SLS"),
                   QStringLiteral("ID_ORD_SLS"));
        FDB->Exec("UPDATE SERIES SET CD_REPORT = 'PED_B', NCOPIES = 3 WHERE CD_SERIES = 'O1'");
        auto& orders = Open<TOrdersSlsController>("TOrdersSlsController");
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        UseUserPrintSettings(*FSetup,
                             {{QStringLiteral("ORD_SLS"), QString(), QStringLiteral("PED_A"), 2},
                              {QStringLiteral("DLN_SLS"), QStringLiteral("N"), QStringLiteral("ALB_A"), 1}});
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        const QFileInfo pdf(desktop->Opened.back());
        QCOMPARE(pdf.absolutePath(), QFileInfo(FSetup->GetTemporalFolder()).absoluteFilePath());
        QCOMPARE(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(ReportTest::PdfPageCount(pdf.absoluteFilePath()), 2);
        QVERIFY(ReportTest::PdfPageText(pdf.absoluteFilePath(), 2)
                    .contains(QStringLiteral("Design PED_A of P-1")));
        QVERIFY(!orders.DocumsList());
        QVERIFY(orders.Model().ReportDataSets().empty());
        QVERIFY(view->Pages->isEnabled());

        QTest::keyClick(view, Qt::Key_F8);
        QVERIFY(orders.ReportList());
        QVERIFY(!view->Pages->isEnabled());
        TDocumentView* notes = OpenAlso("TDeliveryNSlsController").DocumentView();
        notes->ShowEditPage();
        QTest::mouseClick(notes->BtnPrint, Qt::LeftButton);
        QCOMPARE(notes->StatusText(), QStringLiteral("Only one Reporting Form is allowed at a time"));
        QCOMPARE(desktop->Opened.size(), 1);
        orders.ReportList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        notes->close();
        view->close();
    }

    // The designers' buttons follow the profile's options; allowed, each opens its group.
    void theOrderDesignButtonsFollowTheProfile() {
        TDocumentView* denied = Open("TOrdersSlsController", [](const QString& AOption, TMode ADefault) {
                                    return AOption == QLatin1String("AllowReportDesign") ||
                                                   AOption == QLatin1String("AllowDocumentDesign")
                                               ? TMode::fmDisabled
                                               : ADefault;
                                }).DocumentView();
        QVERIFY(!denied->BtnDsgReports->isEnabled());
        QVERIFY(!denied->BtnDsgDocuments->isEnabled());
        denied->close();
        FlushDeletes();

        auto& orders = Open<TOrdersSlsController>("TOrdersSlsController");
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnDsgDocuments, Qt::LeftButton);
        QVERIFY(orders.DocumsDesign());
        QCOMPARE(orders.DocumsDesign()->Model().ReportGroup(), QStringLiteral("ORD_SLS_DOCUMS"));
        QVERIFY(orders.DocumsDesign()->View()->windowTitle().contains(
            QStringLiteral("Documents Orders (Management)")));
        QVERIFY(!view->Pages->isEnabled());
        orders.DocumsDesign()->CloseView();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        QVERIFY(!orders.DocumsDesign());
        view->close();
    }

    // At once, the note takes its series' design and copies (at least one) before the
    // user's; a series missing from the series table stops the print.
    void theNotePrintsWithItsSeriesDesign_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QVariant>("copies");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<int>("pages");
        QTest::newRow("series design, two copies") << "ALB_B" << QVariant(2) << "ALB_B" << 2;
        QTest::newRow("series design, no copies") << "ALB_B" << QVariant(0) << "ALB_B" << 1;
        QTest::newRow("series design, copies null") << "ALB_B" << QVariant() << "ALB_B" << 1;
        QTest::newRow("no series design: the user's") << QString() << QVariant(5) << "ALB_A" << 3;
        QTest::newRow("series missing") << "MISSING" << QVariant() << QString() << 0;
    }

    void theNotePrintsWithItsSeriesDesign() {
        QFETCH(QString, report);
        QFETCH(QVariant, copies);
        QFETCH(QString, printed);
        QFETCH(int, pages);
        TTestXPlatform desktop;
        AddDesigns(QStringLiteral("DLN_SLS_DOCUMS"), {"ALB_A", "ALB_B"}, QStringLiteral("DELIVERYN_SLS"),
                   QStringLiteral("ID_DLN_SLS"));
        FDB->Exec("UPDATE SERIES SET CD_REPORT = :r, NCOPIES = :c WHERE CD_SERIES = 'W1'",
                  {{"r", report.isEmpty() ? QVariant() : QVariant(report)}, {"c", copies}});
        auto& notes = Open<TDeliveryNSlsController>("TDeliveryNSlsController");
        TDocumentView* view = notes.DocumentView();
        view->ShowEditPage();
        UseUserPrintSettings(*FSetup, QStringLiteral("DLN_SLS"), QStringLiteral("N"), QStringLiteral("ALB_A"),
                             3);
        if (report == QLatin1String("MISSING")) FDB->Exec("DELETE FROM SERIES WHERE CD_SERIES = 'W1'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(!notes.DocumsList());
        QVERIFY(notes.Model().ReportDataSets().empty());
        if (printed.isEmpty()) {
            QCOMPARE(view->StatusText(), QStringLiteral("Serie W1 No encontrada"));
            QVERIFY(desktop->Opened.isEmpty());
        } else {
            QCOMPARE(desktop->Opened.size(), 1);
            QCOMPARE(ReportTest::PdfPageCount(desktop->Opened.back()), pages);
            for (int page = 1; page <= pages; ++page)
                QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), page)
                            .contains(QStringLiteral("Design %1 of A-1").arg(printed)));
        }
        QVERIFY(view->Pages->isEnabled());
        view->close();
    }

    // Asked for, the list opens with the user's copies; the series is not read.
    void theNoteListsItsDesignsWhenTheUserAsks() {
        TTestXPlatform desktop;
        AddDesigns(QStringLiteral("DLN_SLS_DOCUMS"), {"ALB_A"}, QStringLiteral("DELIVERYN_SLS"),
                   QStringLiteral("ID_DLN_SLS"));
        auto& notes = Open<TDeliveryNSlsController>("TDeliveryNSlsController");
        TDocumentView* view = notes.DocumentView();
        view->ShowEditPage();
        UseUserPrintSettings(*FSetup, QStringLiteral("DLN_SLS"), QStringLiteral("Y"), QStringLiteral("ALB_A"),
                             2);
        FDB->Exec("DELETE FROM SERIES WHERE CD_SERIES = 'W1'");
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(notes.DocumsList());
        QCOMPARE(notes.DocumsList()->Model().ReportGroup(), QStringLiteral("DLN_SLS_DOCUMS"));
        QVERIFY(!view->StatusText().contains(QStringLiteral("No encontrada")));
        QVERIFY(desktop->Opened.isEmpty());
        notes.DocumsList()->PrintReport();
        QCOMPARE(desktop->Opened.size(), 1);
        QVERIFY(ReportTest::PdfPageText(desktop->Opened.back(), 1)
                    .contains(QStringLiteral("Design ALB_A of A-1")));
        notes.DocumsList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
    }

    // The shipped layouts of each language print the shown order or note alone: its
    // title, number, customer, line and total.
    void theShippedLayoutsPrintTheShownDocument_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("order, English")
            << "TOrdersSlsController" << int(TLanguageLocation::en_GB) << "Order.fr3"
            << QStringList{"ORDER", "Customer code", "C1", "Table", "Tax base", "TOTAL", "Page 1 of 1"};
        QTest::newRow("order, Spanish")
            << "TOrdersSlsController" << int(TLanguageLocation::es_ES) << "Pedido.fr3"
            << QStringList{"PEDIDO", "Código de cliente", "C1", "Table", "Base imponible",
                           "TOTAL",  "Página 1 de 1"};
        QTest::newRow("note, English")
            << "TDeliveryNSlsController" << int(TLanguageLocation::en_GB) << "DeliveryNote.fr3"
            << QStringList{"DELIVERY NOTE", "Customer code", "C1",         "Table",
                           "Tax base",      "TOTAL",         "Page 1 of 1"};
        QTest::newRow("note, Spanish")
            << "TDeliveryNSlsController" << int(TLanguageLocation::es_ES) << "Albaran.fr3"
            << QStringList{"ALBARÁN", "Código de cliente", "C1", "Table", "Base imponible",
                           "TOTAL",   "Página 1 de 1"};
    }

    void theShippedLayoutsPrintTheShownDocument() {
        QFETCH(QString, screen);
        QFETCH(int, language);
        QFETCH(QString, report);
        QFETCH(QStringList, texts);
        TTestXPlatform desktop;
        StoreTestDocument(FDB->DB(), QStringLiteral("ORD_SLS"), QStringLiteral("P-2"), QStringLiteral("O1"),
                          2, QStringLiteral("IN_COURSE"));
        StoreTestDocument(FDB->DB(), QStringLiteral("DLN_SLS"), QStringLiteral("A-2"), QStringLiteral("W1"),
                          2, QStringLiteral("IN_COURSE"));
        const auto shipped = static_cast<TLanguageLocation>(language);
        StoreShippedLayouts(*FDB, shipped, QStringLiteral("ADMIN"));
        TCustomDocumentsController& documents = Open(qPrintable(screen));
        const bool order = screen == QLatin1String("TOrdersSlsController");
        UseUserPrintSettings(*FSetup, order ? QStringLiteral("ORD_SLS") : QStringLiteral("DLN_SLS"),
                             QStringLiteral("N"), report, 1);
        if (!order) FDB->Exec("UPDATE SERIES SET CD_REPORT = NULL WHERE CD_SERIES = 'W1'");
        QTest::mouseClick(documents.DocumentView()->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        const QString text = PdfText(desktop->Opened.back());
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in\n") + text));
        // The shown document alone: one line, one number.
        QCOMPARE(text.count(QStringLiteral("Table")), 1);
        documents.DocumentView()->close();
    }

private:
    // The screen of that class for ADMIN in English, under a manager of its own; AStatus
    // answers for the profile's options, none grants every option.
    template <class TScreen = TCustomDocumentsController>
    TScreen& Open(const char* AClass, TOptionStatusFunc AStatus = {},
                  TLanguageLocation ALanguage = TLanguageLocation::en_GB) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), ALanguage);
        FManager = std::make_unique<TControllersManager>();
        FManager->SetOptionStatus(std::move(AStatus));
        return static_cast<TScreen&>(OpenAlso(AClass));
    }
    // Another screen under the same manager and settings.
    TCustomDocumentsController& OpenAlso(const char* AClass) {
        return static_cast<TCustomDocumentsController&>(
            OpenScreen(*FManager, *FSetup, QLatin1String(AClass)));
    }

    // Designs of the group, each naming itself and the document it printed.
    void AddDesigns(const QString& AGroup, std::initializer_list<const char*> ADesigns,
                    const QString& AHeader, const QString& AId) {
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), AGroup}});
        for (const char* design : ADesigns) {
            InsertRow(FDB->DB(), QStringLiteral("REPORTS"),
                      {{QStringLiteral("CD_REPORTGROUP"), AGroup},
                       {QStringLiteral("CD_REPORT"), QLatin1String(design)},
                       {QStringLiteral("DS_REPORT"), QLatin1String(design)},
                       {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                       {QStringLiteral("ORDER_POSITION"), 1},
                       {QStringLiteral("REPORT"), OnePageTemplate(QLatin1String(design), AHeader, AId)}});
            InsertRow(FDB->DB(), QStringLiteral("REPORTS_USERS"),
                      {{QStringLiteral("CD_REPORTGROUP"), AGroup},
                       {QStringLiteral("CD_REPORT"), QLatin1String(design)},
                       {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        }
    }

    QString StateOf(const char* AHeader) {
        return FDB->Column(QStringLiteral("SELECT CD_DOC_STATE FROM %1").arg(QLatin1String(AHeader)))
            .value(0);
    }
    qint64 History(const char* AType) {
        return FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1_STATES").arg(QLatin1String(AType)));
    }
    int TargetDocuments() { return TargetWindowDocuments(*FManager); }
};

QTEST_MAIN(OrderNoteCommandsScreenTest)
#include "OrderNoteCommandsScreenTest.moc"
