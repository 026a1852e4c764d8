#include "ViewWorkflowSttCmm.h"

TWorkflowSttCmmView::TWorkflowSttCmmView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowSttCmmView"));
}
