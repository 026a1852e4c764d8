// The purchase quotes' series screen and workflow editor on a copy of the documents
// template: only the quote series listed, the tax regime with its NULL, a series in use,
// the purchase target series by drop, picker mode; the three conversion pairs saved and
// read by the delivery-note conversion, and Accept without an initial state.
#include "ControllerSeriesBdgPrs.h"
#include "ControllerSeriesPrs.h"
#include "ControllerWorkflowsPrs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsPrsConversions.h"
#include "PurchasesControllers.h"
#include "RecordDrops.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QString Code(const TSeriesEditorController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_SERIES")).AsString() : QString();
}

} // namespace

class BudgetsPrsSeriesWorkflowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterPurchasesControllers();
    }

    // Beside the template's sales series: quote series PA (no tax regime) and PB, and one
    // series of each purchase target.
    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, CD_SERIES_ORDERS) "
                  "VALUES ('PA', 'BDG_PRS', 'Purchases A', 'N', 'Y', NULL)");
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, VAT_REGIME) "
                  "VALUES ('PB', 'BDG_PRS', 'Purchases B', 'N', 'Y', 'N')");
        for (const auto& [code, kind] :
             QList<QPair<const char*, const char*>>{{"OP", "ORD_PRS"}, {"DP", "DLN_PRS"}, {"IP", "INV_PRS"}})
            FDb->Exec(
                "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES (:c, :k, "
                ":c, 'N', 'Y')",
                {{"c", QLatin1String(code)}, {"k", QLatin1String(kind)}});
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
    }

    void listsOnlyPurchaseQuoteSeriesWithTheirRegimeAndTargets() {
        FDb->Exec(
            "UPDATE SERIES SET CD_SERIES_ORDERS = 'OP', CD_SERIES_INVOICES = 'IP' WHERE CD_SERIES = 'PA'");
        TSeriesBdgPrsController& screen = OpenSeries();
        // The card shows the three target codes.
        TMasterRowWidget& row = screen.RowWidget(0);
        for (const auto& [label, code] :
             QList<QPair<const char*, const char*>>{{"textCD_SERIES_ORDERS", "OP"},
                                                    {"textCD_SERIES_INVOICES", "IP"},
                                                    {"textCD_SERIES_DELIVERYN", ""}})
            QCOMPARE(row.findChild<QLabel*>(QLatin1String(label))->text(), QLatin1String(code));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("LabelRelOrders"))->text(),
                 QStringLiteral("Rel. Orders"));
        TSeriesBdgPrsView* view = screen.BdgPrsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Budgets Purchases"));
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(Code(screen), QStringLiteral("PA"));
        // No regime stored: "Not Informed".
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNULL->isChecked());
        QCOMPARE(view->LabelRelOrders->text(), QStringLiteral("Rel. Orders"));
        QCOMPARE(view->LabelRelInvoices->text(), QStringLiteral("Rel. Invoices"));
        // Each target lists the series of its own kind.
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->count(), 1);
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->itemData(0).toString(), QStringLiteral("OP"));
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->itemData(0).toString(), QStringLiteral("IP"));
        // The purchase series screens are registered: their pickers are on while editing.
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(view->ComboBoxCD_SERIES_ORDERS->isEnabled());
        for (QToolButton* picker :
             {view->BtnListSeriesOrdPrs, view->BtnListSeriesDlnPrs, view->BtnListSeriesInvPrs})
            QVERIFY(picker->isEnabled());
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
        view->EditSearch->setText(QStringLiteral("BDG_SLS"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 0);
    }

    // A dropped target series must number the target's kind; "Not Informed" stores NULL;
    // a change of the code's letter case alone is saved.
    void theTargetsTheRegimeAndTheLetterCase() {
        TSeriesBdgPrsController& screen = OpenSeries();
        TSeriesBdgPrsView* view = screen.BdgPrsView();
        QVERIFY(screen.LocateCode(QStringLiteral("PB")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("F1")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series F1 numbers the documents INV_SLS, not INV_PRS."));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"), QStringLiteral("IP")));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_ORDERS, QStringLiteral("TSeriesOrm"), QStringLiteral("OP")));
        // Delete clears a target.
        view->ComboBoxCD_SERIES_ORDERS->setFocus();
        QTest::keyClick(view->ComboBoxCD_SERIES_ORDERS, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->currentIndex(), -1);
        QTest::mouseClick(view->GroupBoxVAT_REGIME->RadioBtnNULL, Qt::LeftButton, {}, QPoint(6, 10));
        view->EditCD_SERIES->setText(QStringLiteral("pb"));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT CD_SERIES || '|' || COALESCE(VAT_REGIME, '-') || '|' || "
                        "COALESCE(CD_SERIES_ORDERS, '-') || '|' || COALESCE(CD_SERIES_INVOICES, '-') FROM "
                        "SERIES WHERE UPPER(CD_SERIES) = 'PB'"),
            QStringList{"pb|-|-|IP"});
    }

    // Named by a quote: not deletable, the message naming the quotes' table.
    void aSeriesInUseByAQuoteStays() {
        FDb->Exec(
            "INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, "
            "CD_SUPPLIER, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) VALUES ('Q1', "
            "'PA', 1, '2026-03-02', 'IN_COURSE', 'P1', 'N', 'N', 'N', 'N', 'N')");
        TSeriesBdgPrsController& screen = OpenSeries();
        TSeriesBdgPrsView* view = screen.BdgPrsView();
        QVERIFY(screen.LocateCode(QStringLiteral("PA")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code PA exists in the table BUDGETS_PRS. Not deletable."));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'PA'"), 1);
    }

    // As a picker on CD_SERIES: the series preselected, handed over on OK, the window kept.
    void asAPickerItHandsTheSeriesOverAndStaysOpen() {
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_SERIES")).AsString();
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesBdgPrsController")), hook,
            QStringLiteral("CD_SERIES"), QVariantList{QStringLiteral("PB")}, TLocateOptions(), *FSetup, true);
        auto& screen = static_cast<TSeriesBdgPrsController&>(FManager->Controllers(index));
        QCOMPARE(Code(screen), QStringLiteral("PB"));
        TSeriesBdgPrsView* view = screen.BdgPrsView();
        QVERIFY(view->BtnConfirm->isVisibleTo(view));
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(chosen, QStringList{"PB"});
        QVERIFY(view->isVisible());
        QCOMPARE(FManager->Count(), 1);
        view->close();
    }

    // Each downstream kind's series screen lists its own series and offers only the targets
    // made from its documents: orders the delivery notes and invoices, delivery notes the
    // invoices, invoices none.
    void theOrderDeliveryNoteAndInvoiceSeriesScreensTakeTheirDownstreamTargets() {
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES ('IQ', "
                  "'INV_PRS', 'Second', 'N', 'Y')");
        auto& orders = Open<TSeriesOrdPrsController>("TSeriesOrdPrsController");
        auto* ordersView = orders.KindView();
        QCOMPARE(ordersView->windowTitle(), QStringLiteral("Orders Purchases"));
        QCOMPARE(orders.ListCount(), 1);
        QCOMPARE(Code(orders), QStringLiteral("OP"));
        QVERIFY(ordersView->ComboBoxCD_SERIES_DELIVERYN && ordersView->ComboBoxCD_SERIES_INVOICES);
        ordersView->ShowEditPage();
        QTest::keyClick(ordersView->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(!DropRecord(ordersView->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("IP")));
        QVERIFY(DropRecord(ordersView->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                           QStringLiteral("DP")));
        QVERIFY(DropRecord(ordersView->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"),
                           QStringLiteral("IQ")));
        QTest::mouseClick(ordersView->GroupBoxVAT_REGIME->RadioBtnNULL, Qt::LeftButton, {}, QPoint(6, 10));
        QTest::keyClick(ordersView->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(ordersView->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column("SELECT COALESCE(VAT_REGIME, '-') || '|' || CD_SERIES_DELIVERYN || '|' || "
                             "CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = 'OP'"),
                 QStringList{"-|DP|IQ"});

        auto& notes = Open<TSeriesDlnPrsController>("TSeriesDlnPrsController");
        QCOMPARE(notes.ListCount(), 1);
        QVERIFY(!notes.KindView()->ComboBoxCD_SERIES_DELIVERYN);
        QVERIFY(notes.KindView()->ComboBoxCD_SERIES_INVOICES);
        auto& invoices = Open<TSeriesInvPrsController>("TSeriesInvPrsController");
        QCOMPARE(invoices.ListCount(), 2);
        QVERIFY(!invoices.KindView()->ComboBoxCD_SERIES_DELIVERYN);
        QVERIFY(!invoices.KindView()->ComboBoxCD_SERIES_INVOICES);
        // An invoice series named by an order series stays.
        QVERIFY(invoices.LocateCode(QStringLiteral("IQ")));
        invoices.KindView()->ShowEditPage();
        QTest::keyClick(invoices.KindView()->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'IQ'"), 1);
    }

    // The quote series' invoice picker opens the invoice series screen on the current code;
    // the series chosen there fills the target and the picker window stays open.
    void theQuoteSeriesInvoicePickerIsThePurchaseInvoiceSeriesScreen() {
        FDb->Exec("UPDATE SERIES SET CD_SERIES_INVOICES = 'IP' WHERE CD_SERIES = 'PB'");
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES ('IQ', "
                  "'INV_PRS', 'Second', 'N', 'Y')");
        TSeriesBdgPrsController& screen = OpenSeries();
        TSeriesBdgPrsView* view = screen.BdgPrsView();
        QVERIFY(screen.LocateCode(QStringLiteral("PB")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QTest::mouseClick(view->BtnListSeriesInvPrs, Qt::LeftButton);
        TSeriesInvPrsController* picker = nullptr;
        for (int i = 0; i < FManager->Count(); ++i)
            if (auto* found = qobject_cast<TSeriesInvPrsController*>(&FManager->Controllers(i)))
                picker = found;
        QVERIFY(picker);
        QCOMPARE(Code(*picker), QStringLiteral("IP"));
        QVERIFY(picker->LocateCode(QStringLiteral("IQ")));
        QTest::mouseClick(picker->KindView()->BtnConfirm, Qt::LeftButton);
        QVERIFY(picker->KindView()->isVisible());
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("IQ"));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = 'PB'"),
                 QStringList{"IQ"});
        picker->KindView()->close();
    }

    // The pairs saved are those the delivery-note conversion checks and writes; slots it
    // does not show are kept.
    void thePairsAreSavedAndReadByTheConversions() {
        PrepareWorkflow();
        TWorkflowBdgPrsView* view = OpenWorkflow();
        QCOMPARE(view->windowTitle(), QStringLiteral("Budgets Purchases"));
        QCOMPARE(view->objectName(), QStringLiteral("WorkflowBdgPrsView"));
        QCOMPARE(view->PairControls.size(), size_t{3});
        QCOMPARE(Pair(view, 1).Title->text(), QStringLiteral("Orders Generation"));
        QCOMPARE(Pair(view, 2).ReadyText->text(),
                 QStringLiteral("State in which a BUDGET must be to allow the generation of DELIVERY NOTES"));
        QCOMPARE(Pair(view, 3).ConvertedText->text(),
                 QStringLiteral("State that BUDGET takes after its INVOICE is generated"));
        QCOMPARE(view->TextInitialState->text(),
                 QStringLiteral("State that takes a BUDGET at the time of creation"));
        QCOMPARE(Pair(view, 3).ReadyFor->currentData().toString(), QStringLiteral("READY"));

        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        Choose(Pair(view, 2).ReadyFor, QStringLiteral("READY"));
        Choose(Pair(view, 2).Converted, QStringLiteral("ACCEPTED"));
        QTest::keyClick(Pair(view, 3).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(view, 3).ReadyFor->currentIndex(), -1);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT COALESCE(CD_STATE_READY_FOR_02, '-') || '|' || "
                        "COALESCE(CD_STATE_CONVERTED_02, '-') || '|' || COALESCE(CD_STATE_READY_FOR_03, '-') "
                        "|| '|' || COALESCE(CD_STATE_READY_FOR_04, '-') FROM DOC_TYPES WHERE CD_DOC_TYPE = "
                        "'BDG_PRS'"),
            QStringList{"READY|ACCEPTED|-|ANNULLED"});

        TWorkflowsController service(*FSetup);
        QCOMPARE(service.GetCD_STATE_BDG_PRS_READY_FOR_DELIVERYN(), QStringLiteral("READY"));
        QCOMPARE(service.GetCD_STATE_BDG_PRS_CONVERTED_DELIVERYN(), QStringLiteral("ACCEPTED"));
        QCOMPARE(service.GetCD_STATE_BDG_PRS_READY_FOR_INVOICE(), QStringLiteral("NULL"));
        service.SetDocumentType(QStringLiteral("BDG_PRS"));
        const TDisplayFormats formats;
        TBudgetsPrsModel quotes(*FSetup->DBController(), formats, false);
        const TKindDocumentConversion deliveryNote(quotes, service,
                                                   BudgetPrsConversionKind(TBudgetPrsTarget::btDeliveryNote));
        QCOMPARE(deliveryNote.NotReadyMessage(QStringLiteral("IN_COURSE")),
                 QStringLiteral("Para generar la ALBARÁN el estado debe ser Ready."));
        QVERIFY(deliveryNote.NotReadyMessage(QStringLiteral("READY")).isEmpty());
        const TKindDocumentConversion invoice(quotes, service,
                                              BudgetPrsConversionKind(TBudgetPrsTarget::btInvoice));
        QVERIFY(invoice.NotReadyMessage(QStringLiteral("IN_COURSE")).isEmpty());
    }

    void acceptWithoutInitialStateWritesNoRow() {
        PrepareWorkflow();
        TWorkflowBdgPrsView* view = OpenWorkflow();
        QTest::keyClick(view, Qt::Key_F3);
        view->EditDS_DOC_TYPE->setText(QStringLiteral("Changed"));
        QTest::keyClick(view->ComboBoxCD_INITIAL_STATE, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_INITIAL_STATE->currentIndex(), -1);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(FDb->Column("SELECT DS_DOC_TYPE || '|' || INITIAL_STATE FROM DOC_TYPES WHERE CD_DOC_TYPE = "
                             "'BDG_PRS'"),
                 QStringList{"Purchase quotes|IN_COURSE"});
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
    }

private:
    template <class TScreen> TScreen& Open(const char* AClass) {
        const int index =
            FManager->Instantiate(TControllerClass::Named(QLatin1String(AClass)), *FSetup, true);
        return static_cast<TScreen&>(FManager->Controllers(index));
    }

    TSeriesBdgPrsController& OpenSeries() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesBdgPrsController")), *FSetup, true);
        return static_cast<TSeriesBdgPrsController&>(FManager->Controllers(index));
    }

    // The purchase quote's type with the states of its workflow; slot 03 ready in READY,
    // slot 04 (not shown) annulled.
    void PrepareWorkflow() {
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_03, "
                  "CD_STATE_READY_FOR_04) VALUES ('BDG_PRS', 'Purchase quotes', 'IN_COURSE', 'READY', "
                  "'ANNULLED')");
        int step = 0;
        for (const char* state : {"IN_COURSE", "READY", "ACCEPTED"})
            FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('BDG_PRS', :s, :n)",
                      {{"s", QLatin1String(state)}, {"n", ++step}});
    }

    TWorkflowBdgPrsView* OpenWorkflow() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TWorkflowBdgPrsController")), *FSetup, false);
        FWorkflowView = static_cast<TWorkflowBdgPrsController&>(FManager->Controllers(index)).BdgPrsView();
        return FWorkflowView;
    }
    static const TWorkflowPairsView::TPairControls& Pair(const TWorkflowBdgPrsView* AView, int APair) {
        return AView->PairControls[static_cast<size_t>(APair - 1)];
    }
    static void Choose(QComboBox* ACombo, const QString& AState) {
        ACombo->setCurrentIndex(ACombo->findData(AState));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TWorkflowBdgPrsView* FWorkflowView = nullptr;
};

QTEST_MAIN(BudgetsPrsSeriesWorkflowTest)
#include "BudgetsPrsSeriesWorkflowTest.moc"
