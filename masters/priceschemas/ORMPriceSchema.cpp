#include "ORMPriceSchema.h"

TPriceSchemaOrm::TPriceSchemaOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPriceSchemaOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_SCHEMA"), ftWideString, 12, true},
                    {QStringLiteral("DS_SCHEMA"), ftWideString, 80, false},
                    {QStringLiteral("ACTIVE"), ftWideString, 1, true},
                    {QStringLiteral("IS_DEFAULT"), ftWideString, 1, true},
                    {QStringLiteral("APPLY_TO"), ftWideString, 1, true},
                    {QStringLiteral("PRICE_TYPE"), ftWideString, 1, true},
                    {QStringLiteral("PRI_POINT_VALUE"), ftFMTBcd, 7, false},
                    {QStringLiteral("CD_TAX"), ftWideString, 1, false}});
    FCD_SCHEMA = &Field(QStringLiteral("CD_SCHEMA"));
    FDS_SCHEMA = &Field(QStringLiteral("DS_SCHEMA"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FIS_DEFAULT = &Field(QStringLiteral("IS_DEFAULT"));
    FAPPLY_TO = &Field(QStringLiteral("APPLY_TO"));
    FPRICE_TYPE = &Field(QStringLiteral("PRICE_TYPE"));
    FPRI_POINT_VALUE = &Field(QStringLiteral("PRI_POINT_VALUE"));
    FCD_TAX = &Field(QStringLiteral("CD_TAX"));
}

TPriceListOrm::TPriceListOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPriceListOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_SCHEMA"), ftWideString, 12, true},
                    {QStringLiteral("CD_ITEM"), ftWideString, 18, true},
                    {QStringLiteral("PRICE"), ftFMTBcd, 7, false}});
    FCD_SCHEMA = &Field(QStringLiteral("CD_SCHEMA"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FPRICE = &Field(QStringLiteral("PRICE"));
}
