#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of CURRENCIES: a currency the enterprise deals in, with its exchange value.
class TCurrencyOrm : public TCustomOrm {
public:
    explicit TCurrencyOrm(const TDisplayFormats& formats);

    std::unique_ptr<TCurrencyOrm> Clone() const { return CloneOrm(*this); }
    // Every column of CURRENCIES.
    static const TRecordColumns& Columns();

    TOrmField* FCD_CURRENCY = nullptr;
    TOrmField* FDS_CURRENCY = nullptr;
    TOrmField* FDEC_CHANGE = nullptr;
    TOrmField* FNM_DECIMALS = nullptr;
    TOrmField* FDTE_UPDATE = nullptr;
    TOrmField* FFACTOR = nullptr;
    TOrmField* FSHORT_CURRENCY = nullptr;

protected:
    void Initialize() override;
};
