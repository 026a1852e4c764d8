#pragma once

#include "ControllerWorkflowsEditor.h"

// The workflow editor of the batches ("BATCHES"). Opened by the name
// "TWorkflowBatchesController".
class TWorkflowBatchesController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowBatchesController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};
