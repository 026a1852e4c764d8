#include "ControllerWorkflowBdgSls.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ORMWorkflows.h"
#include "ViewWorkflowBdgSls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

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

QList<TWorkflowsEditorController::TStateCombo> TWorkflowBdgSlsController::StateCombos() const {
    QList<TStateCombo> combos;
    for (int pair = 1; pair <= TWorkflowBdgSlsView::Pairs; ++pair) {
        const TWorkflowBdgSlsView::TPairControls& controls = BdgSlsView()->PairControls[pair - 1];
        combos << TStateCombo{controls.ReadyFor, TDocTypeOrm::ReadyForColumn(pair)}
               << TStateCombo{controls.Converted, TDocTypeOrm::ConvertedColumn(pair)};
    }
    return combos;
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
