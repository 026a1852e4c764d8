#include "ControllerWorkflows.h"
#include "WorkflowsMenu.h"

#include <QAction>
#include <QMenu>

void TWorkflowsController::ConfigureMenuItem(QAction& AItem, const QString& AState) const {
    AItem.setObjectName(MenuItemName(AState));
    AItem.setText(MenuItemText(AState));
    AItem.setData(AState);
}

void FillNextStatesMenu(QMenu& AMenu, TWorkflowsController& AWorkflow, const QString& ACurrentState,
                        QObject* AContext, std::function<void(const QString&)> AChoose) {
    AMenu.clear();
    AWorkflow.FeedNextStates(ACurrentState);
    for (const QString& state : AWorkflow.NextStates()) {
        auto* item = new QAction(&AMenu);
        AWorkflow.ConfigureMenuItem(*item, state);
        QObject::connect(item, &QAction::triggered, AContext, [AChoose, state] { AChoose(state); });
        AMenu.addAction(item);
    }
}
