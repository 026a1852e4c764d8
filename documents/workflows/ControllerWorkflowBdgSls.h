#pragma once

#include "ControllerWorkflowsEditor.h"

#include <vector>

class TWorkflowBdgSlsView;
class TWorkflowPairsView;

// The texts of one conversion block: its heading and the plural and singular nouns of
// the documents the conversion makes (TIntlWorkflows texts); and whether Delete clears
// its two combos.
struct TWorkflowPairTexts {
    const QString* Title;
    const QString* Plural;
    const QString* Singular;
    bool DeleteClears = true;
};

// The workflow editor of a kind that converts its documents: per conversion (slot 0n),
// the state a document must be in and the state it takes afterwards. Delete on a state
// combo clears it while modifying; a stored state that is not a step of the workflow is
// kept unless it is cleared so. The slots it does not show are written back unchanged.
class TWorkflowPairsController : public TWorkflowsEditorController {
    Q_OBJECT

public:
    TWorkflowPairsController(TSetup& ASetup, const TWorkflowEditorKind& AKind,
                             std::vector<TWorkflowPairTexts> APairs);

    TWorkflowPairsView* PairsView() const;

protected:
    QList<TStateCombo> StateCombos() const override;
    void SetKindTexts() override;
    // The initial state's group of a quote's editor, in the same texts in every language.
    void SetBudgetInitialStateTexts();

private:
    std::vector<TWorkflowPairTexts> FPairs;
};

// Sales quotes ("BDG_SLS"): manufacturing orders, sales orders, delivery notes and
// invoices (slots 01 to 04).
class TWorkflowBdgSlsController : public TWorkflowPairsController {
    Q_OBJECT

public:
    explicit TWorkflowBdgSlsController(TSetup& ASetup);

    TWorkflowBdgSlsView* BdgSlsView() const;

protected:
    TWorkflowsView* CreateWorkflowsView() override;
    void SetKindTexts() override;
};

// Sales orders ("ORD_SLS"): delivery notes (01) and invoices (02).
class TWorkflowOrdSlsController : public TWorkflowPairsController {
    Q_OBJECT

public:
    explicit TWorkflowOrdSlsController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};

// Sales delivery notes ("DLN_SLS"): invoices (01).
class TWorkflowDlnSlsController : public TWorkflowPairsController {
    Q_OBJECT

public:
    explicit TWorkflowDlnSlsController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};

// Sales invoices ("INV_SLS"): receivables (01), the settlement (02) and the journal entry
// (03), whose two states Delete leaves as they are.
class TWorkflowInvSlsController : public TWorkflowPairsController {
    Q_OBJECT

public:
    explicit TWorkflowInvSlsController(TSetup& ASetup);

protected:
    TWorkflowsView* CreateWorkflowsView() override;
};
