#include "ORMParty.h"

void TPartyOrm::DeclarePartyColumns(const TRecordColumns& AColumns) {
    DeclareColumns(OrmColumns(AColumns));
    PartyColumns::HideSecrets(*this, AColumns);
    FHIS_CODE = F("HIS_CODE");
    FID_FISCAL = F("ID_FISCAL");
    FEMAIL = F("EMAIL");
    FCD_PAYMENT_FORM = F("CD_PAYMENT_FORM");
    FCD_SCHEMA = F("CD_SCHEMA");
    FCD_AGENT = F("CD_AGENT");
    FTHE_PASSWORD = F("THE_PASSWORD");
    FMONTH_WO_PAYMENT_1 = F("MONTH_WO_PAYMENT_1");
    FMONTH_WO_PAYMENT_2 = F("MONTH_WO_PAYMENT_2");
    FPAYDAY_1 = F("PAYDAY_1");
    FPAYDAY_2 = F("PAYDAY_2");
    FPAYDAY_3 = F("PAYDAY_3");
    FPAYDAY_4 = F("PAYDAY_4");
    FCD_TAX = F("CD_TAX");
    FVAT_REGIME = F("VAT_REGIME");
    FIMG_PHOTO = F("IMG_PHOTO");
}
