#pragma once

#include "Corvelan.BulkScreenController.h"
#include "IntlBulkComponents.h"
#include "ModelBulkComponents.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class TItemOrm;
class TShowItemController;
class QPoint;
class TBulkComponentsView;
class TCancellableProgress;
struct TBulkColumnMenu;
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
    QTableView* ResultsGrid() const override;
    bool SelectionCriteriaIsCorrect() override;

    // Its own search, cancel and statement: the criteria of this screen are not the
    // frame's.
    void OnClick_ExecuteSelect();
    void OnClick_SaveToDatabase() override;
    void OnClick_Cancel();
    void OnClick_ViewQuery();

    using TValueChanged = TBulkComponentsModel::TValueChanged;
    void OnClick_CheckMarkMenu();
    // The actions of a column's menu: ask for the values, then ChangeValue.
    void OnClick_ReplaceTextBy(const TBulkColumnMenu& AColumn);
    void OnClick_AddATextAt(const TBulkColumnMenu& AColumn);
    void OnClick_AskForNewValue(const TBulkColumnMenu& AColumn);
    // One change on every listed row; a refused package or path says why.
    void ChangeValue(TValueChanged AMember, const QString& AFirst, const QString& ASecond);
    // The menu of a result field at a screen point; false for a field without one.
    bool OpenColumnMenu(const QString& AField, const QPoint& AGlobal);
    void OnClick_ModifyField();

    // The item card on the current row's component (the one quoted code of its formula;
    // empty otherwise); the screen is disabled until the card closes.
    void OnDblClick_Grid();
    void OnClick_OK_ShowItems(TCustomController& ACard, const TItemOrm* AItem);
    void OnClick_Cancel_ShowItems(TShowItemController& ACard);
    // The item becomes the card's row's component.
    void SetItem(const TItemOrm& AItem);

    // The component commands: written at once, then listed again.
    void OnClick_AddConfigComp();
    void OnClick_ChangeConfigCompBy();
    void OnClick_DeleteConfigComp();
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
    void WireMenus();
    // The code typed in the component commands' prompt; none for "specify".
    std::optional<QString> AskCode(const QString& ACaption, const QString& ALabel);
    bool ItemExists(const QString& ACode);
    // A component command in one transaction under the progress window, then the list again.
    void RunCommand(const std::function<bool(TCancellableProgress&)>& AWrite);
    std::unique_ptr<TBulkConfigCompSearchOrm> CriteriaRecord() const;
    QString OrderTextOf(const QCheckBox* ABox) const;

    std::unique_ptr<TBulkComponentsModel> FModel;
    std::unique_ptr<TMemTableModel> FGridModel;
    std::unique_ptr<TPartyLookups> FLookups;
    TIntlBulkComponents FIntl;
    QString FLastQuery;
    QPointer<TShowItemController> FCard;
    int FCardRow = -1;
};
