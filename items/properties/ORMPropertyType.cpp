#include "ORMPropertyType.h"

TPropertyTypeOrm::TPropertyTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPropertyTypeOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PROPERTY_TYPE"), ftWideString, 20, true},
                    {QStringLiteral("DS_PROPERTY_TYPE"), ftWideString, 100, true},
                    {QStringLiteral("DATA_TYPE"), ftWideString, 1, true},
                    {QStringLiteral("ALLOW_NULL"), ftWideString, 1, true},
                    {QStringLiteral("MAX_LENGTH"), ftInteger, 0, true},
                    {QStringLiteral("WITH_SIGN"), ftWideString, 1, true},
                    {QStringLiteral("VALUE_RANGE"), ftWideString, 100, false},
                    {QStringLiteral("VALUE_MAX"), ftInteger, 0, false},
                    {QStringLiteral("VALUE_MIN"), ftInteger, 0, false},
                    {QStringLiteral("DECIMAL_POSITIONS"), ftInteger, 0, false},
                    {QStringLiteral("DEFAULT_VALUE"), ftWideMemo, 0, false}});
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    FDS_PROPERTY_TYPE = &Field(QStringLiteral("DS_PROPERTY_TYPE"));
    FDATA_TYPE = &Field(QStringLiteral("DATA_TYPE"));
    FALLOW_NULL = &Field(QStringLiteral("ALLOW_NULL"));
    FMAX_LENGTH = &Field(QStringLiteral("MAX_LENGTH"));
    FWITH_SIGN = &Field(QStringLiteral("WITH_SIGN"));
    FVALUE_RANGE = &Field(QStringLiteral("VALUE_RANGE"));
    FVALUE_MAX = &Field(QStringLiteral("VALUE_MAX"));
    FVALUE_MIN = &Field(QStringLiteral("VALUE_MIN"));
    FDECIMAL_POSITIONS = &Field(QStringLiteral("DECIMAL_POSITIONS"));
    FDEFAULT_VALUE = &Field(QStringLiteral("DEFAULT_VALUE"));
}
