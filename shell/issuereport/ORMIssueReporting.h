#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// One unhandled failure as the issue report shows it; kept in memory only.
class TIssueReportingOrm final : public TCustomOrm {
public:
    explicit TIssueReportingOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TIssueReportingOrm> Clone() const;

    TOrmField* FMESSAGE = nullptr;
    TOrmField* FQUALIFIEDCLASSNAME = nullptr;
    TOrmField* FCLASSNAME = nullptr;
    TOrmField* FUNITNAME = nullptr;
    TOrmField* FUNITSCOPE = nullptr;
    TOrmField* FSENDER_CLASSNAME = nullptr;
    TOrmField* FSENDER_UNITNAME = nullptr;

protected:
    void Initialize() override;
};
