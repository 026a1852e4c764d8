#include "ControllerProfiles.h"

#include "AdminSetupAccess.h"
#include "Corvelan.ShuttleFiles.h"

TProfilesController::TProfilesController(TSetup& ASetup)
    : FSetup(ASetup), FModel(CheckedSystemConnection(ASetup), ASetup.DisplayFormats(), false) {
    FModel.Language = ASetup.Language();
    FModel.DoInitialize();
}

// The version check comes before anything touches the database.
TDBController& TProfilesController::CheckedSystemConnection(TSetup& ASetup) {
    RequireCorrectShuttleVersion(ASetup.GetDataDBSuttle(), ASetup.GetShuttleFileName());
    return SystemConnection(ASetup);
}

TOptionList TProfilesController::GetProfile() const {
    TOptionList options;
    FModel.LoadProfile(FSetup.GetApplicationText(), FSetup.CD_PROFILE(), QString::fromLatin1(OptionsRootCode),
                       options);
    return options;
}
