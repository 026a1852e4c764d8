// The workflow editor of sales quotes on a copy of the documents template: the states
// of its four conversions shown, cleared with Delete, saved and read by the workflow
// service; Accept without an initial state writes nothing.
#include "ControllerWorkflowBdgSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "ViewWorkflowBdgSls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class WorkflowBdgSlsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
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

    void pairsAreShownSavedAndReadByTheConversions() {
        Open();
        QCOMPARE(FView->windowTitle(), QStringLiteral("Budgets Sales"));
        QCOMPARE(Pair(1).Title->text(), QStringLiteral("Orders Generation"));
        QCOMPARE(Pair(3).ReadyText->text(),
                 QStringLiteral("State in which a BUDGET must be to allow the generation of DELIVERY NOTES"));
        QCOMPARE(Pair(4).ConvertedText->text(),
                 QStringLiteral("State that BUDGET takes after its INVOICE is generated"));
        QCOMPARE(Pair(2).ReadyGroup->title(), QStringLiteral("To allow generation of..."));
        QCOMPARE(Pair(2).ReadyFor->currentData().toString(), QStringLiteral("READY"));
        QCOMPARE(Pair(4).ReadyFor->currentData().toString(), QStringLiteral("ACCEPTED"));
        QCOMPARE(Pair(1).ReadyFor->count(), 3);
        // CONVERTED is no step of the workflow: not offered, not shown, yet kept below.
        QCOMPARE(Pair(2).Converted->currentIndex(), -1);
        QCOMPARE(Pair(2).Converted->findData(QStringLiteral("CONVERTED")), -1);

        // Viewing: Delete clears nothing.
        QTest::keyClick(Pair(4).ReadyFor, Qt::Key_Delete);
        QCOMPARE(Pair(4).ReadyFor->currentData().toString(), QStringLiteral("ACCEPTED"));

        QTest::keyClick(FView, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        Choose(Pair(1).ReadyFor, QStringLiteral("READY"));
        Choose(Pair(1).Converted, QStringLiteral("ACCEPTED"));
        Choose(Pair(3).Converted, QStringLiteral("IN_COURSE"));
        // Pair 04 clears like the others.
        QTest::keyClick(Pair(4).ReadyFor, Qt::Key_Delete);
        QTest::keyClick(Pair(3).Converted, Qt::Key_Delete);
        QCOMPARE(Pair(4).ReadyFor->currentIndex(), -1);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column(
                     "SELECT COALESCE(CD_STATE_READY_FOR_01, '-') || '|' || COALESCE(CD_STATE_CONVERTED_01, "
                     "'-') || '|' || COALESCE(CD_STATE_READY_FOR_02, '-') || '|' || "
                     "COALESCE(CD_STATE_CONVERTED_02, '-') || '|' || COALESCE(CD_STATE_CONVERTED_03, '-') "
                     "|| '|' || COALESCE(CD_STATE_READY_FOR_04, '-') || '|' || INITIAL_STATE FROM "
                     "DOC_TYPES WHERE CD_DOC_TYPE = 'BDG_SLS'"),
                 QStringList{"READY|ACCEPTED|READY|CONVERTED|-|-|IN_COURSE"});

        // What a conversion reads next.
        const TWorkflowsController service(*FSetup);
        QCOMPARE(service.GetCD_STATE_BDG_SLS_READY_FOR_ORDER_MNF(), QStringLiteral("READY"));
        QCOMPARE(service.GetCD_STATE_BDG_SLS_CONVERTED_ORDER_MNF(), QStringLiteral("ACCEPTED"));
        QCOMPARE(service.GetCD_STATE_BDG_SLS_CONVERTED_ORDER(), QStringLiteral("CONVERTED"));
        QCOMPARE(service.GetCD_STATE_BDG_SLS_READY_FOR_INVOICE(), QStringLiteral("NULL"));
    }

    void acceptWithoutInitialStateWritesNoRow() {
        Open();
        QTest::keyClick(FView, Qt::Key_F3);
        FView->EditDS_DOC_TYPE->setText(QStringLiteral("Changed"));
        Choose(Pair(2).ReadyFor, QStringLiteral("ACCEPTED"));
        QTest::keyClick(FView->ComboBoxCD_INITIAL_STATE, Qt::Key_Delete);
        QCOMPARE(FView->ComboBoxCD_INITIAL_STATE->currentIndex(), -1);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(
            FDb->Column("SELECT DS_DOC_TYPE || '|' || INITIAL_STATE || '|' || CD_STATE_READY_FOR_02 FROM "
                        "DOC_TYPES WHERE CD_DOC_TYPE = 'BDG_SLS'"),
            QStringList{"Sales quotes|IN_COURSE|READY"});
        QTest::keyClick(FView, Qt::Key_Escape);
        QCOMPARE(FView->EditDS_DOC_TYPE->text(), QStringLiteral("Sales quotes"));
        QCOMPARE(Pair(2).ReadyFor->currentData().toString(), QStringLiteral("READY"));
    }

    void spanishTextsKeepTheFixedInitialState() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        Open();
        QCOMPARE(FView->windowTitle(), QStringLiteral("Presupuestos de Venta"));
        QCOMPARE(
            Pair(2).ReadyText->text(),
            QStringLiteral("Estado en que debe estar un PRESUPUESTO para permitir la generación de PEDIDOS"));
        QCOMPARE(Pair(3).ConvertedText->text(),
                 QStringLiteral("Estado que toma el PRESUPUESTO tras ser generado su ALBARÁN"));
        QCOMPARE(FView->GroupBoxInitialState->title(), QStringLiteral("Initial State"));
        QCOMPARE(FView->TextInitialState->text(),
                 QStringLiteral("State that takes a BUDGET at the time of creation"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Budgets Sales"));
        QCOMPARE(Pair(4).Title->text(), QStringLiteral("Invoices Generation"));
    }

private:
    void Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TWorkflowBdgSlsController")), *FSetup, false);
        FView = static_cast<TWorkflowBdgSlsController&>(FManager->Controllers(index)).BdgSlsView();
    }
    const TWorkflowBdgSlsView::TPairControls& Pair(int APair) const { return FView->PairControls[APair - 1]; }
    static void Choose(QComboBox* ACombo, const QString& AState) {
        ACombo->setCurrentIndex(ACombo->findData(AState));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QPointer<TWorkflowBdgSlsView> FView;
};

QTEST_MAIN(WorkflowBdgSlsEditorTest)
#include "WorkflowBdgSlsEditorTest.moc"
