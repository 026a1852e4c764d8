#pragma once

#include "ViewWorkflows.h"

#include <vector>

// The object names of one conversion block: its heading, and the group, explanation
// and combo of the state a document must be in and of the state it takes afterwards.
struct TWorkflowPairNames {
    const char* Title;
    const char* ReadyGroup;
    const char* ReadyText;
    const char* ConvertedGroup;
    const char* ConvertedText;
};

// A workflow editor whose kind converts its documents into others: beside the initial
// state, one block per conversion with the state a document must be in and the state
// it takes afterwards. Block n shows the slot 0n.
class TWorkflowPairsView : public TWorkflowsView {
    Q_OBJECT

public:
    TWorkflowPairsView(const QString& AObjectName, const std::vector<TWorkflowPairNames>& ANames,
                       QWidget* AOwner = nullptr);

    struct TPairControls {
        QLabel* Title = nullptr;
        QGroupBox* ReadyGroup = nullptr;
        QLabel* ReadyText = nullptr;
        QComboBox* ReadyFor = nullptr; // ComboBoxCD_STATE_READY_FOR_0n
        QGroupBox* ConvertedGroup = nullptr;
        QLabel* ConvertedText = nullptr;
        QComboBox* Converted = nullptr; // ComboBoxCD_STATE_CONVERTED_0n
    };
    // Block n (from 1) at index n - 1.
    std::vector<TPairControls> PairControls;
};
