#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The criteria of one bulk item search as typed, bound to no table. A null criterion
// sets no condition; a NOT_ flag "Y" negates the criterion beside it. A dimension is
// kept as typed: a number, a comparison ("<= 60.5"), a range or a list.
class TBulkItemSearchOrm : public TCustomOrm {
public:
    explicit TBulkItemSearchOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkItemSearchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One row of the bulk item list: the item's editable columns with the row's mark and
// state flags.
class TBulkItemOrm : public TCustomOrm {
public:
    explicit TBulkItemOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkItemOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCHECK_MARK = nullptr;
    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FDS_ITEM = nullptr;
    TOrmField* FDIM_X = nullptr;
    TOrmField* FDIM_Y = nullptr;
    TOrmField* FDIM_Z = nullptr;
    TOrmField* FCD_ITEM_TYPE = nullptr;
    TOrmField* FMNF_PATH = nullptr;
    TOrmField* FPRICE = nullptr;
    TOrmField* FCD_COLOR = nullptr;
    TOrmField* FCD_FAMILY = nullptr;
    TOrmField* FCD_WARNING = nullptr;
    TOrmField* FHAS_CONFIGURATION = nullptr;
    TOrmField* FWAS_MODIFIED = nullptr;
    TOrmField* FORIGINAL_CODE = nullptr;
    TOrmField* FEXISTS_PREVIOUSLY = nullptr;

protected:
    void Initialize() override;
};
