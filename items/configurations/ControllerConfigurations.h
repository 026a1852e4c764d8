#pragma once

#include "Corvelan.Modes.h"
#include "Corvelan.ModuleController.h"
#include "ItemDrawing.h"
#include "ModelConfigurations.h"
#include "ORMItems.h"
#include "OpenSCADViewer.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QListWidget;
class QMimeData;
class QModelIndex;
class QPersistentModelIndex;
class QPlainTextEdit;
class QToolButton;
class TBindDataSet;
class TConfigurationsTreeModel;
class TConfigurationsView;
class TIntlConfigurations;
class TItemTypesModel;
class TReportingController;

// The configuration editor of one item: the item's configuration rows expanded into
// the deploy tree, the member of the selected row in the formula form, the item's own
// price and cost formulas in the header. Opened by the item screen (ShowConfiguration);
// a controller that was never run serves LoadConfiguration without a window.
//
// The units by what they do: the window here; its texts (ControllerConfigurationsTexts);
// the item's header, formulas and prices (ControllerConfigurationsItem); the deploy tree
// and the edited member (ControllerConfigurationsDeploy); the member on the formula form
// (ControllerConfigurationsForm); the bill of materials and reports
// (ControllerConfigurationsBOM); the commands on rows and between items
// (ControllerConfigurationsCommands, ControllerConfigurationsRows). The drawing and the
// item's properties are hooks (the virtual no-op handlers below), filled in by the screen
// that builds on this one.
class TConfigurationsController : public TViewController, public TItemConfigurationEditor {
    Q_OBJECT

public:
    using TMembers = TConfigMemberOrm::TMembers;
    using TNotifyEvent = std::function<void(QObject* ASender)>;

    explicit TConfigurationsController(TSetup& ASetup);
    // Refuses nothing (a destructor cannot): an edit still open is dropped.
    ~TConfigurationsController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    // Shows a copy of the item with its expanded configuration; false, with a status
    // message, while a row is being edited.
    bool ShowConfiguration(const TItemOrm& AItem);
    // Expands and evaluates the item itself, headless; the expansion's result text.
    QString LoadConfiguration(TItemOrm& AItem);
    // Called with the controller after the configuration's rows were deleted.
    TNotifyEvent DelegDeletedConfiguration;

    TConfigurationsView* ConfigurationsView() const;
    TConfigurationsModel& Model() const { return *FModel; }
    TConfigurationsTreeModel& TreeModel() const { return *FTreeModel; }
    TItemOrm* Item() const { return FItem.get(); }
    TConfigMemberOrm* ShowComponent() const { return FShowComponent; }
    TConfigMemberOrm* EditComponent() const { return FEditComponent.get(); }
    // The bill of materials the B.O.M. button built last.
    const TBillOfMaterials& BOM() const { return FBOM; }
    int Opacity() const { return FOpacity; }
    bool Expanded() const { return FExpanded; }

    // The layout and orientation text of a row in the user's language: "H-Front".
    QString SetLayoutText(const QString& ALayout, const QString& AOrientation) const;
    void SetIntlViewTexts();
    void RefreshTreeView();
    void SyncTreeView();
    // Shows what the edited member would become: an evaluated copy takes the place of
    // the selected row's member in the item's list, in the tree and as the shown member.
    void EvaluateSelectedMember();
    // The item's own formulas with a fresh synonym table; failures reach the caller.
    void EvaluateItem(TItemOrm& AItem);
    // Places the dimension controls in the slots of the layout and grain orientation;
    // '#' for either leaves them where they are.
    void ReorganizeDimensionControls(QChar ALayout, QChar AOrientation);
    void HideInapplicableControls(const TConfigMemberOrm& AMember);

    // First character of the field when not blank, else the default.
    static QChar Coalesce(const TOrmField& AField, QChar ADefault);
    // The first field's text when not blank, else the second's.
    static QString Coalesce(const TOrmField& AFirst, const TOrmField& ASecond);
    // The item header's calculated texts: "600 x 400 x 19" and "F = F01, T = T1, M = UD, C = BLA, ".
    static QString ItemDimensionsText(const TCustomOrm& AItem);
    static QString ItemPropsText(const TCustomOrm& AItem);

    // Handlers the window calls (public for the screens that build on this one).
    void OnClick_BOM();
    void OnClick_TreeViewItem();
    void OnClickRadioButtonLAYOUT(QObject* ASender);
    void OnClickRadioButtonORIENTATION(QObject* ASender);
    void OnClick_ImageWizardLayout();
    void OnClick_HelpLayout();
    void OnDoubleClick_EditFormula();
    void OnDblClick_EditFORMULA_CALC_PRICE();
    void OnDblClick_EditFORMULA_CALC_COST();
    void OnClick_ApplyPriceToItem();
    void OnClick_ApplyCostToItem();
    // Prints the bill of materials through its own template, shown in a preview.
    void OnClick_Report();
    void OnClick_ReportsDesign();
    void OnClick_ExportConfig();
    void OnClick_Help();
    // True when the key was handled (and is consumed).
    bool OnKeyDown(int AKey, QWidget* AFocused);

protected:
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    // The edited member becomes a copy of the shown one, bound to the form, and the
    // window goes into edit mode; nothing without a first-level row selected.
    bool BeginEdit();
    // Drops the edited copy and shows the selected row's member again in view mode.
    void DropEdit();
    bool SelectedIsFirstLevel() const;
    QModelIndex SelectedRow() const;

    // Row commands, item navigation and the item picker.
    virtual void OnClick_Modify();
    virtual void OnClick_Save();
    virtual void OnClick_Cancel();
    virtual void OnClick_Return();
    virtual void OnClick_BtnOK();
    virtual void OnClick_Delete();
    virtual void OnClick_Clone();
    virtual void OnClick_Detail();
    virtual void OnDblClick_TreeView();

public:
    // The item screen's use of the editor.
    bool ShowConfiguration(TItemOrm& AItem) override;
    // Asks, deletes the configured item's own rows, calls DelegDeletedConfiguration and
    // closes; a failure is shown and the window stays open.
    void DeleteConfiguration() override;
    void SetOnDeletedConfiguration(std::function<void()> AHook) override;

    // One parent item left by Detail: its code and the viewer's camera at that moment.
    struct TItemStackEntry {
        QString ItemCode;
        std::optional<TOpenSCADViewport> Viewport;
    };
    // Newest last; TreeViewPrevious shows one row per entry.
    const QList<TItemStackEntry>& ItemStack() const { return FItemStack; }

protected:
    // The open 3D viewer; none while no viewer window exists.
    virtual TOpenSCADViewer* OpenSCADViewer() const;
    // The configured item goes on the item stack, as Detail leaves it.
    void PushItemStack();

private:
    // The item becomes the configured item, its configuration expanded when it holds
    // none, and the tree is rebuilt.
    void TakeItem(std::unique_ptr<TItemOrm> AItem);
    // The item of that code as stored; none, with a status message, when it is gone.
    std::unique_ptr<TItemOrm> ReadItem(const QString& ACode);
    void PopItemStack();
    void DeleteRow(const QPersistentModelIndex& ARow, const TConfigMemberOrm* AMember);
    // No row selected and no member shown.
    void SelectNoRow();
    // The edited copy takes the shown member's place with its branch.
    void StoreEditedMember();
    // The script memos into the edited member; blank ones as none.
    void TakeScriptsIntoEditedMember();
    // True, with the compiler's message and the memo on its line, when the script does not
    // compile; true, with the engine's reason and the edit focused, when a formula of the
    // edited member does not compile or does not evaluate within the configured item.
    bool RefuseInvalidScript(const QString& AField, bool AFinal);
    bool RefuseInvalidFormula();
    // Reads the edited copy's branch again; refuses a branch naming the configured item.
    void ExpandEditedBranch();
    // Whether the member, or a member of its branch, is the configured item itself.
    bool ComposesConfiguredItem(const TConfigMemberOrm& AMember) const;
    void ResetViewLater();
    bool InEditMode() const;

    QList<TItemStackEntry> FItemStack;

protected:
    // Rows: insertion, copy and paste, moves, the tree's pop-up menu.
    virtual void OnClick_ItemList();
    virtual void CollapseAndExpandItems();
    virtual void OnClick_CollapseAll();
    virtual void OnClick_ExpandAll();
    virtual void OnClick_MoveUpDeploy();
    virtual void OnClick_MoveDownDeploy();
    virtual void OpenConfigurationInANewInstance();
    virtual void ShowItem();
    virtual void OnClick_CopyComponent();
    virtual void OnClick_PasteComponent();

public:
    // Writes the first-level rows, in tree order, as the item's stored configuration
    // numbered 0, 1, 2 ..., in one transaction. False when nothing was written: in edit
    // mode; on a failure (shown; the stored rows and the tree stay as they were); or
    // when the stored rows changed since this editor read them and the user keeps them
    // (Cancel) or reloads them (No: the tree then shows the stored rows, new members).
    bool SaveChanges();
    // Appends a first-level member for the item, stores the rows and selects the new row.
    void InsertComponent(const TItemOrm& AItem);
    // The item picker's confirmation; refused with a status message in edit mode.
    void OnClick_OK_NewComponent(QObject* ASender, const TItemOrm& AItem);
    // Whether a dragged record may be dropped on ATarget: an item on the drop target.
    bool DragOver(QObject* ATarget, const QMimeData* AData) const;
    // A dropped item record inserts its item; another record only says so.
    void DragDrop(QObject* ATarget, const QMimeData* AData);
    // Enables the paste entry while a copy is kept and a first-level row is selected.
    void OnPopup_TreeViewPopup();
    TConfigMemberOrm* SavedComponent() const { return FSavedComponent.get(); }

protected:
    // Remembers what the stored rows of the shown item look like now.
    void RememberStoredRows();
    // Tells the other screens (message 1) that stored rows changed.
    void AnnounceStoredRows();
    // The shown item again with its stored rows.
    void ReloadStoredRows();
    void WireRows();
    // True when the event was a drag or drop on the insertion target, now handled.
    bool FilterRowDrop(QObject* AWatched, QEvent* AEvent);
    // Adds the member as the last first-level row, stores the rows and shows it.
    void AppendFirstLevelMember(std::unique_ptr<TConfigMemberOrm> AMember);
    void MoveSelectedRow(int AStep, const QString& AAtTheEnd);
    void DrawIfAutoDrawingOn();

    // The stored rows as this editor last read or wrote them.
    QByteArray FStoredRows;
    // Counts the reloads; a caller holding members checks it after SaveChanges.
    int FRowsReloads = 0;
    // Drawing.
    virtual void OnClick_DrawOpenSCAD() {}
    virtual void OnClick_DrawingCommand(const QString& AButton) { Q_UNUSED(AButton) }
    // The item's properties.
    virtual void OnClick_ItemPropertyCommand(const QString& AMenuItem) { Q_UNUSED(AMenuItem) }

private:
    void InitializeView();
    void RegisterControls();
    void WireEvents();
    void WireScriptTools(const QList<QToolButton*>& ATools, QPlainTextEdit* AMemo);
    void FillScriptHelpLists();
    void InsertVariableOnListBox(QListWidget* AList, const QString& AName, const QString& AType,
                                 const QString& AMode) const;
    void AfterChangeMode(TMode AMode);
    void OnShowForm();
    void OnFormActivate();
    void SetSynonymLabels();
    void ShowItemValues();
    void ShowMemberValues();
    void BindShownMember(TConfigMemberOrm* AMember);
    void ClearMemberForm();
    void InstallRowButtons();
    void OnRowButton(const QString& AButton, const QModelIndex& ARow);
    TBillOfMaterials BuildBillOfMaterials() const;
    // The list's heads; it keeps them while it is empty.
    void CaptionBOMList(const QStringList& ACaptions);
    void ShowBillOfMaterials();
    void EditItemFormula(const QString& AField, const QString& ACaption);
    void ApplyAmountToItem(bool APrice);
    void SaveScriptToFile(QPlainTextEdit* AMemo);
    void OpenReports(std::unique_ptr<TReportingController>& AController, bool ADesign);
    void ReplaceShownMember(std::unique_ptr<TConfigMemberOrm> ACopy);
    // The edited member with what the form holds, its calculation run and shown again.
    void TakeFormIntoEditedMember();
    TConfigMemberOrm::TSynonyms ReadSynonyms() const;
    void FreeItem();
    QList<QWidget*> DimensionControls(const QString& AAxis) const;

    std::unique_ptr<TConfigurationsModel> FModel;
    std::unique_ptr<TItemTypesModel> FModelItemTypes;
    std::unique_ptr<TBindDataSet> FItemsDataSet;
    std::unique_ptr<TBindDataSet> FConfigDataSet;
    std::unique_ptr<TItemOrm> FItem;
    TBillOfMaterials FBOM;
    TMembers FWorks;
    TConfigMemberOrm* FShowComponent = nullptr;
    std::unique_ptr<TConfigMemberOrm> FEditComponent;
    std::unique_ptr<TConfigMemberOrm> FSavedComponent;
    std::unique_ptr<TIntlConfigurations> FIntlConfigurations;
    std::unique_ptr<TReportingController> FReportDesign;
    std::unique_ptr<TReportingController> FReportList;
    TConfigurationsTreeModel* FTreeModel = nullptr;
    // Controls whose group does not apply to the shown member's kind.
    QSet<QWidget*> FInapplicable;
    bool FExpanded = false;
    bool FShowSelected = false;
    int FOpacity = 0;
};
