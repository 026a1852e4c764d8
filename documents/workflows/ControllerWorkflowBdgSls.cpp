#include "ControllerWorkflowBdgSls.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ORMWorkflows.h"
#include "ViewWorkflowBdgSls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using W = TIntlWorkflows;

TWorkflowPairsController::TWorkflowPairsController(TSetup& ASetup, const TWorkflowEditorKind& AKind,
                                                   std::vector<TWorkflowPairTexts> APairs)
    : TWorkflowsEditorController(ASetup, AKind), FPairs(std::move(APairs)) {}

TWorkflowPairsView* TWorkflowPairsController::PairsView() const {
    return static_cast<TWorkflowPairsView*>(WorkflowsView());
}

QList<TWorkflowsEditorController::TStateCombo> TWorkflowPairsController::StateCombos() const {
    QList<TStateCombo> combos;
    for (size_t index = 0; index < PairsView()->PairControls.size(); ++index) {
        const TWorkflowPairsView::TPairControls& controls = PairsView()->PairControls[index];
        const int slot = static_cast<int>(index) + 1;
        const bool clears = index >= FPairs.size() || FPairs[index].DeleteClears;
        combos << TStateCombo{controls.ReadyFor, TDocTypeOrm::ReadyForColumn(slot), clears}
               << TStateCombo{controls.Converted, TDocTypeOrm::ConvertedColumn(slot), clears};
    }
    return combos;
}

void TWorkflowPairsController::SetKindTexts() {
    const QString& word = *Kind().Word;
    for (size_t index = 0; index < FPairs.size() && index < PairsView()->PairControls.size(); ++index) {
        const TWorkflowPairsView::TPairControls& controls = PairsView()->PairControls[index];
        const TWorkflowPairTexts& texts = FPairs[index];
        controls.Title->setText(*texts.Title);
        controls.ReadyGroup->setTitle(W::GroupBoxGenerate);
        controls.ConvertedGroup->setTitle(W::GroupBoxAfterGenerate);
        controls.ReadyText->setText(W::TextGeneration.arg(word, *texts.Plural));
        controls.ConvertedText->setText(W::TextAfterGenerate.arg(word, *texts.Singular));
    }
}

TWorkflowBdgSlsController::TWorkflowBdgSlsController(TSetup& ASetup)
    : TWorkflowPairsController(
          ASetup,
          {QStringLiteral("BDG_SLS"), TAppModule::amWorkflowBdgSls, &TIntlCommon::CaptionWorkflowBdgSls,
           &W::TextBudget},
          {{&W::TextOrdersGeneration, &W::TextOrders, &W::TextOrder},
           {&W::TextOrdersGeneration, &W::TextOrders, &W::TextOrder},
           {&W::TextDeliveryNotesGeneration, &W::TextDeliveryNotes, &W::TextDeliveryNote},
           {&W::TextInvoicesGeneration, &W::TextInvoices, &W::TextInvoice}}) {}

TWorkflowsView* TWorkflowBdgSlsController::CreateWorkflowsView() {
    return new TWorkflowBdgSlsView;
}

TWorkflowBdgSlsView* TWorkflowBdgSlsController::BdgSlsView() const {
    return static_cast<TWorkflowBdgSlsView*>(PairsView());
}

void TWorkflowPairsController::SetBudgetInitialStateTexts() {
    TWorkflowsView* view = PairsView();
    view->GroupBoxInitialState->setTitle(QStringLiteral("Initial State"));
    view->TextInitialState->setText(QStringLiteral("State that takes a BUDGET at the time of creation"));
}

void TWorkflowBdgSlsController::SetKindTexts() {
    TWorkflowPairsController::SetKindTexts();
    SetBudgetInitialStateTexts();
}

TWorkflowOrdSlsController::TWorkflowOrdSlsController(TSetup& ASetup)
    : TWorkflowPairsController(
          ASetup,
          {QStringLiteral("ORD_SLS"), TAppModule::amWorkflowOrdSls, &TIntlCommon::CaptionWorkflowOrdSls,
           &W::TextOrder},
          {{&W::TextDeliveryNotesGeneration, &W::TextDeliveryNotes, &W::TextDeliveryNote},
           {&W::TextInvoicesGeneration, &W::TextInvoices, &W::TextInvoice}}) {}

TWorkflowsView* TWorkflowOrdSlsController::CreateWorkflowsView() {
    return new TWorkflowOrdSlsView;
}

TWorkflowDlnSlsController::TWorkflowDlnSlsController(TSetup& ASetup)
    : TWorkflowPairsController(ASetup,
                               {QStringLiteral("DLN_SLS"), TAppModule::amWorkflowDlnSls,
                                &TIntlCommon::CaptionWorkflowDlnSls, &W::TextDeliveryNote},
                               {{&W::TextInvoicesGeneration, &W::TextInvoices, &W::TextInvoice}}) {}

TWorkflowsView* TWorkflowDlnSlsController::CreateWorkflowsView() {
    return new TWorkflowDlnSlsView;
}

TWorkflowInvSlsController::TWorkflowInvSlsController(TSetup& ASetup)
    : TWorkflowPairsController(
          ASetup,
          {QStringLiteral("INV_SLS"), TAppModule::amWorkflowInvSls, &TIntlCommon::CaptionWorkflowInvSls,
           &W::TextInvoice},
          {{&W::TextCollectionGeneration, &W::TextCollections, &W::TextCollection},
           {&W::TextSettleGeneration, &W::TextSettle, &W::TextSettle},
           {&W::TextAccountingGeneration, &W::TextAccounting, &W::TextAccounting, false}}) {}

TWorkflowsView* TWorkflowInvSlsController::CreateWorkflowsView() {
    return new TWorkflowInvSlsView;
}
