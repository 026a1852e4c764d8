#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The criteria of the bulk price search, bound to no table. A null pattern or measure
// sets no condition; a NOT_ flag "Y" negates its pattern.
class TBulkPriceSearchOrm : public TCustomOrm {
public:
    explicit TBulkPriceSearchOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkPriceSearchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One row of the bulk price list: an active item with its price in the searched schema.
class TBulkPriceOrm : public TCustomOrm {
public:
    explicit TBulkPriceOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkPriceOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCHECK_MARK = nullptr;
    TOrmField* FPRICE = nullptr;
    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FWAS_MODIFIED = nullptr;

protected:
    void Initialize() override;
};
