#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A factory form of a station: one row of MNF_REPORTS.
class TMnfReportOrm final : public TCustomOrm {
public:
    explicit TMnfReportOrm(const TDisplayFormats& formats);

    // A new record with the same formats and values; the caller owns it.
    std::unique_ptr<TMnfReportOrm> Clone() const;
    bool HasTemplate() const { return !FREPORT->IsNull(); }

    TOrmField* FCD_MNF_STATION = nullptr;
    TOrmField* FCD_REPORT = nullptr;
    TOrmField* FDS_REPORT = nullptr;
    TOrmField* FVERSION = nullptr;
    TOrmField* FORDER_POSITION = nullptr;
    TOrmField* FDTT_MODIFY = nullptr;
    TOrmField* FREPORT = nullptr;

protected:
    void Initialize() override;
};
