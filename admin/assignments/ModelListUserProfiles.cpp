#include "ModelListUserProfiles.h"

#include "DMListProfiles.h"

TListUserProfilesModel::TListUserProfilesModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TAssignmentOffersModel(ADBController, ADisplayFormats, QStringLiteral("CD_ENTERPRISE")) {
    if (AInitialize) DoInitialize();
}

void TListUserProfilesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    Prepare(DMListProfiles::UserProfiles);
}
