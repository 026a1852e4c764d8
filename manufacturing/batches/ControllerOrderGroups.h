#pragma once

#include "ControllerMasterData.h"
#include "ModelOrderGroups.h"
#include "ORMHeader.h"

#include <QList>
#include <QStandardItemModel>

#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class TOrderGroupsView;
class TReportingController;
class TWorkflowsController;

// A column of a group screen's grids: field, heading, width.
struct TGroupColumn {
    const char* Field;
    QString Header;
    int Width;
};

// The texts of the parts every group screen has.
struct TGroupTexts {
    QString Caption, AttachOrders, RemoveOrder, Report, DsgReports, NextState, EditPage, QuickNew,
        BackToSearch, TabLines;
};

// The labels of a group screen's fields: field, text.
using TGroupLabels = std::initializer_list<std::pair<const char*, const QString*>>;

// What tells one group screen from another.
struct TOrderGroupScreenKind {
    TAppModule Module;
    // The orders picker: its module (message 1 from it re-reads the orders) and class.
    TAppModule PickerModule;
    QString PickerScreen;
    // The workflow's document type.
    QString DocumentType;
    // The style name of the rows of the history tree.
    QString StateStyle;
};

// The screen of a group of manufacturing orders (a batch, a shipment): the groups searched
// and listed; the shown group's header, figures, notes, orders and previous states; New,
// Modify, Accept, Cancel and Delete (its orders freed); the move to a next state of its
// workflow; its orders attached through the orders picker and removed one by one; its
// reports. While a group is edited the list, the navigation and every command but Accept
// and Cancel wait. A kind gives the typed model calls, its fields, columns and texts.
class TOrderGroupsController : public TModuleController {
    Q_OBJECT

public:
    TOrderGroupsController(TSetup& ASetup, TOrderGroupScreenKind AKind);
    ~TOrderGroupsController() override;

    void Run() override;
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TOrderGroupsView* GroupsView() const;
    TEditState DocState() const { return FDocState; }
    QStandardItemModel& ListModel() { return FListModel; }
    QStandardItemModel& LinesModel() { return FLinesModel; }
    TWorkflowsController& Workflow() const { return *FWorkflow; }

    void OnClick_NextState();
    void OnClick_ChangeState(const QString& ANewState);
    // AShift: a new picker, not the open one.
    void OnClick_AttachOrders(bool AShift);
    void OnClick_RemoveOrder();
    void OnClick_ReportsDesign();
    void OnClick_Refresh();
    void GoTo(int ARow);

protected:
    // The kind's model and its typed reads.
    virtual TOrderGroupsModel& GroupsModel() const = 0;
    virtual void ReadList(const QString& AText, std::vector<std::unique_ptr<THeaderOrm>>& AList) = 0;
    virtual std::unique_ptr<THeaderOrm> Copy(const THeaderOrm& AGroup) const = 0;
    // The group's orders into its lines; its history.
    virtual void ReadDetails(THeaderOrm& AGroup, std::vector<std::unique_ptr<TCustomOrm>>& AHistory) = 0;
    // False when the group is gone.
    virtual bool ReadAgain(THeaderOrm& AGroup) = 0;
    // A new group with its defaults, in insert state.
    virtual std::unique_ptr<THeaderOrm> NewGroup() = 0;
    // Stores the edited group: inserted without AOld, else updated over it; false keeps the
    // screen in edit mode.
    virtual bool StoreEdits(THeaderOrm& AGroup, const THeaderOrm* AOld) = 0;

    virtual std::vector<TGroupColumn> ListColumns() const = 0;
    virtual std::vector<TGroupColumn> OrderColumns() const = 0;
    virtual QLineEdit* NumberEdit() const = 0;
    virtual QWidget* DescriptionEdit() const = 0;
    virtual QString AskForDeleteText() const = 0;
    // The kind's texts on the view (TModuleController's are set before).
    virtual void ApplyKindTexts() = 0;
    // The kind's controls and bindings (FBindings, FEditBindings, FFigureBindings).
    virtual void RegisterKindControls() = 0;
    // The kind's report list or designer.
    virtual void OpenReports(bool ADesign) = 0;
    virtual void SetPickerTarget(TCustomController& APicker, const QString& AIdGroup) = 0;
    // The hook handed to the orders picker; it calls nothing by default.
    virtual TConfirmSearchEvent PickerHook();
    // The shown record into the bound editors; none empties them.
    virtual void ShowRecord(const THeaderOrm* AGroup);
    // The caption, the common buttons and the labels of the fields.
    void ApplyGroupTexts(const TGroupTexts& ATexts, TGroupLabels ALabels);
    // The same from a texts holder with the members of those names (Caption, BtnAttachOrders,
    // BtnRemoveOrder, BtnReport, BtnDsgReports, BtnNextState, BtnEditPage, BtnQuickNew,
    // BtnBackToSearch, TabLines).
    template <class TIntl> void ApplyGroupTexts(const TIntl& AIntl, TGroupLabels ALabels) {
        ApplyGroupTexts(TGroupTexts{AIntl.Caption, AIntl.BtnAttachOrders, AIntl.BtnRemoveOrder,
                                    AIntl.BtnReport, AIntl.BtnDsgReports, AIntl.BtnNextState,
                                    AIntl.BtnEditPage, AIntl.BtnQuickNew, AIntl.BtnBackToSearch,
                                    AIntl.TabLines},
                        ALabels);
    }
    // Day columns are typed and shown without a time.
    static void ShowDays(const THeaderOrm* AGroup,
                         std::initializer_list<std::pair<QLineEdit*, const char*>> ADays);

    // The kind's view; the grids get their models here.
    virtual TOrderGroupsView* NewView() = 0;
    TFormModuleView* CreateModuleView() final;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override;
    void ViewClosing() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

    // The group shown on the edit page (the edit copy while editing); none without groups.
    const THeaderOrm* ShownGroup() const;
    THeaderOrm* EditGroup() const { return FEditItem.get(); }
    QString ShownId() const;
    bool Editing() const;
    void ShowEditPageOnLines();
    // Searches again with the box's text and selects the group of that identifier (the
    // first one when it is gone).
    void SearchAndLocate(const QString& AIdGroup);

    std::vector<TEditorBinding> FBindings;
    std::vector<TEditorBinding> FEditBindings;
    std::vector<TEditorBinding> FFigureBindings;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;

    // With no group shown, says so: true.
    bool RefusedWhenEmpty();

private:
    void WireView();
    void ShowStoredStateAfter(const QString& ARefusal);
    void ApplyColumns();
    int CurrentRow() const;
    // The row of the group with that identifier in the list as read; -1 when none.
    int RowOfGroup(const QString& AId) const;
    QString IdColumn() const;
    void ShowRow(int ARow);
    void RefreshEditPage();
    void FillLines();
    void FillPreviousStates();

    TOrderGroupScreenKind FKind;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    std::vector<std::unique_ptr<THeaderOrm>> FList;
    std::unique_ptr<THeaderOrm> FShowItem;
    std::unique_ptr<THeaderOrm> FEditItem;
    std::vector<std::unique_ptr<TCustomOrm>> FHistory;
    QList<QAction*> FNextStateItems;
    QStandardItemModel FListModel;
    QStandardItemModel FLinesModel;
    TEditState FDocState = TEditState::esNone;
    QString FSavedID;
};

// The typed reads of a group screen over its model TModel of records TGroup; the model is
// created by the kind's constructor.
template <class TModel, class TGroup> class TOrderGroupsControllerOf : public TOrderGroupsController {
public:
    using TOrderGroupsController::TOrderGroupsController;

    TModel& Model() const { return *FModel; }
    // The group shown on the edit page (the edit copy while editing); none without groups.
    const TGroup* Shown() const { return static_cast<const TGroup*>(ShownGroup()); }

protected:
    void SetModel(std::unique_ptr<TModel> AModel) { FModel = std::move(AModel); }
    TOrderGroupsModel& GroupsModel() const override { return *FModel; }
    void ReadList(const QString& AText, std::vector<std::unique_ptr<THeaderOrm>>& AList) override {
        FModel->ExecuteSearch(AText);
        AList.clear();
        for (; !FModel->Eof(); FModel->Next())
            AList.push_back(FModel->GetCurrent());
    }
    std::unique_ptr<THeaderOrm> Copy(const THeaderOrm& AGroup) const override {
        return static_cast<const TGroup&>(AGroup).Clone();
    }
    void ReadDetails(THeaderOrm& AGroup, std::vector<std::unique_ptr<TCustomOrm>>& AHistory) override {
        auto& group = static_cast<TGroup&>(AGroup);
        FModel->LoadLines(group);
        AHistory.clear();
        for (auto& state : FModel->States(group.Field(FModel->Tables().IdColumn).AsString()))
            AHistory.push_back(std::move(state));
    }
    bool ReadAgain(THeaderOrm& AGroup) override { return FModel->Refresh(static_cast<TGroup&>(AGroup)); }

private:
    std::unique_ptr<TModel> FModel;
};
