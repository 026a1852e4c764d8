#pragma once

#include "ModelMasterData.h"
#include "ORMPackageType.h"

// The package types of the factory (table PACKAGE_TYPES), named by the item types.
class TPackageTypesModel : public TMasterDataModel {
public:
    TPackageTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                       bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // Code and name empty; the decimals and the notes null.
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // The code's characters; then the tare and the volume must be given (no message).
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

protected:
    TMasterFailureTexts FailureTexts() const override;
};
