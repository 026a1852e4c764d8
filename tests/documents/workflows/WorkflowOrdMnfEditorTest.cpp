// The workflow editor of manufacturing orders on a copy of the documents template: its
// state groups shown and captioned in both languages, Delete clearing one combo while
// modifying (not the one of batch readiness), the states read by the workflow service,
// and Cancel keeping the steps written by drops.
#include "ControllerWorkflowOrdMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "StateDrops.h"
#include "ViewWorkflowOrdMnf.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

enum TGroup {
    ReadyForDeliveryNote,
    AfterDeliveryNote,
    ReadyForBatch,
    BatchClosed,
    SomePackaged,
    AllPackaged,
    Loaded
};

} // namespace

class WorkflowOrdMnfEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        for (const auto& [state, step] : QList<QPair<const char*, int>>{
                 {"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}, {"CONVERTED", 4}})
            FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('ORD_MNF', :s, :n)",
                      {{"s", QLatin1String(state)}, {"n", step}});
        FDb->Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_02 = 'READY', CD_STATE_CONVERTED_03 = 'ACCEPTED', "
                  "CD_STATE_CONVERTED_04 = 'CONVERTED' WHERE CD_DOC_TYPE = 'ORD_MNF'");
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

    void deleteClearsOnlyItsOwnStateWhileModifying() {
        Open();
        QCOMPARE(Combo(AllPackaged)->currentData().toString(), QStringLiteral("CONVERTED"));
        QCOMPARE(Combo(ReadyForDeliveryNote)->count(), 4);
        // ANNULLED is no step: not shown, yet kept below.
        QCOMPARE(Combo(Loaded)->currentIndex(), -1);

        QTest::keyClick(Combo(AllPackaged), Qt::Key_Delete);
        QCOMPARE(Combo(AllPackaged)->currentData().toString(), QStringLiteral("CONVERTED"));
        QTest::keyClick(FView, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QTest::keyClick(Combo(AllPackaged), Qt::Key_Delete);
        QCOMPARE(Combo(AllPackaged)->currentIndex(), -1);
        // The state of batch readiness has no Delete.
        QTest::keyClick(Combo(ReadyForBatch), Qt::Key_Delete);
        QCOMPARE(Combo(ReadyForBatch)->currentData().toString(), QStringLiteral("READY"));
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredStates(), QStringLiteral("IN_COURSE|READY|-|READY|CONVERTED|ACCEPTED|-|ANNULLED"));

        const TWorkflowsController service(*FSetup);
        QCOMPARE(service.GetCD_STATE_ORD_MNF_TOTALLY_PACKAGED(), QStringLiteral("NULL"));
        QCOMPARE(service.GetCD_STATE_ORD_MNF_PARTIALLY_PACKAGED(), QStringLiteral("ACCEPTED"));
        QCOMPARE(service.GetCD_STATE_ORD_MNF_SENT(), QStringLiteral("ANNULLED"));

        // Chosen and cleared again, the delivery-note states.
        QTest::keyClick(FView, Qt::Key_F3);
        Combo(AfterDeliveryNote)
            ->setCurrentIndex(Combo(AfterDeliveryNote)->findData(QStringLiteral("ACCEPTED")));
        QTest::keyClick(Combo(ReadyForDeliveryNote), Qt::Key_Delete);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(StoredStates(), QStringLiteral("IN_COURSE|-|ACCEPTED|READY|CONVERTED|ACCEPTED|-|ANNULLED"));
    }

    void cancelKeepsTheDroppedStepsAndForgetsTheStates() {
        Open();
        QTest::keyClick(FView, Qt::Key_F3);
        DropState(FView->ListBoxWorkflow, QStringLiteral("ANNULLED"));
        QCOMPARE(FView->ListBoxWorkflow->count(), 5);
        QTest::keyClick(Combo(BatchClosed), Qt::Key_Delete);
        QTest::keyClick(FView, Qt::Key_Escape);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'ORD_MNF'"), 5);
        QCOMPARE(StoredStates(),
                 QStringLiteral("IN_COURSE|READY|-|READY|CONVERTED|ACCEPTED|CONVERTED|ANNULLED"));
        // Now a step, the loaded state shows.
        QCOMPARE(Combo(Loaded)->currentData().toString(), QStringLiteral("ANNULLED"));
        QCOMPARE(Combo(BatchClosed)->currentData().toString(), QStringLiteral("CONVERTED"));
    }

    void textsInBothLanguages() {
        Open();
        QCOMPARE(FView->windowTitle(), QStringLiteral("Orders Manufacturing"));
        QCOMPARE(FView->TextInitialState->text(),
                 QStringLiteral("State that takes a ORDER at the time of creation"));
        QCOMPARE(Group(ReadyForDeliveryNote).Heading->text(), QStringLiteral("Delivery Notes Generation"));
        QCOMPARE(Group(ReadyForDeliveryNote).Text->text(),
                 QStringLiteral("State in which a ORDER must be to allow the generation of DELIVERY NOTES"));
        QCOMPARE(Group(AfterDeliveryNote).Group->title(), QStringLiteral("After generate..."));
        QCOMPARE(Group(AfterDeliveryNote).Text->text(),
                 QStringLiteral("State that ORDER takes after its DELIVERY NOTE is generated"));
        QCOMPARE(Group(ReadyForBatch).Heading->text(), QStringLiteral("Orders can be included into a batch"));
        QCOMPARE(Group(ReadyForBatch).Text->text(),
                 QStringLiteral("State that takes a ORDER to allow incluision into a BATCH"));
        QCOMPARE(Group(Loaded).Group->title(), QStringLiteral("After load all the items..."));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Pedidos Manufacturing"));
        QCOMPARE(FView->GroupBoxInitialState->title(), QStringLiteral("Estado Inicial"));
        QCOMPARE(Group(ReadyForBatch).Group->title(), QStringLiteral("Para se includo en un lote"));
        QCOMPARE(Group(AfterDeliveryNote).Text->text(),
                 QStringLiteral("Estado que toma el PEDIDO tras ser generado su ALBARÁN"));
        QCOMPARE(Group(SomePackaged).Group->title(),
                 QStringLiteral("Tras envalar algunos de sus artículos..."));
        QCOMPARE(Group(AllPackaged).Heading->text(), QStringLiteral("Todos los artículos fabricados"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(Group(BatchClosed).Heading->text(), QStringLiteral("Batch closed to be manufactured"));
    }

private:
    void Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TWorkflowOrdMnfController")), *FSetup, false);
        FView = static_cast<TWorkflowOrdMnfController&>(FManager->Controllers(index)).OrdMnfView();
    }
    const TWorkflowOrdMnfView::TStateControls& Group(TGroup AGroup) const {
        return FView->States[static_cast<size_t>(AGroup)];
    }
    QComboBox* Combo(TGroup AGroup) const { return Group(AGroup).Combo; }
    // Initial, ready 01, converted 01, ready 02, converted 02 to 05.
    QString StoredStates() {
        return FDb
            ->Column(
                "SELECT INITIAL_STATE || '|' || COALESCE(CD_STATE_READY_FOR_01, '-') || '|' || "
                "COALESCE(CD_STATE_CONVERTED_01, '-') || '|' || COALESCE(CD_STATE_READY_FOR_02, '-') || '|' "
                "|| COALESCE(CD_STATE_CONVERTED_02, '-') || '|' || COALESCE(CD_STATE_CONVERTED_03, '-') || "
                "'|' || COALESCE(CD_STATE_CONVERTED_04, '-') || '|' || COALESCE(CD_STATE_CONVERTED_05, '-') "
                "FROM DOC_TYPES WHERE CD_DOC_TYPE = 'ORD_MNF'")
            .value(0);
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QPointer<TWorkflowOrdMnfView> FView;
};

QTEST_MAIN(WorkflowOrdMnfEditorTest)
#include "WorkflowOrdMnfEditorTest.moc"
