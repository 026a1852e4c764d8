#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of the enterprise database's PARAMETERS: the enterprise's own data, its
// behaviour settings, the default report group of every document kind and the
// display formats. APP_VERSION and APP_NAME travel in the record only.
class TParametersOrm final : public TCustomOrm {
public:
    explicit TParametersOrm(const TDisplayFormats& formats);

    std::unique_ptr<TParametersOrm> Clone() const;
    // Every column of PARAMETERS, and the program's version and name behind CD_USER.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PARAMETERS = nullptr;
    TOrmField* FDTT_MODIFY = nullptr;
    TOrmField* FCD_USER = nullptr;

protected:
    void Initialize() override;
};

// The thirteen FORMAT_ columns as the program's display formats.
TDisplayFormats DisplayFormatsOf(const TParametersOrm& AParameters);
