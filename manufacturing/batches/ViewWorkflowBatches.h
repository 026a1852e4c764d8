#pragma once

#include "ViewWorkflows.h"

// The workflow editor of the batches.
class TWorkflowBatchesView : public TWorkflowsView {
    Q_OBJECT

public:
    explicit TWorkflowBatchesView(QWidget* AOwner = nullptr);
};
