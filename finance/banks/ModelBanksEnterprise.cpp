#include "ModelBanksEnterprise.h"

#include "DMBanksEnterprise.h"

TBanksEnterpriseModel::TBanksEnterpriseModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TMasterTableModel(DMBanksEnterprise::Table(), ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TBanksEnterpriseModel::NewRecord() const {
    return std::make_unique<TBankEnterpriseOrm>(DisplayFormats());
}

std::unique_ptr<TBankEnterpriseOrm> TBanksEnterpriseModel::GetCurrent() const {
    auto record = std::make_unique<TBankEnterpriseOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}
