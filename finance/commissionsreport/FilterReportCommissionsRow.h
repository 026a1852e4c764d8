#pragma once

#include "Corvelan.ORMClasses.h"

// What the commissions report covers: the invoice dates, an agent or a group range, the
// series and the state of the invoices. AGENTS_OR_GROUPS follows the option chosen.
class TFilterReportCommissionsRow final : public TCustomOrm {
public:
    explicit TFilterReportCommissionsRow(const TDisplayFormats& AFormats);

protected:
    void Initialize() override;
};
