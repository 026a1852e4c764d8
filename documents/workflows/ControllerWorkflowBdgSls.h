#pragma once

#include "ControllerWorkflowsEditor.h"

#include <QSet>

class QComboBox;
class TWorkflowBdgSlsView;

// The workflow editor of sales quotes ("BDG_SLS"): the initial state and, for the
// conversions into manufacturing orders, sales orders, delivery notes and invoices
// (slots 01 to 04), the state a quote must be in and the state it takes afterwards.
// Delete on a state combo clears it while modifying; a stored state that is not a step
// of the workflow is kept unless it is cleared so.
class TWorkflowBdgSlsController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowBdgSlsController(TSetup& ASetup);

    TWorkflowBdgSlsView* BdgSlsView() const;

protected:
    TWorkflowsView* CreateWorkflowsView() override;
    void RegisterKindControls() override;
    void SetKindTexts() override;
    void StatesRefilled(const QList<QPair<QString, QString>>& AStates) override;
    void ShowKindItem(const TDocTypeOrm& AItem) override;
    void TakeKindEdits(TDocTypeOrm& AItem) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Each combo of the pairs with the column it shows.
    QList<QPair<QComboBox*, QString>> StateCombos() const;

    QSet<QString> FCleared;
};
