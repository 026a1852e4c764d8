#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of SYNONYMS: the other names of one formula field.
class TSynonymOrm : public TCustomOrm {
public:
    explicit TSynonymOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSynonymOrm> Clone() const { return CloneOrm(*this); }
    // Every column of SYNONYMS.
    static const TRecordColumns& Columns();

    TOrmField* FFIELD_NAME = nullptr;
    TOrmField* FSYNONYM_NAME = nullptr;
    TOrmField* FSYNONYM_TWO = nullptr;

protected:
    void Initialize() override;
};
