#include "ControllerWorkflowsPrs.h"

#include "Corvelan.IntlCommon.h"
#include "DocumentTypes.h"
#include "IntlWorkflows.h"
#include "ViewWorkflows.h"

TWorkflowPrsController::TWorkflowPrsController(TSetup& ASetup, const TWorkflowEditorKind& AKind,
                                               const QString& AViewName)
    : TWorkflowsEditorController(ASetup, AKind), FViewName(AViewName) {}

TWorkflowsView* TWorkflowPrsController::CreateWorkflowsView() {
    auto* view = new TWorkflowsView;
    view->setObjectName(FViewName);
    return view;
}

TWorkflowOrdPrsController::TWorkflowOrdPrsController(TSetup& ASetup)
    : TWorkflowPrsController(ASetup,
                             {DocumentTypes::OrdPrs, TAppModule::amWorkflowOrdPrs,
                              &TIntlCommon::CaptionWorkflowOrdPrs, &TIntlWorkflows::TextOrder},
                             QStringLiteral("WorkflowOrdPrsView")) {}

TWorkflowDlnPrsController::TWorkflowDlnPrsController(TSetup& ASetup)
    : TWorkflowPrsController(ASetup,
                             {DocumentTypes::DlnPrs, TAppModule::amWorkflowDlnPrs,
                              &TIntlCommon::CaptionWorkflowDlnPrs, &TIntlWorkflows::TextDeliveryNote},
                             QStringLiteral("WorkflowDlnPrsView")) {}

TWorkflowInvPrsController::TWorkflowInvPrsController(TSetup& ASetup)
    : TWorkflowPrsController(ASetup,
                             {DocumentTypes::InvPrs, TAppModule::amWorkflowInvPrs,
                              &TIntlCommon::CaptionWorkflowInvPrs, &TIntlWorkflows::TextInvoice},
                             QStringLiteral("WorkflowInvPrsView")) {}

TWorkflowBdgPrsView::TWorkflowBdgPrsView(QWidget* AOwner)
    : TWorkflowPairsView(QStringLiteral("WorkflowBdgPrsView"),
                         {{"TextOrdersGeneration", "GroupBoxReadyFor01", "TextGenerationOrders",
                           "GroupBoxConverted01", "TextAfterGenerateOrder"},
                          {"TextDeliveryNotesGeneration", "GroupBoxReadyFor02", "TextGenerationDeliveryNotes",
                           "GroupBoxConverted02", "TextAfterGenerateDeliveryNote"},
                          {"TextInvoicesGeneration", "GroupBoxReadyFor03", "TextGenerationInvoices",
                           "GroupBoxConverted03", "TextAfterGenerateInvoice"}},
                         AOwner) {}

TWorkflowBdgPrsController::TWorkflowBdgPrsController(TSetup& ASetup)
    : TWorkflowPairsController(
          ASetup,
          {DocumentTypes::BdgPrs, TAppModule::amWorkflowBdgPrs, &TIntlCommon::CaptionWorkflowBdgPrs,
           &TIntlWorkflows::TextBudget},
          {{&TIntlWorkflows::TextOrdersGeneration, &TIntlWorkflows::TextOrders, &TIntlWorkflows::TextOrder},
           {&TIntlWorkflows::TextDeliveryNotesGeneration, &TIntlWorkflows::TextDeliveryNotes,
            &TIntlWorkflows::TextDeliveryNote},
           {&TIntlWorkflows::TextInvoicesGeneration, &TIntlWorkflows::TextInvoices,
            &TIntlWorkflows::TextInvoice}}) {}

void TWorkflowBdgPrsController::SetKindTexts() {
    TWorkflowPairsController::SetKindTexts();
    SetBudgetInitialStateTexts();
}
