#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of BANKS_ENTERPRISE: one bank account of the enterprise, its SWIFT and IBAN kept
// as typed.
class TBankEnterpriseOrm : public TCustomOrm {
public:
    explicit TBankEnterpriseOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TBankEnterpriseOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

    TOrmField* FCD_BANK = nullptr;
    TOrmField* FDS_BANK = nullptr;
    TOrmField* FSWIFT = nullptr;
    TOrmField* FIBAN = nullptr;
    TOrmField* FREMARKS = nullptr;

protected:
    void Initialize() override;
};
