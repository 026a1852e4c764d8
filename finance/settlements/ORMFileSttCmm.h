#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// An attached file of a settlement (FILES_STT_CMM); the database numbers it.
class TFileSttCmmOrm final : public TCustomOrm {
public:
    explicit TFileSttCmmOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TFileSttCmmOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
