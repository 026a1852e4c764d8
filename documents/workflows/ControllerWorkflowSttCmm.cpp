#include "ControllerWorkflowSttCmm.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ViewWorkflowSttCmm.h"

TWorkflowSttCmmController::TWorkflowSttCmmController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup,
                                 {QStringLiteral("STT_CMM"), TAppModule::amWorkflowSttCmm,
                                  &TIntlCommon::CaptionWorkflowSttCmm, &TIntlWorkflows::TextSettleComm}) {}

TWorkflowsView* TWorkflowSttCmmController::CreateWorkflowsView() {
    return new TWorkflowSttCmmView;
}
