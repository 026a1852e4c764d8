#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A row of SYNONYMS: the other names of one formula field.
class TSynonymOrm : public TCustomOrm {
public:
    explicit TSynonymOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSynonymOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FFIELD_NAME = nullptr;
    TOrmField* FSYNONYM_NAME = nullptr;
    TOrmField* FSYNONYM_TWO = nullptr;

protected:
    void Initialize() override;
};
