#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A numbering series (a row of SERIES): the document kind it numbers, its counter,
// manual numbering, tax regime, the series of the documents converted from it and
// its own print design.
class TSeriesOrm final : public TCustomOrm {
public:
    explicit TSeriesOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSeriesOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_SERIES = nullptr;
    TOrmField* FDOCUMENT = nullptr;
    TOrmField* FDS_SERIES = nullptr;
    TOrmField* FPRIORITY = nullptr;
    TOrmField* FJOURNAL_TYPE = nullptr;
    TOrmField* FCOUNTER = nullptr;   // the last number fixed; the next is COUNTER + 1
    TOrmField* FIS_MANUAL = nullptr; // "Y": the user types the number
    TOrmField* FVAT_REGIME = nullptr;
    TOrmField* FACTIVE = nullptr;
    TOrmField* FCD_SERIES_ORDERS = nullptr;
    TOrmField* FCD_SERIES_DELIVERYN = nullptr;
    TOrmField* FCD_SERIES_INVOICES = nullptr;
    TOrmField* FCD_SERIES_EVENTS = nullptr;
    TOrmField* FCD_REPORTGROUP = nullptr;
    TOrmField* FCD_REPORT = nullptr;
    TOrmField* FNCOPIES = nullptr;

protected:
    void Initialize() override;
};
