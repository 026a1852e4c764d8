#pragma once

#include "Corvelan.Setup.h"
#include "ModelConfigUser.h"

// The logged user's configuration for other code, without a window: the start of
// work in an enterprise makes sure the user has a row and keeps the one in force.
class TConfigUserController {
public:
    explicit TConfigUserController(TSetup& ASetup);

    void CheckUserInDB();
    void CheckConfigUserExist();
    // The logged user's row in force (or the defaults); the caller owns it.
    std::unique_ptr<TConfigUserOrm> GetCurrentConfigUser();

    TConfigUserModel& Model() { return FModel; }

private:
    TSetup& FSetup;
    TConfigUserModel FModel;
};
