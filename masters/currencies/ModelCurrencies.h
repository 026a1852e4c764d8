#pragma once

#include "ModelMasterData.h"
#include "ORMCurrency.h"

// The currencies of the enterprise (table CURRENCIES), keyed by a code of up to three
// characters.
class TCurrenciesModel : public TMasterDataModel {
public:
    TCurrenciesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // DEC_CHANGE 1, NM_DECIMALS 2, FACTOR 1.
    void SetDefaultValues(TCustomOrm& ARecord) override;

    std::unique_ptr<TCurrencyOrm> GetCurrent() const;

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }
};
