// The workflow editors of receivables and settlements on an enterprise copy, driven as
// a user would: Modify, drops of states, drags within a list, keys, Accept, Cancel.
#include "ControllerWorkflowEvtCol.h"
#include "ControllerWorkflowSttCmm.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "StateDrops.h"
#include "TestServices.h"
#include "ViewWorkflows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Texts(const QListWidget* AList) {
    QStringList texts;
    for (int row = 0; row < AList->count(); ++row)
        texts << AList->item(row)->text();
    return texts;
}

} // namespace

class WorkflowEditorTest : public QObject {
    Q_OBJECT

private:
    TWorkflowsEditorController* Open(const QString& AClass = QStringLiteral("TWorkflowEvtColController")) {
        const int index = FManager->Instantiate(TControllerClass::Named(AClass), *FSetup, false);
        auto* editor = static_cast<TWorkflowsEditorController*>(&FManager->Controllers(index));
        FView = editor->WorkflowsView();
        return editor;
    }
    TWorkflowsEditorController* OpenModifying() {
        TWorkflowsEditorController* editor = Open();
        QTest::keyClick(FView, Qt::Key_F3);
        return editor;
    }
    QStringList Steps() {
        return FDb->Column(
            "SELECT CD_DOC_STATE || ' ' || NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'EVT_COL' "
            "ORDER BY NM_STEP");
    }
    QString Status() const { return FView->StatusText(); }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('EVT_COL', "
                  "'Receivables', 'READY')");
        for (const auto& [state, step] :
             QList<QPair<QString, int>>{{"READY", 1}, {"ACCEPTED", 2}, {"CONVERTED", 3}})
            FDb->Exec(
                "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('EVT_COL', :prmS, :prmN)",
                {{"prmS", state}, {"prmN", step}});
        for (const auto& [next, position] : QList<QPair<QString, int>>{{"CONVERTED", 1}, {"ANNULLED", 2}})
            FDb->Exec("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) VALUES "
                      "('EVT_COL', 'ACCEPTED', :prmS, :prmN)",
                      {{"prmS", next}, {"prmN", position}});
        FDb->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('EVT_COL', 'ACCEPTED', 'U1', 'N', 'N', 'N')");
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::keyClick(FView, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDb.reset();
    }

    void opensInViewModeWithTheListsFilled() {
        Open();
        QCOMPARE(FView->EditCD_DOC_TYPE->text(), QStringLiteral("EVT_COL"));
        QCOMPARE(FView->EditDS_DOC_TYPE->text(), QStringLiteral("Receivables"));
        QCOMPARE(FView->ComboBoxCD_INITIAL_STATE->currentData().toString(), QStringLiteral("READY"));
        QCOMPARE(Texts(FView->ListBoxWorkflow), QStringList({"1 - Ready", "2 - Accepted", "3 - Converted"}));
        QCOMPARE(FView->ListBoxStates->count(), 5);
        QCOMPARE(Texts(FView->ListBoxUsers), QStringList({"DEFAULT", "U1", "U2"}));
        QVERIFY(!FView->ListBoxWorkflow->isEnabled());
        QVERIFY(!FView->BtnAccept->isEnabled());
        // View mode: a drop changes nothing.
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        QCOMPARE(Steps().size(), 3);
    }

    void aDroppedStateBecomesTheLastStepAtOnceAndOnlyOnce() {
        OpenModifying();
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        QCOMPARE(Steps(), QStringList({"READY 1", "ACCEPTED 2", "CONVERTED 3", "IN_COURSE 4"}));
        QCOMPARE(FView->ListBoxWorkflow->CurrentCode(), QStringLiteral("IN_COURSE"));
        QCOMPARE(FView->ComboBoxCD_INITIAL_STATE->count(), 4);
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        QCOMPARE(Status(), QStringLiteral("The state is already in this flow"));
        QCOMPARE(Steps().size(), 4);
        // Cancel keeps what the lists stored.
        QTest::keyClick(FView, Qt::Key_Escape);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(Steps().size(), 4);
    }

    void aDroppedNextStateGoesUnderTheSelectedStep() {
        OpenModifying();
        QTest::mouseClick(FView->ListBoxWorkflow->viewport(), Qt::LeftButton, {},
                          FView->ListBoxWorkflow->visualItemRect(FView->ListBoxWorkflow->item(1)).center());
        QCOMPARE(Texts(FView->ListBoxWFNextStates), QStringList({"1 - Converted", "2 - Annulled"}));
        DropState(FView->ListBoxWFNextStates, "IN_COURSE");
        QCOMPARE(FDb->Column("SELECT NEXT_STATE || ' ' || NM_STATE FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = "
                             "'EVT_COL' AND CD_DOC_STATE = 'ACCEPTED' ORDER BY NM_STATE"),
                 QStringList({"CONVERTED 1", "ANNULLED 2", "IN_COURSE 3"}));
        DropState(FView->ListBoxWFNextStates, "ANNULLED");
        QCOMPARE(Status(), QStringLiteral("The state is already in this flow"));
    }

    void aStepDraggedToTheTopIsNumberedFirstOnAccept() {
        OpenModifying();
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        // The list's own reordering moves the item; Accept stores the order shown.
        QListWidget* steps = FView->ListBoxWorkflow;
        steps->insertItem(0, steps->takeItem(3));
        QTest::mouseClick(FView->BtnAccept, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(Steps(), QStringList({"IN_COURSE 1", "READY 2", "ACCEPTED 3", "CONVERTED 4"}));
        QCOMPARE(Texts(steps).first(), QStringLiteral("1 - In course"));
    }

    void deletingAStepRenumbersAndDropsItsNextStates() {
        OpenModifying();
        QListWidget* steps = FView->ListBoxWorkflow;
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                          steps->visualItemRect(steps->item(1)).center());
        QTest::keyClick(steps, Qt::Key_Delete);
        QCOMPARE(Steps(), QStringList({"READY 1", "CONVERTED 2"}));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = 'EVT_COL'"), 0);
        QCOMPARE(Texts(steps), QStringList({"1 - Ready", "2 - Converted"}));
    }

    void deletingANextStateRenumbersTheRest() {
        OpenModifying();
        QListWidget* steps = FView->ListBoxWorkflow;
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                          steps->visualItemRect(steps->item(1)).center());
        QListWidget* next = FView->ListBoxWFNextStates;
        QTest::mouseClick(next->viewport(), Qt::LeftButton, {}, next->visualItemRect(next->item(0)).center());
        QTest::keyClick(next, Qt::Key_Delete);
        QCOMPARE(FDb->Column("SELECT NEXT_STATE || ' ' || NM_STATE FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = "
                             "'EVT_COL'"),
                 QStringList{"ANNULLED 1"});
        QCOMPARE(Texts(next), QStringList{"1 - Annulled"});
    }

    void aTypeWithoutStepsTakesTheFirstDropAsStepOne() {
        Open(QStringLiteral("TWorkflowSttCmmController"));
        QCOMPARE(FView->ListBoxWorkflow->count(), 0);
        QCOMPARE(FView->ListBoxWFNextStates->count(), 0);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        QCOMPARE(
            FDb->Column("SELECT CD_DOC_STATE || ' ' || NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'STT_CMM'"),
            QStringList{"IN_COURSE 1"});
        // With no step selected a next state has nowhere to go.
        FView->ListBoxWorkflow->clearSelection();
        DropState(FView->ListBoxWFNextStates, "READY");
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = 'STT_CMM'"), 0);
    }

    void anEmptyDescriptionOrInitialStateIsRefusedButTheListsAreSaved() {
        OpenModifying();
        DropState(FView->ListBoxWorkflow, "IN_COURSE");
        QListWidget* steps = FView->ListBoxWorkflow;
        steps->insertItem(0, steps->takeItem(3));
        FView->EditDS_DOC_TYPE->clear();
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(Status(), QStringLiteral("Mandatory field."));
        QCOMPARE(Steps().first(), QStringLiteral("IN_COURSE 1"));
        QTest::keyClicks(FView->EditDS_DOC_TYPE, "Cobros");
        QTest::keyClick(FView->ComboBoxCD_INITIAL_STATE, Qt::Key_Delete);
        QCOMPARE(FView->ComboBoxCD_INITIAL_STATE->currentIndex(), -1);
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(Status(), QStringLiteral("Mandatory field."));
        FView->ComboBoxCD_INITIAL_STATE->setCurrentIndex(
            FView->ComboBoxCD_INITIAL_STATE->findData("ACCEPTED"));
        QTest::keyClick(FView, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column("SELECT DS_DOC_TYPE || ' ' || INITIAL_STATE FROM DOC_TYPES WHERE CD_DOC_TYPE = "
                             "'EVT_COL'"),
                 QStringList{"Cobros ACCEPTED"});
    }

    void theInitialStateChooserOffersExactlyTheSteps() {
        TWorkflowsEditorController* editor = Open();
        QComboBox* chooser = FView->ComboBoxCD_INITIAL_STATE;
        QStringList offered;
        for (int i = 0; i < chooser->count(); ++i)
            offered << chooser->itemData(i).toString();
        QCOMPARE(offered, QStringList({"READY", "ACCEPTED", "CONVERTED"}));
        // In view mode Delete clears nothing.
        QTest::keyClick(chooser, Qt::Key_Delete);
        QCOMPARE(chooser->currentData().toString(), QStringLiteral("READY"));
        // A step written elsewhere reaches the chooser on the document-states notice.
        FDb->Exec(
            "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('EVT_COL', 'ANNULLED', 4)");
        editor->BroadcastMessage(static_cast<int>(TAppModule::amDocStates),
                                 TControllersManager::MsgRowChanged);
        QCOMPARE(chooser->count(), 4);
        QCOMPARE(FView->ListBoxWorkflow->count(), 3);
    }

    void rightsAreStoredOnlyForAUserWithARow() {
        OpenModifying();
        QListWidget* states = FView->ListBoxCnstrStates;
        QListWidget* users = FView->ListBoxUsers;
        FView->TabControl->setCurrentWidget(FView->TabItemConstraints);
        QTest::mouseClick(
            states->viewport(), Qt::LeftButton, {},
            states->visualItemRect(states->findItems("Accepted", Qt::MatchExactly).first()).center());
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {},
                          users->visualItemRect(users->item(1)).center());
        QListWidget* rights = FView->ListBoxWFConstraints;
        QCOMPARE(Texts(rights), QStringList({"ALLOW EDIT", "ALLOW CLONE", "ALLOW DELETE"}));
        rights->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(
            FDb->Column("SELECT ALLOW_EDIT FROM WF_CONSTRAINTS WHERE CD_DOC_TYPE = 'EVT_COL' AND CD_USER = "
                        "'U1'"),
            QStringList{"Y"});
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {},
                          users->visualItemRect(users->item(2)).center());
        rights->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(rights->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(Status(),
                 QStringLiteral("This user has no constraints for this state; nothing was stored."));
        QCOMPARE(FDb->Count(
                     "SELECT COUNT(*) FROM WF_CONSTRAINTS WHERE CD_USER = 'U2' AND CD_DOC_TYPE = 'EVT_COL'"),
                 0);
    }

    void helpOpensTheWorkflowsPageFromTheKeyAndTheImage() {
        TTestXPlatform desktop;
        Open();
        QTest::keyClick(FView, Qt::Key_F1);
        QTest::mouseClick(FView->ImageHelpEdit, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 2);
        QVERIFY(desktop->Opened.first().endsWith(QStringLiteral("help_en/workflows.html")));
    }

    void textsInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("klass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("initial");
        QTest::newRow("English receivables") << int(TLanguageLocation::en_GB) << "TWorkflowEvtColController"
                                             << "Events Collection"
                                             << "Worflows Configuration"
                                             << "State that takes a EVENT COLLECTION at the time of creation";
        QTest::newRow("Spanish settlements") << int(TLanguageLocation::es_ES) << "TWorkflowSttCmmController"
                                             << "Liquidación Comisiones"
                                             << "Configuración de Workflows"
                                             << "Estado que toma un LIQUIDACIÓN en el momento de ser creado";
    }
    void textsInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, klass);
        QFETCH(QString, caption);
        QFETCH(QString, tab);
        QFETCH(QString, initial);
        FSetup->SetLanguage(static_cast<TLanguageLocation>(language));
        TWorkflowsEditorController* editor = Open(klass);
        QCOMPARE(FView->windowTitle(), caption);
        QCOMPARE(FView->TabControl->tabText(0), tab);
        QCOMPARE(FView->TextInitialState->text(), initial);
        // A language change applies the other language's texts, the service's too.
        const bool spanish = language == int(TLanguageLocation::es_ES);
        FSetup->SetLanguage(spanish ? TLanguageLocation::en_GB : TLanguageLocation::es_ES);
        editor->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(editor->FTextStateIsAlready, spanish ? QStringLiteral("The state is already in this flow")
                                                      : QStringLiteral("El estado ya está en este flujo"));
        QVERIFY(FView->windowTitle() != caption);
    }

private:
    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QPointer<TWorkflowsView> FView;
};

QTEST_MAIN(WorkflowEditorTest)
#include "WorkflowEditorTest.moc"
