#include "ControllerWorkflowShipments.h"

#include "Corvelan.IntlCommon.h"
#include "DocumentTypes.h"
#include "IntlWorkflows.h"
#include "ViewWorkflowShipments.h"

TWorkflowShipmentsController::TWorkflowShipmentsController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup,
                                 {DocumentTypes::Shipmen, TAppModule::amWorkflowShipments,
                                  &TIntlCommon::CaptionWorkflowShipments, &TIntlWorkflows::TextShipment}) {}

TWorkflowsView* TWorkflowShipmentsController::CreateWorkflowsView() {
    return new TWorkflowShipmentsView;
}
