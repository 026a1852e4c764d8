#pragma once

#include "ControllerWorkflowBdgSls.h"
#include "ControllerWorkflowsEditor.h"
#include "ViewWorkflowPairs.h"

// The workflow editor of a purchase document type: its description, initial state and
// the shared lists, with no controls of its own.
class TWorkflowPrsController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    TWorkflowPrsController(TSetup& ASetup, const TWorkflowEditorKind& AKind, const QString& AViewName);

protected:
    TWorkflowsView* CreateWorkflowsView() override;

private:
    QString FViewName;
};

// The workflow editor of the purchase orders ("ORD_PRS").
class TWorkflowOrdPrsController final : public TWorkflowPrsController {
    Q_OBJECT

public:
    explicit TWorkflowOrdPrsController(TSetup& ASetup);
};

// The workflow editor of the purchase delivery notes ("DLN_PRS").
class TWorkflowDlnPrsController final : public TWorkflowPrsController {
    Q_OBJECT

public:
    explicit TWorkflowDlnPrsController(TSetup& ASetup);
};

// The workflow editor of the purchase invoices ("INV_PRS").
class TWorkflowInvPrsController final : public TWorkflowPrsController {
    Q_OBJECT

public:
    explicit TWorkflowInvPrsController(TSetup& ASetup);
};

// The workflow editor of the purchase quotes: one block per conversion (purchase order,
// delivery note, invoice).
class TWorkflowBdgPrsView final : public TWorkflowPairsView {
    Q_OBJECT

public:
    explicit TWorkflowBdgPrsView(QWidget* AOwner = nullptr);
};

// The workflow editor of the purchase quotes ("BDG_PRS"): the states of its conversions
// into purchase orders (01), delivery notes (02) and invoices (03).
class TWorkflowBdgPrsController final : public TWorkflowPairsController {
    Q_OBJECT

public:
    explicit TWorkflowBdgPrsController(TSetup& ASetup);

    TWorkflowBdgPrsView* BdgPrsView() const { return static_cast<TWorkflowBdgPrsView*>(PairsView()); }

protected:
    TWorkflowsView* CreateWorkflowsView() override { return new TWorkflowBdgPrsView; }
    void SetKindTexts() override;
};
