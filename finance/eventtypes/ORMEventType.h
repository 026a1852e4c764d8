#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of EVENT_TYPES: the code that classifies receivables and payment events.
class TEventTypeOrm : public TCustomOrm {
public:
    explicit TEventTypeOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TEventTypeOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

    TOrmField* FCD_EVENT_TYPE = nullptr;

protected:
    void Initialize() override;
};
