#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of PACKAGE_TYPES: a kind of package, how many units it holds, its tare and volume.
class TPackageTypeOrm : public TCustomOrm {
public:
    explicit TPackageTypeOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPackageTypeOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PACKAGE_TYPES.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PACKAGE_TYPE = nullptr;
    TOrmField* FDS_PACKAGE_TYPE = nullptr;
    TOrmField* FDEC_UNITS_PACKAGE = nullptr;
    TOrmField* FDEC_EMPTY_WEIGHT = nullptr;
    TOrmField* FDEC_VOLUME = nullptr;
    TOrmField* FNOTES = nullptr;

protected:
    void Initialize() override;
};
