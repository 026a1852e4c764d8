#include "ORMPackageType.h"

TPackageTypeOrm::TPackageTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPackageTypeOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PACKAGE_TYPE"), ftWideString, 3, true},
                    {QStringLiteral("DS_PACKAGE_TYPE"), ftWideString, 50, false},
                    {QStringLiteral("DEC_UNITS_PACKAGE"), ftFMTBcd, 3, true},
                    {QStringLiteral("DEC_EMPTY_WEIGHT"), ftFMTBcd, 3, true},
                    {QStringLiteral("DEC_VOLUME"), ftFMTBcd, 3, true},
                    {QStringLiteral("NOTES"), ftWideString, 200, false}});
    FCD_PACKAGE_TYPE = &Field(QStringLiteral("CD_PACKAGE_TYPE"));
    FDS_PACKAGE_TYPE = &Field(QStringLiteral("DS_PACKAGE_TYPE"));
    FDEC_UNITS_PACKAGE = &Field(QStringLiteral("DEC_UNITS_PACKAGE"));
    FDEC_EMPTY_WEIGHT = &Field(QStringLiteral("DEC_EMPTY_WEIGHT"));
    FDEC_VOLUME = &Field(QStringLiteral("DEC_VOLUME"));
    FNOTES = &Field(QStringLiteral("NOTES"));
}
