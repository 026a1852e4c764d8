#pragma once

#include "ControllerWorkflowsEditor.h"

// The workflow editor of the receivables ("EVT_COL").
class TWorkflowEvtColController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowEvtColController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};
