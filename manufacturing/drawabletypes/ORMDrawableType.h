#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of DRAWABLE_TYPES: whether the drawing shows a user's parts of one kind ("T"
// drawn, "F" not), the kind by its two-digit code.
class TDrawableTypeOrm : public TCustomOrm {
public:
    explicit TDrawableTypeOrm(const TDisplayFormats& formats);

    std::unique_ptr<TDrawableTypeOrm> Clone() const { return CloneOrm(*this); }
    // Every column of DRAWABLE_TYPES.
    static const TRecordColumns& Columns();

    TOrmField* FCD_USER = nullptr;
    TOrmField* FCD_CSG_OBJECT = nullptr;
    TOrmField* FDRAWABLE = nullptr;

protected:
    void Initialize() override;
};
