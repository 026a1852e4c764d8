#pragma once

#include "DB_RecordColumns.h"

#include <memory>
#include <vector>

// A row of FAMILIES with the descriptions of its parent and its property group, and
// the families hanging under it, each with its own (a loaded root carries its subtree).
class TFamilyOrm : public TCustomOrm {
public:
    explicit TFamilyOrm(const TDisplayFormats& formats);

    // Every value and a copy of the whole subtree.
    std::unique_ptr<TFamilyOrm> Clone() const;
    // The columns of FAMILIES, each code followed by the description read from its table.
    static const TRecordColumns& Columns();

    TOrmField* FCD_FAMILY = nullptr;
    TOrmField* FDS_FAMILY = nullptr;
    TOrmField* FCD_FAMILY_PARENT = nullptr;
    TOrmField* FDS_FAMILY_PARENT = nullptr;
    TOrmField* FCD_PROPERTY_GROUP = nullptr;
    TOrmField* FDS_PROPERTY_GROUP = nullptr;
    std::vector<std::unique_ptr<TFamilyOrm>> FSubFamilies;

protected:
    void Initialize() override;
};
