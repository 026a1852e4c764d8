#include "ORMCurrency.h"

TCurrencyOrm::TCurrencyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TCurrencyOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_CURRENCY"), ftWideString, 3, true},
                    {QStringLiteral("DS_CURRENCY"), ftWideString, 50, true},
                    {QStringLiteral("DEC_CHANGE"), ftFMTBcd, 3, true},
                    {QStringLiteral("NM_DECIMALS"), ftInteger, 0, true},
                    {QStringLiteral("DTE_UPDATE"), ftTimeStamp, 0, false},
                    {QStringLiteral("FACTOR"), ftInteger, 0, true},
                    {QStringLiteral("SHORT_CURRENCY"), ftWideString, 3, false}});
    FCD_CURRENCY = &Field(QStringLiteral("CD_CURRENCY"));
    FDS_CURRENCY = &Field(QStringLiteral("DS_CURRENCY"));
    FDEC_CHANGE = &Field(QStringLiteral("DEC_CHANGE"));
    FNM_DECIMALS = &Field(QStringLiteral("NM_DECIMALS"));
    FDTE_UPDATE = &Field(QStringLiteral("DTE_UPDATE"));
    FFACTOR = &Field(QStringLiteral("FACTOR"));
    FSHORT_CURRENCY = &Field(QStringLiteral("SHORT_CURRENCY"));
}
