#pragma once

#include "ControllerWorkflowsEditor.h"

class TWorkflowOrdMnfView;

// The workflow editor of manufacturing orders ("ORD_MNF"): the initial state and the
// states the order screen, the conversions, batches and shipments act on (its delivery
// note in slot 01, batches in slot 02, packaging in 03 and 04, loading in 05). Delete
// clears a state combo while modifying, all but the state ready for a batch.
class TWorkflowOrdMnfController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    explicit TWorkflowOrdMnfController(TSetup& ASetup);

    TWorkflowOrdMnfView* OrdMnfView() const;

protected:
    TWorkflowsView* CreateWorkflowsView() override;
    QList<TStateCombo> StateCombos() const override;
    void SetKindTexts() override;
};
