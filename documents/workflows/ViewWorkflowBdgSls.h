#pragma once

#include "ViewWorkflowPairs.h"

// The workflow editor of sales quotes: one block per conversion (manufacturing order,
// sales order, delivery note, invoice).
class TWorkflowBdgSlsView : public TWorkflowPairsView {
    Q_OBJECT

public:
    explicit TWorkflowBdgSlsView(QWidget* AOwner = nullptr);
};

// The workflow editor of sales orders: delivery note (01) and invoice (02).
class TWorkflowOrdSlsView : public TWorkflowPairsView {
    Q_OBJECT

public:
    explicit TWorkflowOrdSlsView(QWidget* AOwner = nullptr);
};

// The workflow editor of sales delivery notes: invoice (01).
class TWorkflowDlnSlsView : public TWorkflowPairsView {
    Q_OBJECT

public:
    explicit TWorkflowDlnSlsView(QWidget* AOwner = nullptr);
};

// The workflow editor of sales invoices: receivables (01), settlement (02) and journal
// entry (03).
class TWorkflowInvSlsView : public TWorkflowPairsView {
    Q_OBJECT

public:
    explicit TWorkflowInvSlsView(QWidget* AOwner = nullptr);
};
