#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of ITEM_TYPES: how the items of a type are drawn and manufactured, with the
// descriptions of its measure unit, station, package type and warning read alongside
// (never written back).
class TItemTypeOrm : public TCustomOrm {
public:
    explicit TItemTypeOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TItemTypeOrm> Clone() const { return CloneOrm(*this); }
    // The columns of ITEM_TYPES, each code followed by the description read from its table.
    static const TRecordColumns& Columns();

    // The "Y"/"N" flag columns, in the record's order.
    static const QStringList& FlagFields();

    TOrmField* FCD_ITEM_TYPE = nullptr;
    TOrmField* FDS_ITEM_TYPE = nullptr;
    TOrmField* FCD_MEASURE_UNIT = nullptr;
    TOrmField* FDS_MEASURE_UNIT = nullptr;
    TOrmField* FCD_MNF_STATION = nullptr;
    TOrmField* FDS_MNF_STATION = nullptr;
    TOrmField* FCD_PACKAGE_TYPE = nullptr;
    TOrmField* FDS_PACKAGE_TYPE = nullptr;
    TOrmField* FCD_WARNING = nullptr;
    TOrmField* FDS_WARNING = nullptr;
    TOrmField* FCSG_OBJECT = nullptr;
    TOrmField* FAUXILIARY_PART = nullptr;
    TOrmField* FCOLOR_REQUIRED = nullptr;
    TOrmField* FCOLOR_IN_CODE = nullptr;
    TOrmField* FUPDATE_STOCK = nullptr;

protected:
    void Initialize() override;
};
