#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>
#include <vector>

class TOptionOrm;
// Option records in their order among siblings; the list owns them.
using TOptionList = std::vector<std::unique_ptr<TOptionOrm>>;

// One profile option (a row of the system database's OPTIONS) with its child options.
class TOptionOrm final : public TCustomOrm {
public:
    explicit TOptionOrm(const TDisplayFormats& formats);

    // A deep copy: the same values and a clone of every child, in order.
    std::unique_ptr<TOptionOrm> Clone() const;

    TOrmField* FAPPLICATION = nullptr;
    TOrmField* FCD_PROFILE = nullptr;
    TOrmField* FCD_OPTION = nullptr;
    TOrmField* FCD_PARENT = nullptr;
    TOrmField* FDISPOSITION = nullptr;
    TOrmField* FDS_OPTION = nullptr;
    TOrmField* FIS_ENABLED = nullptr;
    TOrmField* FIS_VISIBLE = nullptr;

    TOptionList Options;

protected:
    void Initialize() override;
};
