#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The codes the item list is narrowed by; a null code does not filter.
class TFilterItemsOrm : public TCustomOrm {
public:
    explicit TFilterItemsOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFilterItemsOrm> Clone() const { return CloneOrm(*this); }

    // The filtered columns, in the order their conditions are written.
    static const QStringList& FilteredColumns();

protected:
    void Initialize() override;
};
