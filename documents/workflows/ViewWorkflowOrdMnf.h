#pragma once

#include "ViewWorkflows.h"

#include <array>

// The workflow editor of manufacturing orders: beside the initial state, the states of an
// order for its delivery note (the state it must be in, the state it takes afterwards),
// its inclusion into a batch, the closing of the batch, the packaging of some and of all
// its items and their loading, each group under its heading.
class TWorkflowOrdMnfView : public TWorkflowsView {
    Q_OBJECT

public:
    static constexpr int Groups = 7;

    explicit TWorkflowOrdMnfView(QWidget* AOwner = nullptr);

    struct TStateControls {
        QLabel* Heading = nullptr; // none for the second group of the delivery note
        QGroupBox* Group = nullptr;
        QLabel* Text = nullptr;
        QComboBox* Combo = nullptr;
    };
    // In order: ready for and after the delivery note (01), ready for a batch (02 ready),
    // batch closed (02), some items packaged (03), all packaged (04), all loaded (05).
    std::array<TStateControls, Groups> States;
};
