#pragma once

#include "ControllerWorkflows.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

#include <QSet>

#include <memory>
#include <vector>

class TDocStateOrm;
class TDocTypeOrm;
class TIntlWorkflows;
class TUserOrm;
class TWorkflowOrm;
class TWFNextStateOrm;
class TWorkflowsView;
class QComboBox;
class QListWidgetItem;

// What sets one document kind's workflow editor apart.
struct TWorkflowEditorKind {
    QString DocType;
    TAppModule Module;
    // The caption, a TIntlCommon text.
    const QString* Caption;
    // The kind's noun put into the initial-state explanation (a TIntlWorkflows text).
    const QString* Word;
};

// The workflow editor of one document type: its DOC_TYPES row on the upper pane
// (Modify, Accept, Cancel), its steps and the next states of each step, dragged from
// the possible states and written at once, and every user's rights per state. The
// lists react only in edit mode; Accept and Cancel store the order shown in both
// lists (changes in the lists stay stored after Cancel).
class TWorkflowsEditorController : public TViewController, public TWorkflowsController {
    Q_OBJECT

public:
    TWorkflowsEditorController(TSetup& ASetup, const TWorkflowEditorKind& AKind);
    ~TWorkflowsEditorController() override;

    void Run() override;
    // 1 from the document-states screen: the initial-state chooser reads the steps
    // again; 2: the texts of the new language.
    void MessageListener(int ASenderID, int AMessageID) override;

    TWorkflowsView* WorkflowsView() const;
    // 0 browsing, 1 modifying the type's row.
    int State() const { return FState; }

    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();
    // Stores the order of the next states and the steps shown and lists them again.
    void RenumSaveAndRefreshWorkflowAndNextStates();
    void RefreshConstraints();
    void AfterChangeMode(TMode AMode);

    static QString TextNoConstraintRow(TLanguageLocation ALang);

protected:
    // A state combo a kind adds to the type's row (the state its documents must be in
    // for a conversion, or take after it): the column it shows, and whether Delete clears
    // it while modifying. A stored state that is not a step of the workflow is kept
    // unless it is cleared so.
    struct TStateCombo {
        QComboBox* Combo;
        QString Column;
        bool DeleteClears = true;
    };

    virtual TWorkflowsView* CreateWorkflowsView() = 0;
    const TWorkflowEditorKind& Kind() const { return FKind; }
    void SetIntlViewTexts();
    // The kind's state combos, filled with the type's steps (description, code in step order).
    virtual QList<TStateCombo> StateCombos() const { return {}; }
    virtual void SetKindTexts() {}
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void RegisterControls();
    void WireHandlers();
    void FillLists();
    void RebuildSteps(const QString& ASelectState);
    void ShowNextStates(const QString& AState);
    void FillInitialStateChooser();
    void SelectFirstStep();
    QList<TWorkflowOrm*> StepsShown() const;
    QList<TWFNextStateOrm*> NextStatesShown() const;
    void ShowItem(const TDocTypeOrm& AItem);
    void TakeEdits();
    void FillStateCombos(const QList<QPair<QString, QString>>& AStates);
    // Delete on a state combo; false when the combo is none of the kind's.
    bool StateComboDelete(QObject* ACombo);

    void OnStepDropped(const QString& AState);
    void OnNextStateDropped(const QString& AState);
    void OnStepClicked();
    void OnStepDelete();
    void OnNextStateDelete();
    void OnConstraintChanged(QListWidgetItem* AItem);

    TWorkflowEditorKind FKind;
    std::unique_ptr<TIntlWorkflows> FIntlWorkflows;
    std::unique_ptr<TDocTypeOrm> FShowItem;
    std::unique_ptr<TDocTypeOrm> FEditItem;
    std::vector<std::unique_ptr<TDocStateOrm>> FDocStates;
    std::vector<std::unique_ptr<TWorkflowOrm>> FSteps;
    std::vector<std::unique_ptr<TWFNextStateOrm>> FWFNextStates;
    std::vector<std::unique_ptr<TUserOrm>> FUsers;
    // The columns cleared by Delete since the last Modify.
    QSet<QString> FCleared;
    bool FListsLive = false;
    bool FConstraintStored = false;
    int FState = 0;
};
