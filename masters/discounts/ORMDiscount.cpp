#include "ORMDiscount.h"

TDiscountOrm::TDiscountOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TDiscountOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_DISCOUNT"), ftWideString, 3, true},
                    {QStringLiteral("DS_DISCOUNT"), ftWideString, 50, true},
                    {QStringLiteral("PRC_DISCOUNT"), ftFMTBcd, 3, true},
                    {QStringLiteral("OVER_PREVIOUS"), ftWideString, 1, true},
                    {QStringLiteral("FINANCIAL"), ftWideString, 1, true}});
    FCD_DISCOUNT = &Field(QStringLiteral("CD_DISCOUNT"));
    FDS_DISCOUNT = &Field(QStringLiteral("DS_DISCOUNT"));
    FPRC_DISCOUNT = &Field(QStringLiteral("PRC_DISCOUNT"));
    FOVER_PREVIOUS = &Field(QStringLiteral("OVER_PREVIOUS"));
    FFINANCIAL = &Field(QStringLiteral("FINANCIAL"));
    FPRC_DISCOUNT->SetDisplayFormat(QStringLiteral("###,##0.00"));
}
