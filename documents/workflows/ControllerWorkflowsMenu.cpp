#include "ControllerWorkflows.h"

#include <QAction>

void TWorkflowsController::ConfigureMenuItem(QAction& AItem, const QString& AState) const {
    AItem.setObjectName(MenuItemName(AState));
    AItem.setText(MenuItemText(AState));
    AItem.setData(AState);
}
