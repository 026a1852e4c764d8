#pragma once

#include <QString>

#include <functional>

class QMenu;
class QObject;
class TWorkflowsController;

// Fills AMenu anew with the states a document in ACurrentState may move to, in order;
// choosing an item calls AChoose with its state while AContext lives.
void FillNextStatesMenu(QMenu& AMenu, TWorkflowsController& AWorkflow, const QString& ACurrentState,
                        QObject* AContext, std::function<void(const QString&)> AChoose);
