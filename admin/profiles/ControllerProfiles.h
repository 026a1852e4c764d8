#pragma once

#include "Corvelan.Setup.h"
#include "ModelProfiles.h"

// The profiles for other code, without a window: the start of work in an enterprise
// makes one to read the option rights of the logged user's profile, and frees it.
class TProfilesController {
public:
    // Runs the database program's version check first: a program of another edition,
    // or none that answers, raises EShuttleVersionMismatch, on which the desktop
    // program shows the message and ends with its exit code. Then opens the model on
    // the system database.
    explicit TProfilesController(TSetup& ASetup);

    // The complete option tree of the profile of the setup's application and profile
    // code; the caller owns it.
    TOptionList GetProfile() const;

    TProfilesModel& Model() { return FModel; }

private:
    static TDBController& CheckedSystemConnection(TSetup& ASetup);

    TSetup& FSetup;
    TProfilesModel FModel;
};
