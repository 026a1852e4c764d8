#include "ControllerWorkflowBatches.h"

#include "Corvelan.IntlCommon.h"
#include "DocumentTypes.h"
#include "IntlWorkflows.h"
#include "ViewWorkflowBatches.h"

TWorkflowBatchesController::TWorkflowBatchesController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup, {DocumentTypes::Batches, TAppModule::amWorkflowBatches,
                                          &TIntlCommon::CaptionWorkflowBatches, &TIntlWorkflows::TextBatch}) {
}

TWorkflowsView* TWorkflowBatchesController::CreateWorkflowsView() {
    return new TWorkflowBatchesView;
}
