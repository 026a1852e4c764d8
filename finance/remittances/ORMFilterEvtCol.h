#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The conditions of the receivables offered to a remittance; each USE_ flag is "Y"
// while its condition applies. No column is required.
class TFilterEvtColOrm final : public TCustomOrm {
public:
    explicit TFilterEvtColOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TFilterEvtColOrm> Clone() const { return CloneOrm(*this); }
    // Whether the flag column holds "Y".
    bool Uses(const QString& AFlag) const;

protected:
    void Initialize() override;
};
