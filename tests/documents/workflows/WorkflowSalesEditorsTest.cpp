// The workflow editors of sales orders, delivery notes and invoices on a copy of the documents
// template: their conversion blocks, the slots they write and those they keep, Delete
// and Cancel, and the built texts in both languages.
#include "ControllerWorkflowBdgSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "StateDrops.h"
#include "ViewWorkflowBdgSls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class WorkflowSalesEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        // Slots the screens do not show hold states of their own, kept as they are.
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_03, "
                  "CD_STATE_CONVERTED_05) VALUES ('ORD_SLS', 'Sales orders', 'IN_COURSE', 'ACCEPTED', "
                  "'ANNULLED')");
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                  "CD_STATE_CONVERTED_01, CD_STATE_READY_FOR_02) VALUES ('DLN_SLS', 'Delivery notes', "
                  "'IN_COURSE', 'READY', 'CONVERTED', 'ACCEPTED')");
        for (const char* kind : {"ORD_SLS", "DLN_SLS"})
            for (const auto& [state, step] :
                 QList<QPair<const char*, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"CONVERTED", 3}})
                FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:k, :s, :n)",
                          {{"k", QLatin1String(kind)}, {"s", QLatin1String(state)}, {"n", step}});
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::keyClick(FView, Qt::Key_Escape);
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
    }

    void theOrderEditorWritesItsTwoSlotsAndKeepsTheOthers() {
        Open("TWorkflowOrdSlsController");
        QCOMPARE(FView->objectName(), QStringLiteral("WorkflowOrdSlsView"));
        QCOMPARE(FView->PairControls.size(), size_t(2));
        QVERIFY(FView->findChild<QGroupBox*>(QStringLiteral("GroupBoxGenerateDeliveryNotes")));
        QVERIFY(FView->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_STATE_CONVERTED_02")));
        QVERIFY(!FView->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_STATE_READY_FOR_03")));
        // Only the workflow's steps are offered.
        QCOMPARE(Pair(1).ReadyFor->count(), 3);
        QCOMPARE(Pair(1).ReadyFor->findData(QStringLiteral("ANNULLED")), -1);

        QTest::keyClick(FView, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        Choose(Pair(1).ReadyFor, "READY");
        Choose(Pair(1).Converted, "CONVERTED");
        Choose(Pair(2).ReadyFor, "IN_COURSE");
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredStates("ORD_SLS"),
                 QStringLiteral("IN_COURSE|READY|CONVERTED|IN_COURSE|-|ACCEPTED|ANNULLED"));

        // Cancel forgets the description and the states, not a step dropped meanwhile.
        QTest::keyClick(FView, Qt::Key_F3);
        FView->EditDS_DOC_TYPE->setText(QStringLiteral("Changed"));
        DropState(FView->ListBoxWorkflow, QStringLiteral("ACCEPTED"));
        QTest::keyClick(Pair(2).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(2).ReadyFor->currentIndex(), -1);
        QTest::keyClick(FView, Qt::Key_Escape);
        QCOMPARE(FView->EditDS_DOC_TYPE->text(), QStringLiteral("Sales orders"));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'ORD_SLS'"), 4);
        QCOMPARE(StoredStates("ORD_SLS"),
                 QStringLiteral("IN_COURSE|READY|CONVERTED|IN_COURSE|-|ACCEPTED|ANNULLED"));

        // An emptied initial state is refused.
        QTest::keyClick(FView, Qt::Key_F3);
        QTest::keyClick(FView->ComboBoxCD_INITIAL_STATE, Qt::Key_Delete);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->StatusText(), QStringLiteral("Mandatory field."));
    }

    void theNoteEditorDeletesOnlyItsReadyStateAndNeverSlotTwo() {
        Open("TWorkflowDlnSlsController");
        QCOMPARE(FView->PairControls.size(), size_t(1));
        QVERIFY(!FView->findChild<QGroupBox*>(QStringLiteral("GroupBoxGenerateDeliveryNotes")));
        QCOMPARE(Pair(1).ReadyFor->currentData().toString(), QStringLiteral("READY"));
        // Delete does nothing while browsing.
        QTest::keyClick(Pair(1).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(1).ReadyFor->currentData().toString(), QStringLiteral("READY"));
        QTest::keyClick(FView, Qt::Key_F3);
        QTest::keyClick(Pair(1).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(1).ReadyFor->currentIndex(), -1);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredStates("DLN_SLS"), QStringLiteral("IN_COURSE|-|CONVERTED|ACCEPTED|-|-|-"));
    }

    void textsAreBuiltForEachKindInBothLanguages() {
        Open("TWorkflowOrdSlsController");
        QCOMPARE(FView->windowTitle(), QStringLiteral("Orders Sales"));
        QCOMPARE(FView->TextInitialState->text(),
                 QStringLiteral("State that takes a ORDER at the time of creation"));
        QCOMPARE(Pair(1).Title->text(), QStringLiteral("Delivery Notes Generation"));
        QCOMPARE(Pair(1).ReadyText->text(),
                 QStringLiteral("State in which a ORDER must be to allow the generation of DELIVERY NOTES"));
        QCOMPARE(Pair(2).ConvertedText->text(),
                 QStringLiteral("State that ORDER takes after its INVOICE is generated"));
        QCOMPARE(Pair(2).ReadyGroup->title(), QStringLiteral("To allow generation of..."));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Pedidos de Venta"));
        QCOMPARE(Pair(2).Title->text(), QStringLiteral("Generación de Facturas"));
        QCOMPARE(Pair(1).ConvertedText->text(),
                 QStringLiteral("Estado que toma el PEDIDO tras ser generado su ALBARÁN"));

        Open("TWorkflowDlnSlsController");
        QCOMPARE(FView->windowTitle(), QStringLiteral("Albaranes de Venta"));
        QCOMPARE(FView->TextInitialState->text(),
                 QStringLiteral("Estado que toma un ALBARÁN en el momento de ser creado"));
        QCOMPARE(
            Pair(1).ReadyText->text(),
            QStringLiteral("Estado en que debe estar un ALBARÁN para permitir la generación de FACTURAS"));
        QCOMPARE(Pair(1).ConvertedGroup->title(), QStringLiteral("Después de generar..."));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Delivery Notes Sales"));
        QCOMPARE(Pair(1).ConvertedText->text(),
                 QStringLiteral("State that DELIVERY NOTE takes after its INVOICE is generated"));
    }

    // Receivables, settlement and journal entry; Delete clears the first two pairs only.
    void theInvoiceEditorHasThreePairsAndKeepsTheJournalPairFromDelete() {
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                  "CD_STATE_CONVERTED_01, CD_STATE_READY_FOR_03, CD_STATE_CONVERTED_05) VALUES ('INV_SLS', "
                  "'Sales invoices', 'IN_COURSE', 'READY', 'CONVERTED', 'READY', 'ANNULLED')");
        for (const auto& [state, step] :
             QList<QPair<const char*, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"CONVERTED", 3}})
            FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('INV_SLS', :s, :n)",
                      {{"s", QLatin1String(state)}, {"n", step}});
        Open("TWorkflowInvSlsController");
        QCOMPARE(FView->objectName(), QStringLiteral("WorkflowInvSlsView"));
        QCOMPARE(FView->PairControls.size(), size_t(3));
        QVERIFY(FView->findChild<QGroupBox*>(QStringLiteral("GroupBoxGenerateAccounting")));
        QCOMPARE(FView->windowTitle(), QStringLiteral("Invoices Sales"));
        QCOMPARE(FView->TextInitialState->text(),
                 QStringLiteral("State that takes a INVOICE at the time of creation"));
        QCOMPARE(Pair(1).Title->text(), QStringLiteral("Collection Generation"));
        QCOMPARE(
            Pair(1).ReadyText->text(),
            QStringLiteral("State in which a INVOICE must be to allow the generation of EVENTS COLLECTION"));
        QCOMPARE(Pair(1).ConvertedText->text(),
                 QStringLiteral("State that INVOICE takes after its EVENT COLLECTION is generated"));
        QCOMPARE(Pair(2).Title->text(), QStringLiteral("Settle Generation"));
        QCOMPARE(Pair(3).Title->text(), QStringLiteral("Accounting Generation"));
        QCOMPARE(Pair(3).ReadyText->text(),
                 QStringLiteral("State in which a INVOICE must be to allow the generation of ACCOUNTING"));

        QTest::keyClick(FView, Qt::Key_F3);
        QTest::keyClick(Pair(3).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(3).ReadyFor->currentData().toString(), QStringLiteral("READY"));
        QTest::keyClick(Pair(1).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(1).ReadyFor->currentIndex(), -1);
        Choose(Pair(2).Converted, "CONVERTED");
        Choose(Pair(3).ReadyFor, "CONVERTED");
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredStates("INV_SLS"),
                 QStringLiteral("IN_COURSE|-|CONVERTED|-|CONVERTED|CONVERTED|ANNULLED"));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Facturas de Venta"));
        QCOMPARE(Pair(3).Title->text(), QStringLiteral("Contabilización"));
        QCOMPARE(Pair(1).ReadyText->text(),
                 QStringLiteral(
                     "Estado en que debe estar un FACTURA para permitir la generación de EVENTOSS DE COBRO"));
        QCOMPARE(Pair(2).ConvertedText->text(),
                 QStringLiteral("Estado que toma el FACTURA tras ser generado su LIQUIDACIÓN"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

private:
    void Open(const char* AClass) {
        const int index =
            FManager->Instantiate(TControllerClass::Named(QLatin1String(AClass)), *FSetup, false);
        FView = static_cast<TWorkflowPairsController&>(FManager->Controllers(index)).PairsView();
    }
    const TWorkflowPairsView::TPairControls& Pair(int APair) const {
        return FView->PairControls[size_t(APair - 1)];
    }
    static void Choose(QComboBox* ACombo, const char* AState) {
        ACombo->setCurrentIndex(ACombo->findData(QLatin1String(AState)));
    }
    // Initial, ready 01, converted 01, ready 02, converted 02, ready 03, converted 05.
    QString StoredStates(const char* AKind) {
        return FDb
            ->Column(
                QStringLiteral(
                    "SELECT INITIAL_STATE || '|' || COALESCE(CD_STATE_READY_FOR_01, '-') || '|' || "
                    "COALESCE(CD_STATE_CONVERTED_01, '-') || '|' || COALESCE(CD_STATE_READY_FOR_02, '-') || "
                    "'|' || COALESCE(CD_STATE_CONVERTED_02, '-') || '|' || COALESCE(CD_STATE_READY_FOR_03, "
                    "'-') || '|' || COALESCE(CD_STATE_CONVERTED_05, '-') FROM DOC_TYPES WHERE CD_DOC_TYPE = "
                    "'%1'")
                    .arg(QLatin1String(AKind)))
            .value(0);
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QPointer<TWorkflowPairsView> FView;
};

QTEST_MAIN(WorkflowSalesEditorsTest)
#include "WorkflowSalesEditorsTest.moc"
