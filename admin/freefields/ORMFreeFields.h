#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of the enterprise database's FREE_FIELDS: the labels the enterprise gives the
// spare columns of its master data and documents (an empty label hides the field).
class TFreeFieldsOrm final : public TCustomOrm {
public:
    explicit TFreeFieldsOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFreeFieldsOrm> Clone() const;
    // The 203 columns in order: three of control, then the labels.
    static const TRecordColumns& Columns();
    // The 200 label columns in order.
    static QStringList LabelColumns();

    TOrmField* FCD_FREE_FIELDS = nullptr;
    TOrmField* FDTT_MODIFY = nullptr;
    TOrmField* FCD_USER = nullptr;

protected:
    void Initialize() override;
};
