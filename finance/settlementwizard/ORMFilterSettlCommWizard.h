#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// What the settlement wizard lists: an agent range, a period of invoice dates and one
// sales-invoice series. No column is mandatory.
class TFilterSettlCommWizardOrm final : public TCustomOrm {
public:
    explicit TFilterSettlCommWizardOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TFilterSettlCommWizardOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One sales invoice as the wizard reads it.
class TSettlCommInvSlsOrm final : public TCustomOrm {
public:
    explicit TSettlCommInvSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TSettlCommInvSlsOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
