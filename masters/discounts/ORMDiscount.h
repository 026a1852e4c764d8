#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of DISCOUNTS: a named percentage applied to a document's whole amount.
class TDiscountOrm : public TCustomOrm {
public:
    explicit TDiscountOrm(const TDisplayFormats& formats);

    std::unique_ptr<TDiscountOrm> Clone() const { return CloneOrm(*this); }
    // Every column of DISCOUNTS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_DISCOUNT = nullptr;
    TOrmField* FDS_DISCOUNT = nullptr;
    TOrmField* FPRC_DISCOUNT = nullptr;
    TOrmField* FOVER_PREVIOUS = nullptr;
    TOrmField* FFINANCIAL = nullptr;

protected:
    void Initialize() override;
};
