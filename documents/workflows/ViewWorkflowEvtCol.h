#pragma once

#include "ViewWorkflows.h"

// The workflow editor of the receivables.
class TWorkflowEvtColView : public TWorkflowsView {
    Q_OBJECT

public:
    explicit TWorkflowEvtColView(QWidget* AOwner = nullptr);
};
