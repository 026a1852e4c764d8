#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of TAXES: a value-added-tax rate with its equivalence surcharge.
class TTaxOrm : public TCustomOrm {
public:
    explicit TTaxOrm(const TDisplayFormats& formats);

    std::unique_ptr<TTaxOrm> Clone() const { return CloneOrm(*this); }
    // Every column of TAXES.
    static const TRecordColumns& Columns();

    TOrmField* FCD_TAX = nullptr;
    TOrmField* FDS_TAX = nullptr;
    TOrmField* FPRC_TAX = nullptr;
    TOrmField* FPRC_SURCHARGE = nullptr;
    TOrmField* FDTE_INI_EFFECT = nullptr;
    TOrmField* FDTE_END_EFFECT = nullptr;
    TOrmField* FSPECIAL = nullptr;

protected:
    void Initialize() override;
};
