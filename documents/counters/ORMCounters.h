#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of COUNTERS: the running numbers and digit counts of the records numbered
// outside the series. The row with the highest key is the live one.
class TCountersOrm : public TCustomOrm {
public:
    explicit TCountersOrm(const TDisplayFormats& formats);

    std::unique_ptr<TCountersOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};
