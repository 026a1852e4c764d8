#pragma once

#include "Corvelan.BulkScreenController.h"
#include "IntlBulkItems.h"
#include "ModelBulkItems.h"

#include <memory>
#include <optional>

class TBulkItemsView;
class TCancellableProgress;
class TMemTableModel;

// The bulk items screen: list the active items matching the criteria (edit mode), narrow
// the list with marks, change one column of every listed row, give them new codes, delete
// them or their configurations, copy a configuration into them, and save the flagged rows
// in one transaction. Closing is refused while a list is shown. Opened by the name
// "TBulkItemsController".
class TBulkItemsController : public TBulkScreenController {
    Q_OBJECT

public:
    explicit TBulkItemsController(TSetup& ASetup);
    ~TBulkItemsController() override;

    void Run() override;

    TBulkItemsView* BulkItemsView() const;
    TBulkItemsModel& Model() const { return *FModel; }
    const QString& OrderBy() const { return FOrderBy; }

    void SetIntlViewTexts() override;
    void ApplyColumnsPresentation() override;

    void OnClick_SaveToDatabase() override;
    void OnDblClick_Grid();

    void OnClick_AskForNewValue();
    void OnClick_ConfirmClear();
    void OnClick_RemoveFirstCaseOf();
    void OnClick_ReplaceTextBy();
    void OnClick_AddATextAt();
    void OnClick_PathReplaceTextBy();
    void OnClick_PathAddATextAt();
    void OnClick_CopyItems();
    void OnClick_DeleteItemsAndHisConfiguration();
    void OnClick_DeleteCurrenConfiguration();
    void OnClick_CopyConfigurationFrom();

private:
    // A value column of the menus: its change, its name in prompts and the criteria box
    // that shows the value given.
    struct TValueColumn {
        TValueChanged Member = TValueChanged::vcNone;
        QString Name;
        bool Dimension = false;
    };

    void InitializeView() override;
    std::optional<int> SearchList() override;
    void EmptyList() override { FModel->ClearResults(); }
    QString CancelQuestion() const override;
    void WireView();
    QString CurrentColumn() const;
    TValueColumn ValueColumn(const QString& AColumn) const;
    std::unique_ptr<TBulkItemSearchOrm> CriteriaRecord() const;
    void SetCriterionText(const QString& AColumn, const QString& AText);
    void RefuseItemTypeValue();
    void ReplaceText(TValueChanged AMember, const QString& ACaption, const QString& AColumn);
    void AddText(TValueChanged AMember, const QString& ACaption, const QString& AColumn);
    void DeleteListed(TBulkItemsModel::TDeleteKind AKind, const QString& AClosing);
    // Empties the list as the cancel does and, once it is empty, searches again.
    void SearchAgain();
    std::unique_ptr<TCancellableProgress> Progress(const QString& ATitle) const;

    std::unique_ptr<TBulkItemsModel> FModel;
    std::unique_ptr<TMemTableModel> FGridModel;
    TIntlBulkItems FIntl;
};
