#pragma once

#include "Corvelan.ORMOption.h"
#include "DB_RecordColumns.h"

#include <memory>

// A row of the system database's PROFILES with the tree of its option rights.
class TProfileOrm final : public TCustomOrm {
public:
    explicit TProfileOrm(const TDisplayFormats& formats);

    // The same values and a deep copy of the option tree.
    std::unique_ptr<TProfileOrm> Clone() const;
    // Every column of PROFILES.
    static const TRecordColumns& Columns();

    // Characters of the columns that screens edit and lookups compare.
    static constexpr int CD_PROFILE_Size = 15;
    static constexpr int DS_PROFILE_Size = 80;
    static constexpr int APPLICATION_Size = 15;

    TOrmField* FCD_PROFILE = nullptr;
    TOrmField* FDS_PROFILE = nullptr;
    TOrmField* FAPPLICATION = nullptr;
    TOrmField* FPROFILE_TYPE = nullptr;
    TOrmField* FENABLED = nullptr;

    // The top-level options, each owning its children.
    TOptionList Options;

protected:
    void Initialize() override;
};
