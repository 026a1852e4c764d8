#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of MNF_STATIONS: a work place of the factory, whether it is in use ("Y"/"N")
// and its photo (the bytes of a PNG file).
class TMnfStationOrm : public TCustomOrm {
public:
    explicit TMnfStationOrm(const TDisplayFormats& formats);

    std::unique_ptr<TMnfStationOrm> Clone() const { return CloneOrm(*this); }
    // Every column of MNF_STATIONS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_MNF_STATION = nullptr;
    TOrmField* FDS_MNF_STATION = nullptr;
    TOrmField* FACTIVE = nullptr;
    TOrmField* FIMG_PHOTO = nullptr;

protected:
    void Initialize() override;
};
