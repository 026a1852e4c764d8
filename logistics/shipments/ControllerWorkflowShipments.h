#pragma once

#include "ControllerWorkflowsEditor.h"

// The workflow editor of the shipments ("SHIPMEN"). Opened by the name
// "TWorkflowShipmentsController".
class TWorkflowShipmentsController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowShipmentsController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};
