// The purchase order and delivery-note screens' convert menus with the registered
// conversions, on a copy of the quote screens' template: the ready state, the documents
// that refuse or ask first, the new document with its origin references and the source
// in its converted state; the chain order -> delivery note -> invoice and a second
// conversion of the order; the shipped layouts printed from the three screens.
#include "ControllerShowTargetDocument.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "DocumentCommandsSupport.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "MastersScreens.h"
#include "ModelDeliveryNPrs.h"
#include "ModelInvoicesPrs.h"
#include "ModelOrdersPrs.h"
#include "PurchaseQuoteTestData.h"
#include "PurchasesControllers.h"
#include "QuoteScreenTestBase.h"
#include "ReportTestSupport.h"
#include "SalesConversions.h"
#include "SalesDocumentTestData.h"
#include "ShippedLayoutsInstall.h"
#include "TestServices.h"
#include "ViewShowTargetDocument.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

// Two lines that came from lines 3 and 4 of quote Q-1, 2 x 10 and 1 x 5 at tax G 21 %;
// a delivery note's or an invoice's lines also name lines 1 and 2 of order O-1.
template <class TModel, class THeader>
void StoreSource(TSetup& ASetup, const TDocumentKind& AKind, const QString& AId, const QString& ASeries) {
    TModel model(*ASetup.DBController(), Formats, true);
    THeader document(Formats);
    FillTestPurchaseHeader(document, AKind, AId, ASeries, 1);
    const bool afterOrder = &AKind != &OrdPrsKind();
    for (const auto& [description, quantity, price, number] :
         QList<std::tuple<QString, QString, QString, int>>{{"Oak board", "2", "10", 1},
                                                           {"Pine board", "1", "5", 2}}) {
        TCustomOrm& line = AddTestSalesLine(document, description, quantity, price);
        SetTestText(line, "ID_BDG_PRS", QStringLiteral("Q-1"));
        SetTestText(line, "LN_BDG_PRS", QString::number(number + 2));
        if (afterOrder) {
            SetTestText(line, "ID_ORD_PRS", QStringLiteral("O-1"));
            SetTestText(line, "LN_ORD_PRS", QString::number(number));
        }
    }
    CalculateTestDocument(document, AKind);
    model.InsertDocument(document);
}

} // namespace

class PurchaseChainScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
        RegisterPurchasesControllers();
        RegisterPurchaseConversions();
    }

    // Supplier P1; orders, notes and invoices in course, ready by their next state, the
    // slots as a new enterprise has them (01 ready READY, converted CONVERTED); series PO of
    // orders numbering notes in PD and invoices in PF; order O-1 in course.
    void init() {
        OpenDatabase();
        CreateEnterpriseTables(FDB->DB(), {QStringLiteral("SUPPLIERS")});
        InsertRow(FDB->DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P1"}, {"DS_SUPPLIER", "Oak timber"}});
        for (const char* type : {"ORD_PRS", "DLN_PRS", "INV_PRS"}) {
            const QVariantMap t{{"t", QLatin1String(type)}};
            FDB->Exec(
                "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                "CD_STATE_CONVERTED_01) VALUES (:t, :t, 'IN_COURSE', 'READY', 'CONVERTED')",
                t);
            AddThreeStepWorkflow(FDB->DB(), QLatin1String(type));
        }
        for (const auto& [code, type, notes, invoices] :
             QList<std::tuple<QString, QString, QVariant, QVariant>>{
                 {"PO", "ORD_PRS", "PD", "PF"},
                 {"PD", "DLN_PRS", QVariant(), "PF"},
                 {"PF", "INV_PRS", QVariant(), QVariant()}})
            FDB->Exec(
                "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
                "VAT_REGIME, ACTIVE, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES) VALUES (:c, :t, :c, 1, 0, "
                "'N', 'N', 'Y', :d, :i)",
                {{"c", code}, {"t", type}, {"d", notes}, {"i", invoices}});
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        StoreSource<TOrdPrsModel, TOrderPrsOrm>(*FSetup, OrdPrsKind(), QStringLiteral("O-1"),
                                                QStringLiteral("PO"));
    }

    void cleanup() {
        CloseScreens();
        AppConfig.reset();
    }

    // Each menu path: refused in a state not ready, refused (or asked, No) while another
    // document holds the source's lines, then, moved to its ready state through the
    // next-state menu, converted: the new document names the source on its header and
    // every earlier document on its lines, the source is converted with its history, and
    // the target-document window opens the new document on its screen.
    void eachMenuPathChecksConvertsAndMovesTheSource_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("notReady");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("lines");
        const QString toNote = QStringLiteral("Para generar la ALBARÁN el estado debe ser Ready.");
        const QString toInvoice = QStringLiteral("Para generar la FACTURA el estado debe ser Ready.");
        QTest::newRow("order to delivery note")
            << "TOrdersPrsController"
            << "MenuItemConvertToDeliveryN"
            << "O-1"
            << "01" << toNote
            << "INSERT INTO LIN_INV_PRS (ID_INV_PRS, LN_INV_PRS, ID_ORD_PRS, LN_ORD_PRS, APPLY_SURCHARGE) "
               "VALUES ('F-9', 1, 'O-1', 1, 'N')"
            << "Ya existen líneas de este PEDIDO en alguna FACTURA. No es posible continuar."
            << ""
            << "TDeliveryNPrsController"
            << "SELECT CD_SERIES || '/' || NM_DLN_PRS || ' ' || ID_ORD_PRS || ' ' || COALESCE(ID_BDG_PRS, "
               "'-') || ' ' || CD_DOC_STATE FROM DELIVERYN_PRS WHERE ID_DLN_PRS <> 'N-1'"
            << "SELECT LN_DLN_PRS || ':' || ID_ORD_PRS || '/' || LN_ORD_PRS || ' ' || ID_BDG_PRS || '/' || "
               "LN_BDG_PRS || ' ' || DESCRIPTION FROM LIN_DLN_PRS WHERE ID_DLN_PRS <> 'N-1' ORDER BY "
               "LN_DLN_PRS";
        QTest::newRow("order to invoice")
            << "TOrdersPrsController"
            << "MenuItemConvertToInvoice"
            << "O-1"
            << "02" << toInvoice
            << "INSERT INTO LIN_DLN_PRS (ID_DLN_PRS, LN_DLN_PRS, ID_ORD_PRS, LN_ORD_PRS, APPLY_SURCHARGE) "
               "VALUES ('N-9', 9, 'O-1', 1, 'N')"
            << "Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar."
            << ""
            << "TInvoicesPrsController"
            << "SELECT CD_SERIES || '/' || NM_INV_PRS || ' ' || ID_ORD_PRS || ' ' || COALESCE(ID_DLN_PRS, "
               "'-') || ' ' || CD_DOC_STATE FROM INVOICES_PRS"
            << "SELECT LN_INV_PRS || ':' || ID_ORD_PRS || '/' || LN_ORD_PRS || ' ' || ID_BDG_PRS || '/' || "
               "LN_BDG_PRS || ' ' || DESCRIPTION FROM LIN_INV_PRS ORDER BY LN_INV_PRS";
        QTest::newRow("delivery note to invoice")
            << "TDeliveryNPrsController"
            << "MenuItemConvertToInvoice"
            << "N-1"
            << "01" << toInvoice
            << "INSERT INTO LIN_INV_PRS (ID_INV_PRS, LN_INV_PRS, ID_DLN_PRS, LN_DLN_PRS, APPLY_SURCHARGE) "
               "VALUES ('F-9', 1, 'N-1', 1, 'N')"
            << ""
            << "Ya existen líneas de este ALBARÁN en alguna FACTURA ¿Continuar?"
            << "TInvoicesPrsController"
            << "SELECT CD_SERIES || '/' || NM_INV_PRS || ' ' || ID_DLN_PRS || ' ' || COALESCE(ID_ORD_PRS, "
               "'-') || ' ' || CD_DOC_STATE FROM INVOICES_PRS"
            << "SELECT LN_INV_PRS || ':' || ID_DLN_PRS || '/' || LN_DLN_PRS || ' ' || ID_ORD_PRS || '/' || "
               "LN_ORD_PRS || ' ' || ID_BDG_PRS || '/' || LN_BDG_PRS || ' ' || DESCRIPTION FROM LIN_INV_PRS "
               "ORDER BY LN_INV_PRS";
    }
    void eachMenuPathChecksConvertsAndMovesTheSource() {
        QFETCH(QString, screen);
        QFETCH(QString, item);
        QFETCH(QString, source);
        QFETCH(QString, slot);
        QFETCH(QString, notReady);
        QFETCH(QString, earlier);
        QFETCH(QString, refusal);
        QFETCH(QString, question);
        QFETCH(QString, target);
        QFETCH(QString, header);
        QFETCH(QString, lines);
        const bool order = source == QLatin1String("O-1");
        if (!order) StoreNote();
        const QString type = order ? QStringLiteral("ORD_PRS") : QStringLiteral("DLN_PRS");
        FDB->Exec(
            QStringLiteral("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_%1 = 'READY', CD_STATE_CONVERTED_%1 = "
                           "'CONVERTED' WHERE CD_DOC_TYPE = :t")
                .arg(slot),
            {{"t", type}});
        TTestMessages messages;
        auto& documents = Open(screen);
        TDocumentView* view = documents.DocumentView();
        view->ShowEditPage();
        QCOMPARE(documents.ShownId(), source);
        QAction* convert = MenuItem(view->PopupMenuConvert, qPrintable(item));
        QVERIFY(convert && convert->isEnabled());
        const auto made = [this] {
            return FDB->Count("SELECT COUNT(*) FROM LIN_INV_PRS") +
                   FDB->Count("SELECT COUNT(*) FROM LIN_DLN_PRS");
        };
        const qint64 before = made();

        // In course, not ready.
        convert->trigger();
        QCOMPARE(messages->Asked().back().Text, notReady);
        QCOMPARE(made(), before);

        // Lines of the source in a document that refuses it, or asks first.
        FDB->Exec(earlier);
        const qint64 held = made();
        messages->Answer(TModalResult::mrNo);
        const size_t asked = messages->Asked().size();
        convert->trigger();
        if (refusal.isEmpty()) {
            QCOMPARE(messages->Asked().size(), asked + 1);
            QCOMPARE(messages->Asked().back().Text, question);
        } else {
            QCOMPARE(view->StatusText(), refusal);
            QCOMPARE(messages->Asked().size(), asked);
        }
        QCOMPARE(made(), held);
        FDB->Exec("DELETE FROM LIN_INV_PRS WHERE ID_INV_PRS = 'F-9'");
        FDB->Exec("DELETE FROM LIN_DLN_PRS WHERE ID_DLN_PRS = 'N-9'");

        // Ready through the next-state menu, then converted.
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        view->PopupMenuNextState->hide();
        MenuItem(view->PopupMenuNextState, "MenuItemSetStateREADY")->trigger();
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Ready"));
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        const auto handler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        convert->trigger();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        QCOMPARE(FDB->Column(header).join(u'|'),
                 QStringLiteral("%1/1 %2 - IN_COURSE")
                     .arg(target == QLatin1String("TDeliveryNPrsController") ? "PD" : "PF", source));
        const QString expectedLines =
            order ? QStringLiteral("1:O-1/1 Q-1/3 Oak board|2:O-1/2 Q-1/4 Pine board")
                  : QStringLiteral("1:N-1/1 O-1/1 Q-1/3 Oak board|2:N-1/2 O-1/2 Q-1/4 Pine board");
        QCOMPARE(FDB->Column(lines).join(u'|'), expectedLines);
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT CD_DOC_STATE FROM %1 WHERE %2 = :s")
                            .arg(order ? "ORDERS_PRS" : "DELIVERYN_PRS", order ? "ID_ORD_PRS" : "ID_DLN_PRS"),
                        {{"s", source}}),
            QStringList{"CONVERTED"});
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT CD_DOC_STATE FROM %1_STATES ORDER BY DTT_CHANGE").arg(type)),
            (QStringList{"IN_COURSE", "READY"}));
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Converted"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 2);

        // The window of created documents opens the new one on its screen.
        QCOMPARE(TargetWindowDocuments(*FManager), 1);
        TShowTargetDocumentController* window = TargetWindow();
        QTreeWidget* tree = window->TargetView()->TreeViewShow;
        QTest::mouseClick(
            tree->itemWidget(tree->topLevelItem(0), 0)->findChild<QPushButton*>("BtnShowDocument"),
            Qt::LeftButton);
        auto* opened = FindScreen(target);
        QVERIFY(opened);
        QCOMPARE(opened->ShownId(),
                 FDB->Column(QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> 'N-1'")
                                 .arg(opened->Kind().IdColumn(), opened->Kind().HeaderTable()))
                     .value(0));
        QVERIFY(!opened->DocumentView()->IsSearchPageShown());
        QCOMPARE(opened->Displayed()->LineCount(), 2);
    }

    // Order -> delivery note -> invoice through the menus, the invoice's totals those of
    // the order. A second note of the converted order is asked for and refused by its state,
    // an invoice refused since a note holds its lines; once invoiced, a note is refused too.
    void theChainEndsInAnInvoiceOfTheOrdersTotals() {
        FDB->Exec("UPDATE ORDERS_PRS SET CD_DOC_STATE = 'READY'");
        TTestMessages messages;
        auto& orders = Open("TOrdersPrsController");
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QAction* toNote = MenuItem(view->PopupMenuConvert, "MenuItemConvertToDeliveryN");
        QAction* toInvoice = MenuItem(view->PopupMenuConvert, "MenuItemConvertToInvoice");
        toNote->trigger();
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM ORDERS_PRS"), QStringList{"CONVERTED"});
        QCOMPARE(TargetWindowDocuments(*FManager), 1);

        messages->Answer(TModalResult::mrYes);
        toNote->trigger();
        QCOMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("Ya existen líneas de este PEDIDO en algún ALBARÁN ¿Continuar?"));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Para generar la ALBARÁN el estado debe ser Ready."));
        toInvoice->trigger();
        QCOMPARE(
            view->StatusText(),
            QStringLiteral("Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar."));

        const QString noteId = FDB->Column("SELECT ID_DLN_PRS FROM DELIVERYN_PRS").value(0);
        FDB->Exec("UPDATE DELIVERYN_PRS SET CD_DOC_STATE = 'READY'");
        auto& notes = OpenAlso("TDeliveryNPrsController");
        notes.Locate(QStringLiteral("ID_DLN_PRS"), QVariantList{noteId}, TLocateOptions());
        QCOMPARE(notes.ShownId(), noteId);
        MenuItem(notes.DocumentView()->PopupMenuConvert, "MenuItemConvertToInvoice")->trigger();
        QCOMPARE(FDB->Column("SELECT CD_DOC_STATE FROM DELIVERYN_PRS"), QStringList{"CONVERTED"});
        QCOMPARE(TargetWindowDocuments(*FManager), 2);
        QCOMPARE(FDB->Column("SELECT IMP_NET || ' ' || IMP_TOTAL FROM INVOICES_PRS"),
                 FDB->Column("SELECT IMP_NET || ' ' || IMP_TOTAL FROM ORDERS_PRS"));
        QCOMPARE(FDB->Column("SELECT IMP_TOTAL FROM INVOICES_PRS"), QStringList{"30.250"});

        toNote->trigger();
        QCOMPARE(
            view->StatusText(),
            QStringLiteral("Ya existen líneas de este PEDIDO en alguna FACTURA. No es posible continuar."));
        QCOMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_PRS") +
                     FDB->Count("SELECT COUNT(*) FROM INVOICES_PRS"),
                 2);
        QCOMPARE(TargetWindowDocuments(*FManager), 2);
    }

    // The invoice screen converts nothing; each of the three prints the shown document with
    // its shipped layout in the user's language.
    void theShippedLayoutsPrintFromTheThreeScreens_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("texts");
        const int en = int(TLanguageLocation::en_GB), es = int(TLanguageLocation::es_ES);
        QTest::newRow("order, English")
            << "TOrdersPrsController" << en << "PurchaseOrder.fr3"
            << QStringList{"PURCHASE ORDER", "Supplier code", "Oak board", "TOTAL"};
        QTest::newRow("order, Spanish")
            << "TOrdersPrsController" << es << "PedidoCompra.fr3"
            << QStringList{"PEDIDO DE COMPRA", "Código de proveedor", "Oak board"};
        QTest::newRow("note, English")
            << "TDeliveryNPrsController" << en << "PurchaseDeliveryNote.fr3"
            << QStringList{"PURCHASE DELIVERY NOTE", "Supplier code", "Pine board"};
        QTest::newRow("note, Spanish")
            << "TDeliveryNPrsController" << es << "AlbaranCompra.fr3"
            << QStringList{"ALBARÁN DE COMPRA", "Código de proveedor", "Pine board"};
        QTest::newRow("invoice, English") << "TInvoicesPrsController" << en << "PurchaseInvoice.fr3"
                                          << QStringList{"PURCHASE INVOICE", "Supplier code", "Oak board"};
        QTest::newRow("invoice, Spanish")
            << "TInvoicesPrsController" << es << "FacturaCompra.fr3"
            << QStringList{"FACTURA DE COMPRA", "Código de proveedor", "Oak board"};
    }
    void theShippedLayoutsPrintFromTheThreeScreens() {
        QFETCH(QString, screen);
        QFETCH(int, language);
        QFETCH(QString, report);
        QFETCH(QStringList, texts);
        TTestXPlatform desktop;
        if (screen == QLatin1String("TDeliveryNPrsController")) StoreNote();
        if (screen == QLatin1String("TInvoicesPrsController"))
            StoreSource<TInvPrsModel, TInvoicePrsOrm>(*FSetup, InvPrsKind(), QStringLiteral("F-1"),
                                                      QStringLiteral("PF"));
        const auto shipped = static_cast<TLanguageLocation>(language);
        StoreShippedLayouts(*FDB, shipped, QStringLiteral("ADMIN"));
        auto& documents = Open(screen, shipped);
        QVERIFY(documents.DocumentView()->BtnConvert->isHidden() ==
                (screen == QLatin1String("TInvoicesPrsController")));
        UseUserPrintSettings(*FSetup, documents.Kind().Code(), QStringLiteral("N"), report, 1);
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        const auto handler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        QTest::mouseClick(documents.DocumentView()->BtnPrint, Qt::LeftButton);
        QVERIFY2(failures.isEmpty(),
                 qPrintable(failures.join(u'\n') + documents.DocumentView()->StatusText()));
        QCOMPARE(desktop->Opened.size(), 1);
        const QString text = ReportTest::PdfText(desktop->Opened.back());
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in\n") + text));
    }

private:
    // Note N-1 of order O-1, in course.
    void StoreNote() {
        StoreSource<TDlnPrsModel, TDeliveryNPrsOrm>(*FSetup, DlnPrsKind(), QStringLiteral("N-1"),
                                                    QStringLiteral("PD"));
    }
    // The screen of that class for ADMIN under a manager of its own.
    TCustomDocumentsController& Open(const QString& AClass,
                                     TLanguageLocation ALanguage = TLanguageLocation::en_GB) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), ALanguage);
        FManager = std::make_unique<TControllersManager>();
        return OpenAlso(AClass);
    }
    TCustomDocumentsController& OpenAlso(const QString& AClass) {
        return static_cast<TCustomDocumentsController&>(OpenScreen(*FManager, *FSetup, AClass));
    }
    TShowTargetDocumentController* TargetWindow() const {
        for (int i = 0; i < FManager->Count(); ++i)
            if (auto* window = dynamic_cast<TShowTargetDocumentController*>(&FManager->Controllers(i)))
                return window;
        return nullptr;
    }
    TCustomDocumentsController* FindScreen(const QString& AClass) const {
        for (int i = 0; i < FManager->Count(); ++i)
            if (FManager->Controllers(i).metaObject()->className() == AClass)
                return dynamic_cast<TCustomDocumentsController*>(&FManager->Controllers(i));
        return nullptr;
    }
};

QTEST_MAIN(PurchaseChainScreenTest)
#include "PurchaseChainScreenTest.moc"
