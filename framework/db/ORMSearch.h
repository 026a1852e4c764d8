#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// One column of a user's search definition (a row of SEARCH_FIELDS).
class TSearchOrm final : public TCustomOrm {
public:
    explicit TSearchOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSearchOrm> Clone() const;

    TOrmField* FCD_USER = nullptr;
    TOrmField* FCD_SEARCH = nullptr;
    TOrmField* FCD_FIELD = nullptr;
    TOrmField* FDS_FIELD = nullptr;
    TOrmField* FFIELD_ORDER = nullptr;
    TOrmField* FDATA_TYPE = nullptr;
    TOrmField* FUSE_IN_SEARCH = nullptr;

protected:
    void Initialize() override;
};
