#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"
#include "IntlProfiles.h"
#include "ORMProfile.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

class QAbstractButton;
class QTreeWidgetItem;
class TProfilesController;
class TProfilesModel;
class TProfilesView;

// The profiles screen: lists the profiles, edits a profile's code, name and
// enabled mark with its option tree, fills the tree from a built-in template
// through the database program, and deletes a profile no user holds. Opened by
// the name "TProfilesController"; its creation runs the database program's
// version check (the windowless profiles controller does it).
//
// A template written for the edited code and not accepted is undone: Cancel puts
// back the options the code had before, so a cancelled edit changes nothing.
class TProfilesScreenController : public TModuleController {
    Q_OBJECT

public:
    // 0 idle, 1 modifying the shown profile, 2 inserting (new or clone).
    enum TState { stIdle = 0, stModify = 1, stInsert = 2 };

    explicit TProfilesScreenController(TSetup& ASetup);
    ~TProfilesScreenController() override;

    // Message 2 (the language changed) sets the texts and lists the profiles again.
    void MessageListener(int ASenderID, int AMessageID) override;

    TProfilesView* ProfilesView() const;
    TState State() const { return FState; }
    // The profile being edited, or null.
    const TProfileOrm* EditItem() const { return FEditItem.get(); }

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;
    QString LinkedWindowGoneText() const override;

private:
    TProfilesModel& Model() const;
    void WireView(TProfilesView& AView);
    void OnClick(QAbstractButton* AButton, void (TProfilesScreenController::*AHandler)());

    void RefreshTreeView();
    void RebuildKeepingPosition();
    static QString ProfileKey(const TProfileOrm& AProfile);
    void SelectProfile(int ARow);
    int SelectedRow() const;
    void SyncTreeView();
    void RefreshTreeViewOptions(const TOptionList& AOptions);
    void AddOptionItems(QTreeWidgetItem* AParent, const TOptionList& AOptions);
    void ShowRecord(const TProfileOrm* AProfile);
    void ReadEdits();
    void StartEditing(std::unique_ptr<TProfileOrm> AItem, TState AState, bool ACodeEditable);
    void EndEditing();

    void OnClick_Clone();
    void OnClick_AdminOptions();
    void OnClick_UserOptions();
    void OnClick_ObserverOptions();
    void OnClick_RegenerateCleanUpOptions();
    void GenerateOptions(const QString& AProfileType, const QString& AOperation);
    bool ValidateEdited();
    void RunTemplate(const QString& AOperation, const QString& ACode);
    void KeepStoredOptions(const QString& ACode);
    void RestoreStoredOptions(const QString& AExceptCode);
    void OnOptionChanged(QTreeWidgetItem* AItem, int AColumn);
    void GoToEditPage();
    void Navigate(int ARow);

    std::unique_ptr<TProfilesController> FProfiles;
    TIntlProfiles FIntlProfiles;
    QStandardItemModel FRows;
    std::vector<std::unique_ptr<TProfileOrm>> FListItems;
    std::unique_ptr<TProfileOrm> FShowItem;
    std::unique_ptr<TProfileOrm> FEditItem;
    TState FState = stIdle;
    bool FFillingOptions = false;
    // The stored options of each code a template rewrote during this edit.
    std::map<QString, TOptionList> FStoredBeforeTemplate;
};

// Registers the administration screens by class name; the program calls it once.
void RegisterAdminControllers();
