#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of WARNINGS: a notice an item type can carry, with its colour and sound.
class TWarningOrm : public TCustomOrm {
public:
    explicit TWarningOrm(const TDisplayFormats& formats);

    std::unique_ptr<TWarningOrm> Clone() const { return CloneOrm(*this); }
    // Every column of WARNINGS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_WARNING = nullptr;
    TOrmField* FDS_WARNING = nullptr;
    TOrmField* FCOLOR_PATTERN = nullptr;
    TOrmField* FWARN_SOUND = nullptr;

protected:
    void Initialize() override;
};
