#include "ControllerConfigUser.h"

#include "AdminSetupAccess.h"

TConfigUserController::TConfigUserController(TSetup& ASetup)
    : FSetup(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), false) {
    FModel.SetUserName(LoggedUserCode(ASetup));
    FModel.DoInitialize();
}

void TConfigUserController::CheckUserInDB() {
    FModel.CheckUserInDB(LoggedUserCode(FSetup));
    // The first row of a new user is then the one in force.
    FModel.Refresh();
}

void TConfigUserController::CheckConfigUserExist() {
    FModel.CheckConfigUserRowExist();
}

std::unique_ptr<TConfigUserOrm> TConfigUserController::GetCurrentConfigUser() {
    return FModel.GetCurrent();
}
