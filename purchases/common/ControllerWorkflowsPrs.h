#pragma once

#include "ControllerWorkflowsEditor.h"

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
