#pragma once

#include "ModelMasterData.h"
#include "ORMPaymentForm.h"

// The payment forms of the enterprise (table PAYMENT_FORMS), keyed by a code of up to
// three characters; the lookup of the receivables planning.
class TPaymentFormsModel : public TMasterDataModel {
public:
    TPaymentFormsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                       bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // PROMPT_PAYMENT and REMITTANCES "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // The list of free due days (whole numbers separated by commas) replaces the
    // number of payments and the columns it is not compatible with; without a list
    // there must be at least one payment. A blank list becomes NULL.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

    // Whether a row has the code, its blanks trimmed.
    bool Exists(const QString& ACode) const;
    std::unique_ptr<TPaymentFormOrm> GetCurrent() const;
    // The payment form of that code as a new record owned by the caller, whatever the
    // list shows; fails with "Payment form not found: " and the code when none has it.
    std::unique_ptr<TPaymentFormOrm> LoadPaymentForm(const QString& ACode) const;

protected:
    TMasterFailureTexts FailureTexts() const override;
};
