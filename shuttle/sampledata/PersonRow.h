#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// One invented person or firm, as the sample data generator hands it out: thirteen
// narrow text columns, a value longer than its column cut when stored.
class TPersonRow final : public TCustomOrm {
public:
    explicit TPersonRow(const TDisplayFormats& formats);

    std::unique_ptr<TPersonRow> Clone() const;
    QString GetVersion() const;

    TOrmField* FDS_PERSON = nullptr;
    TOrmField* FDS_BUSINESS = nullptr;
    TOrmField* FID_FISCAL = nullptr;
    TOrmField* FCD_PERSON = nullptr;
    TOrmField* FADDRESS_1 = nullptr;
    TOrmField* FADDRESS_2 = nullptr;
    TOrmField* FCITY = nullptr;
    TOrmField* FPROVINCE = nullptr;
    TOrmField* FPOSTAL_CODE = nullptr;
    TOrmField* FCOUNTRY = nullptr;
    TOrmField* FPHONE_1 = nullptr;
    TOrmField* FPHONE_2 = nullptr;
    TOrmField* FEMAIL = nullptr;

protected:
    void Initialize() override;
};
