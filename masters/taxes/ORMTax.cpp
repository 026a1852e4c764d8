#include "ORMTax.h"

TTaxOrm::TTaxOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TTaxOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_TAX"), ftWideString, 1, true},
                    {QStringLiteral("DS_TAX"), ftWideString, 50, false},
                    {QStringLiteral("PRC_TAX"), ftFMTBcd, 3, true},
                    {QStringLiteral("PRC_SURCHARGE"), ftFMTBcd, 3, true},
                    {QStringLiteral("DTE_INI_EFFECT"), ftTimeStamp, 0, true},
                    {QStringLiteral("DTE_END_EFFECT"), ftTimeStamp, 0, false},
                    {QStringLiteral("SPECIAL"), ftWideString, 1, true}});
    FCD_TAX = &Field(QStringLiteral("CD_TAX"));
    FDS_TAX = &Field(QStringLiteral("DS_TAX"));
    FPRC_TAX = &Field(QStringLiteral("PRC_TAX"));
    FPRC_SURCHARGE = &Field(QStringLiteral("PRC_SURCHARGE"));
    FDTE_INI_EFFECT = &Field(QStringLiteral("DTE_INI_EFFECT"));
    FDTE_END_EFFECT = &Field(QStringLiteral("DTE_END_EFFECT"));
    FSPECIAL = &Field(QStringLiteral("SPECIAL"));
}
