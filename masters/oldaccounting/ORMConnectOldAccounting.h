#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The settings row of the link to the older accounting application (table
// CONNECT_OLD_ACCOUNTING, the row with CD_CONTROL = 1): where its databases are.
class TConnectOldAccountingOrm : public TCustomOrm {
public:
    explicit TConnectOldAccountingOrm(const TDisplayFormats& formats);

    std::unique_ptr<TConnectOldAccountingOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_CONTROL = nullptr;
    TOrmField* FDTT_UPDATE = nullptr;
    TOrmField* FINI_ADDRESS = nullptr;
    TOrmField* FSERVERNAME = nullptr;
    TOrmField* FDATA_FOLDER = nullptr;
    TOrmField* FACCT_DB_0_NAME = nullptr;
    TOrmField* FCD_SERIES_DB_0 = nullptr;
    TOrmField* FACCT_DB_1_NAME = nullptr;
    TOrmField* FCD_SERIES_DB_1 = nullptr;
    TOrmField* FACCT_DB_2_NAME = nullptr;
    TOrmField* FCD_SERIES_DB_2 = nullptr;

protected:
    void Initialize() override;
};
