#include "ViewWorkflowEvtCol.h"

TWorkflowEvtColView::TWorkflowEvtColView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowEvtColView"));
}
