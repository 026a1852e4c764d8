#pragma once

#include "ControllerAdminScreen.h"
#include "Corvelan.ORMUser.h"
#include "IntlUsers.h"

#include <memory>
#include <vector>

class TMngPasswordController;
class TUsersModel;
class TUsersView;

// The users screen: lists, adds, changes and deletes the users of the system
// database, sets or forces a new password (only through the password dialog: a new
// user is stored once his password is accepted there; a changed password waits for
// Accept), and gives a user a profile per enterprise through the enterprise-profile
// picker. Opened by the name "TUsersController".
class TUsersController : public TAdminScreenController {
    Q_OBJECT

public:
    // 0 browsing, 1 modifying, 2 adding.
    enum TState { stBrowsing = 0, stModifying = 1, stAdding = 2 };

    explicit TUsersController(TSetup& ASetup);
    ~TUsersController() override;

    TUsersView* UsersView() const;
    TState State() const { return FState; }
    TUsersModel& Model() const { return *FModel; }
    // The user being added or modified; null otherwise.
    const TUserOrm* EditItem() const { return FEditItem.get(); }

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    TDBListModel& ListModel() const override;
    void ReadList() override;
    TCustomOrm* SelectedRecord() override;
    void ShowSelected() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

    void AssignmentChosen(const TUserEnterpriseProfileOrm& AAssignment) override;
    void IncludeAssignment() override;
    void DeleteAssignment(const TUserEnterpriseProfileOrm& AAssignment) override;
    QString TextSelectAProfile() const override;

private:
    void WireUsersView();
    void ShowRecord(const TUserOrm* AUser);
    void ReadEdits();
    void StartEditing(std::unique_ptr<TUserOrm> AItem, TState AState);
    bool ValidateEdited();
    bool SaveModified();
    void Finish(const QString& ACode);
    void ForceNewPassword();
    void ChangePassword();
    TMngPasswordController* NewPasswordDialog(std::function<void(TMngPasswordController&, int)> AOnResult);
    void PasswordSet(TMngPasswordController& ADialog, int AResult);
    void PasswordChanged(TMngPasswordController& ADialog, int AResult);

    std::unique_ptr<TUsersModel> FModel;
    TIntlUsers FIntlUsers;
    std::vector<std::unique_ptr<TUserOrm>> FListItems;
    TUserOrm* FShowItem = nullptr;
    std::unique_ptr<TUserOrm> FEditItem;
    TState FState = stBrowsing;
};
