#pragma once

#include "ControllerWorkflowsEditor.h"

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
    // Each combo of the pairs with the column it shows.
    QList<TStateCombo> StateCombos() const override;
    void SetKindTexts() override;
};
