#include "ViewWorkflowShipments.h"

TWorkflowShipmentsView::TWorkflowShipmentsView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowShipmentsView"));
}
