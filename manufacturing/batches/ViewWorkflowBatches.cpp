#include "ViewWorkflowBatches.h"

TWorkflowBatchesView::TWorkflowBatchesView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowBatchesView"));
}
