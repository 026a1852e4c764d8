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
