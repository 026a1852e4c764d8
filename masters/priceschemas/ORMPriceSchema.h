#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of PRICE_SCHEMA: a named tariff of one price type applied to sales,
// purchases or both.
class TPriceSchemaOrm : public TCustomOrm {
public:
    explicit TPriceSchemaOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPriceSchemaOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PRICE_SCHEMA, the point value before the tax.
    static const TRecordColumns& Columns();

    TOrmField* FCD_SCHEMA = nullptr;
    TOrmField* FDS_SCHEMA = nullptr;
    TOrmField* FACTIVE = nullptr;
    TOrmField* FIS_DEFAULT = nullptr;
    TOrmField* FAPPLY_TO = nullptr;
    TOrmField* FPRICE_TYPE = nullptr;
    TOrmField* FPRI_POINT_VALUE = nullptr;
    TOrmField* FCD_TAX = nullptr;

protected:
    void Initialize() override;
};

// A row of PRICE_LIST: an item's price in a schema.
class TPriceListOrm : public TCustomOrm {
public:
    explicit TPriceListOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPriceListOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PRICE_LIST.
    static const TRecordColumns& Columns();

    TOrmField* FCD_SCHEMA = nullptr;
    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FPRICE = nullptr;

protected:
    void Initialize() override;
};
