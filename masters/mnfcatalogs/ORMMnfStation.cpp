#include "ORMMnfStation.h"

TMnfStationOrm::TMnfStationOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TMnfStationOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_MNF_STATION"), ftWideString, 3, true},
                    {QStringLiteral("DS_MNF_STATION"), ftWideString, 50, true},
                    {QStringLiteral("ACTIVE"), ftWideString, 1, true},
                    {QStringLiteral("IMG_PHOTO"), ftBlob, 0, false}});
    FCD_MNF_STATION = &Field(QStringLiteral("CD_MNF_STATION"));
    FDS_MNF_STATION = &Field(QStringLiteral("DS_MNF_STATION"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FIMG_PHOTO = &Field(QStringLiteral("IMG_PHOTO"));
}
