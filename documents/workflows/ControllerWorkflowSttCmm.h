#pragma once

#include "ControllerWorkflowsEditor.h"

// The workflow editor of the agents' commission settlements ("STT_CMM").
class TWorkflowSttCmmController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowSttCmmController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};
