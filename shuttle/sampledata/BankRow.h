#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// One invented bank account of the sample data generator.
class TBankRow final : public TCustomOrm {
public:
    explicit TBankRow(const TDisplayFormats& formats);

    std::unique_ptr<TBankRow> Clone() const;
    QString GetVersion() const;

    TOrmField* FCD_BANK = nullptr;
    TOrmField* FDS_BANK = nullptr;
    TOrmField* FSWIFT = nullptr;
    TOrmField* FIBAN = nullptr;

protected:
    void Initialize() override;
};
