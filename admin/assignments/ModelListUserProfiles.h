#pragma once

#include "ModelListEnterpriseProfiles.h"

// The offers for one enterprise: every user who is not a configurator and holds no
// profile in it yet, with each profile of the enterprise's application.
class TListUserProfilesModel : public TAssignmentOffersModel {
public:
    TListUserProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize);
    void DoInitialize() override;

    const QString& CD_ENTERPRISE() const { return KeyValue(); }
    void SetCD_ENTERPRISE(const QString& AEnterprise) { SetKeyValue(AEnterprise); }
};
