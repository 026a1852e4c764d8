#pragma once

#include "ViewWorkflows.h"

#include <array>

// The workflow editor of sales quotes: beside the initial state, one section per
// conversion (manufacturing order, sales order, delivery note, invoice) with the state a
// quote must be in and the state it takes afterwards.
class TWorkflowBdgSlsView : public TWorkflowsView {
    Q_OBJECT

public:
    static constexpr int Pairs = 4;

    explicit TWorkflowBdgSlsView(QWidget* AOwner = nullptr);

    struct TPairControls {
        QLabel* Title = nullptr;
        QGroupBox* ReadyGroup = nullptr;
        QLabel* ReadyText = nullptr;
        QComboBox* ReadyFor = nullptr; // ComboBoxCD_STATE_READY_FOR_0n
        QGroupBox* ConvertedGroup = nullptr;
        QLabel* ConvertedText = nullptr;
        QComboBox* Converted = nullptr; // ComboBoxCD_STATE_CONVERTED_0n
    };
    // Pair n (1 to 4) at index n - 1.
    std::array<TPairControls, Pairs> PairControls;
};
