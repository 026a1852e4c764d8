#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A row of WARNINGS: a notice an item type can carry, with its colour and sound.
class TWarningOrm : public TCustomOrm {
public:
    explicit TWarningOrm(const TDisplayFormats& formats);

    std::unique_ptr<TWarningOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_WARNING = nullptr;
    TOrmField* FDS_WARNING = nullptr;
    TOrmField* FCOLOR_PATTERN = nullptr;
    TOrmField* FWARN_SOUND = nullptr;

protected:
    void Initialize() override;
};
