#pragma once

#include "Corvelan.BulkScreenController.h"
#include "IntlBulkComponents.h"
#include "ModelBulkComponents.h"

#include <memory>

class QCheckBox;
class TBulkComponentsView;
class TMemTableModel;
class TPartyLookups;

// The configuration-components bulk tool: type criteria on the configuration rows and
// their parents, list the matching rows (edit mode), rework their formulas in the grid,
// drop marked rows, and save the modified rows into their configurations at once.
// Nothing reaches the database until the save; closing is refused while a list is
// loaded. Opened by the name "TBulkComponentsController".
class TBulkComponentsController : public TBulkScreenController {
    Q_OBJECT

public:
    explicit TBulkComponentsController(TSetup& ASetup);
    ~TBulkComponentsController() override;

    void Run() override;
    // Also plays the activation animation when opened with a hook.
    // Message 2 (the language changed) sets the texts again; the grid's headers follow
    // at the next search.
    void MessageListener(int ASenderID, int AMessageID) override;

    TBulkComponentsView* BulkComponentsView() const;
    TBulkComponentsModel& Model() const { return *FModel; }
    TPartyLookups& Lookups() const { return *FLookups; }
    // The column the next search sorts by; empty for the default.
    const QString& OrderBy() const { return FOrderBy; }
    // The grid's (model) column of a result field, for the column menus; -1 for none.
    int GridColumn(const QString& AField) const { return FModel->Column(AField); }

    void SetIntlViewTexts() override;
    void ApplyColumnsPresentation() override;
    bool SelectionCriteriaIsCorrect();

    void OnClick_ExecuteSelect();
    void OnClick_SaveToDatabase();
    void OnClick_Cancel();
    void OnClick_ViewQuery();
    void OnClick_CleanupMarked();
    // The clearing step of the cancel, without its question.
    void ClearResults();
    // The stored state under the same criteria: the clearing step, then the search.
    void RefreshResults();

private:
    void InitializeView() override;
    QWidget* AnimatedRoot() const override;
    void CreateLookups();
    void RegisterControls();
    void WireView();
    void OnCheckBoxOrderByChange(QCheckBox* ABox);
    std::unique_ptr<TBulkConfigCompSearchOrm> CriteriaRecord() const;
    QString OrderTextOf(const QCheckBox* ABox) const;

    std::unique_ptr<TBulkComponentsModel> FModel;
    std::unique_ptr<TMemTableModel> FGridModel;
    std::unique_ptr<TPartyLookups> FLookups;
    TIntlBulkComponents FIntl;
    QString FOrderBy;
    bool FOrderByFenceUp = true;
    QString FLastQuery;
};
