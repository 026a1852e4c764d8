#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of PAYMENT_FORMS: how a document's amount is split into instalments.
class TPaymentFormOrm : public TCustomOrm {
public:
    explicit TPaymentFormOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPaymentFormOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PAYMENT_FORMS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PAYMENT_FORM = nullptr;
    TOrmField* FDS_PAYMENT_FORM = nullptr;
    TOrmField* FQTY_PAYMENTS = nullptr;
    TOrmField* FFIRST_PAYMENT = nullptr;
    TOrmField* FRATE_OF_PAYMENT = nullptr;
    TOrmField* FFREE_DUE_DATES = nullptr;
    TOrmField* FPRC_DOWN_PAYMENT = nullptr;
    TOrmField* FPRC_FINANCING = nullptr;
    TOrmField* FPROMPT_PAYMENT = nullptr;
    TOrmField* FREMITTANCES = nullptr;

protected:
    void Initialize() override;
};
