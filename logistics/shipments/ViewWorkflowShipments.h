#pragma once

#include "ViewWorkflows.h"

// The workflow editor of the shipments.
class TWorkflowShipmentsView : public TWorkflowsView {
    Q_OBJECT

public:
    explicit TWorkflowShipmentsView(QWidget* AOwner = nullptr);
};
