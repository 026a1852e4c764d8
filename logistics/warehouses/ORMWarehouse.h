#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of WAREHOUSES: every column but WHATSAPP.
class TWarehouseOrm : public TCustomOrm {
public:
    explicit TWarehouseOrm(const TDisplayFormats& formats);

    std::unique_ptr<TWarehouseOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

    TOrmField* FCD_WAREHOUSE = nullptr;
    TOrmField* FDS_WAREHOUSE = nullptr;
    TOrmField* FTAX_ZONE = nullptr;
    TOrmField* FACTIVE = nullptr;

protected:
    void Initialize() override;
};
