#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of the system database's ENTERPRISES: one enterprise of one application.
class TEnterpriseOrm final : public TCustomOrm {
public:
    explicit TEnterpriseOrm(const TDisplayFormats& formats);

    std::unique_ptr<TEnterpriseOrm> Clone() const;
    // Every column of ENTERPRISES.
    static const TRecordColumns& Columns();

    // Characters of the key columns.
    static constexpr int CD_ENTERPRISE_Size = 12;
    static constexpr int APPLICATION_Size = 15;

    TOrmField* FCD_ENTERPRISE = nullptr;
    TOrmField* FAPPLICATION = nullptr;
    TOrmField* FDS_ENTERPRISE = nullptr;
    TOrmField* FCLOSED = nullptr;
    TOrmField* FBLOCKED = nullptr;

protected:
    void Initialize() override;
};
