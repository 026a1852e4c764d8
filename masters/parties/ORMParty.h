#pragma once

#include "Corvelan.ORMClasses.h"
#include "PartyColumns.h"

// What a customer and a supplier record share: the columns documents copy from
// their party and the pay days, as typed members. The secret columns are invisible.
class TPartyOrm : public TCustomOrm {
public:
    using TCustomOrm::TCustomOrm;

    TOrmField* FHIS_CODE = nullptr;
    TOrmField* FID_FISCAL = nullptr;
    TOrmField* FEMAIL = nullptr;
    TOrmField* FCD_PAYMENT_FORM = nullptr;
    TOrmField* FCD_SCHEMA = nullptr;
    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FTHE_PASSWORD = nullptr;
    TOrmField* FMONTH_WO_PAYMENT_1 = nullptr;
    TOrmField* FMONTH_WO_PAYMENT_2 = nullptr;
    TOrmField* FPAYDAY_1 = nullptr;
    TOrmField* FPAYDAY_2 = nullptr;
    TOrmField* FPAYDAY_3 = nullptr;
    TOrmField* FPAYDAY_4 = nullptr;
    TOrmField* FCD_TAX = nullptr;
    TOrmField* FVAT_REGIME = nullptr;
    TOrmField* FIMG_PHOTO = nullptr;

protected:
    // Declares the columns and keeps the shared ones in their members.
    void DeclarePartyColumns(const TRecordColumns& AColumns);
    TOrmField* F(const char* AName) const { return &Field(QLatin1String(AName)); }
};
