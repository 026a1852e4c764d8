#pragma once

#include "ModelMasterData.h"
#include "ORMDiscount.h"

// The discounts of the enterprise (table DISCOUNTS), keyed by a code of up to three
// characters. The searched columns come from the search definition "DISCOUNTS", which
// also names the ordered columns.
class TDiscountsModel : public TMasterDataModel {
public:
    TDiscountsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // OVER_PREVIOUS and FINANCIAL "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;

    std::unique_ptr<TDiscountOrm> GetCurrent() const;
    // The discount of that code as a new record owned by the caller; a code no row
    // has gives an empty record and the not-found message.
    std::unique_ptr<TDiscountOrm> GetDiscount(const QString& ACode) const;

protected:
    TMasterFailureTexts FailureTexts() const override;
};

// Hands the list query of the search "DISCOUNTS" to the program's registry.
void RegisterDiscountsListQuery();
