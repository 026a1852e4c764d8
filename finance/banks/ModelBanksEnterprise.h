#pragma once

#include "ModelMasterTable.h"
#include "ORMBankEnterprise.h"

// The enterprise's bank accounts, listed by code or, once asked, by name.
class TBanksEnterpriseModel : public TMasterTableModel {
public:
    TBanksEnterpriseModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                          bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // A refused delete fails with the model's own text, which the screen shows.
    void Delete(TCustomOrm& ARecord) override {
        Guarded([&] { TMasterTableModel::Delete(ARecord); }, FailureTexts().Delete);
    }
    std::unique_ptr<TBankEnterpriseOrm> GetCurrent() const;
};
