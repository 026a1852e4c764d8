#pragma once

#include "ViewWorkflows.h"

// The workflow editor of the agents' commission settlements.
class TWorkflowSttCmmView : public TWorkflowsView {
    Q_OBJECT

public:
    explicit TWorkflowSttCmmView(QWidget* AOwner = nullptr);
};
