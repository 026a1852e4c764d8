#include "ControllerWorkflowEvtCol.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ViewWorkflowEvtCol.h"

TWorkflowEvtColController::TWorkflowEvtColController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup,
                                 {QStringLiteral("EVT_COL"), TAppModule::amWorkflowEvtCol,
                                  &TIntlCommon::CaptionWorkflowEvtCol, &TIntlWorkflows::TextCollection}) {}

TWorkflowsView* TWorkflowEvtColController::CreateWorkflowsView() {
    return new TWorkflowEvtColView;
}
