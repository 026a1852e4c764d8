#include "ControllerWorkflowBdgSls.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ORMWorkflows.h"
#include "ViewWorkflowBdgSls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

TWorkflowBdgSlsController::TWorkflowBdgSlsController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup, {QStringLiteral("BDG_SLS"), TAppModule::amWorkflowBdgSls,
                                          &TIntlCommon::CaptionWorkflowBdgSls, &TIntlWorkflows::TextBudget}) {
}

TWorkflowsView* TWorkflowBdgSlsController::CreateWorkflowsView() {
    return new TWorkflowBdgSlsView;
}

TWorkflowBdgSlsView* TWorkflowBdgSlsController::BdgSlsView() const {
    return static_cast<TWorkflowBdgSlsView*>(WorkflowsView());
}

QList<QPair<QComboBox*, QString>> TWorkflowBdgSlsController::StateCombos() const {
    QList<QPair<QComboBox*, QString>> combos;
    for (int pair = 1; pair <= TWorkflowBdgSlsView::Pairs; ++pair) {
        const TWorkflowBdgSlsView::TPairControls& controls = BdgSlsView()->PairControls[pair - 1];
        combos << QPair<QComboBox*, QString>{controls.ReadyFor, TDocTypeOrm::ReadyForColumn(pair)}
               << QPair<QComboBox*, QString>{controls.Converted, TDocTypeOrm::ConvertedColumn(pair)};
    }
    return combos;
}

void TWorkflowBdgSlsController::RegisterKindControls() {
    for (const auto& [combo, column] : StateCombos()) {
        WorkflowsView()->ModeListAdd(combo, TMode::fmEdit);
        combo->installEventFilter(this);
    }
}

void TWorkflowBdgSlsController::SetKindTexts() {
    TWorkflowBdgSlsView* view = BdgSlsView();
    // The initial state keeps these texts in every language.
    view->GroupBoxInitialState->setTitle(QStringLiteral("Initial State"));
    view->TextInitialState->setText(QStringLiteral("State that takes a BUDGET at the time of creation"));
    const QString* titles[] = {&TIntlWorkflows::TextOrdersGeneration, &TIntlWorkflows::TextOrdersGeneration,
                               &TIntlWorkflows::TextDeliveryNotesGeneration,
                               &TIntlWorkflows::TextInvoicesGeneration};
    const QString* plurals[] = {&TIntlWorkflows::TextOrders, &TIntlWorkflows::TextOrders,
                                &TIntlWorkflows::TextDeliveryNotes, &TIntlWorkflows::TextInvoices};
    const QString* singulars[] = {&TIntlWorkflows::TextOrder, &TIntlWorkflows::TextOrder,
                                  &TIntlWorkflows::TextDeliveryNote, &TIntlWorkflows::TextInvoice};
    for (int index = 0; index < TWorkflowBdgSlsView::Pairs; ++index) {
        const TWorkflowBdgSlsView::TPairControls& controls = view->PairControls[index];
        controls.Title->setText(*titles[index]);
        controls.ReadyGroup->setTitle(TIntlWorkflows::GroupBoxGenerate);
        controls.ConvertedGroup->setTitle(TIntlWorkflows::GroupBoxAfterGenerate);
        controls.ReadyText->setText(
            TIntlWorkflows::TextGeneration.arg(TIntlWorkflows::TextBudget, *plurals[index]));
        controls.ConvertedText->setText(
            TIntlWorkflows::TextAfterGenerate.arg(TIntlWorkflows::TextBudget, *singulars[index]));
    }
}

void TWorkflowBdgSlsController::StatesRefilled(const QList<QPair<QString, QString>>& AStates) {
    for (const auto& [combo, column] : StateCombos()) {
        const QString current = combo->currentData().toString();
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const auto& [code, description] : AStates)
            combo->addItem(description, code);
        combo->setCurrentIndex(combo->findData(current));
    }
}

void TWorkflowBdgSlsController::ShowKindItem(const TDocTypeOrm& AItem) {
    FCleared.clear();
    for (const auto& [combo, column] : StateCombos()) {
        const QString state = AItem.Field(column).AsString().trimmed();
        combo->setCurrentIndex(state.isEmpty() ? -1 : combo->findData(state));
    }
}

void TWorkflowBdgSlsController::TakeKindEdits(TDocTypeOrm& AItem) {
    for (const auto& [combo, column] : StateCombos()) {
        if (combo->currentIndex() >= 0)
            AItem.Field(column).SetAsString(combo->currentData().toString());
        else if (FCleared.contains(column))
            AItem.Field(column).Clear();
    }
}

bool TWorkflowBdgSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete &&
        View())
        for (const auto& [combo, column] : StateCombos())
            if (AWatched == combo) {
                if (State() == 1) {
                    combo->setCurrentIndex(-1);
                    FCleared.insert(column);
                }
                return true;
            }
    return TWorkflowsEditorController::eventFilter(AWatched, AEvent);
}
