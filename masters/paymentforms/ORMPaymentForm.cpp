#include "ORMPaymentForm.h"

TPaymentFormOrm::TPaymentFormOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPaymentFormOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3, true},
                    {QStringLiteral("DS_PAYMENT_FORM"), ftWideString, 50, true},
                    {QStringLiteral("QTY_PAYMENTS"), ftInteger, 0, false},
                    {QStringLiteral("FIRST_PAYMENT"), ftInteger, 0, false},
                    {QStringLiteral("RATE_OF_PAYMENT"), ftInteger, 0, false},
                    {QStringLiteral("FREE_DUE_DATES"), ftWideString, 40, false},
                    {QStringLiteral("PRC_DOWN_PAYMENT"), ftFMTBcd, 3, false},
                    {QStringLiteral("PRC_FINANCING"), ftFMTBcd, 3, false},
                    {QStringLiteral("PROMPT_PAYMENT"), ftWideString, 1, true},
                    {QStringLiteral("REMITTANCES"), ftWideString, 1, true}});
    FCD_PAYMENT_FORM = &Field(QStringLiteral("CD_PAYMENT_FORM"));
    FDS_PAYMENT_FORM = &Field(QStringLiteral("DS_PAYMENT_FORM"));
    FQTY_PAYMENTS = &Field(QStringLiteral("QTY_PAYMENTS"));
    FFIRST_PAYMENT = &Field(QStringLiteral("FIRST_PAYMENT"));
    FRATE_OF_PAYMENT = &Field(QStringLiteral("RATE_OF_PAYMENT"));
    FFREE_DUE_DATES = &Field(QStringLiteral("FREE_DUE_DATES"));
    FPRC_DOWN_PAYMENT = &Field(QStringLiteral("PRC_DOWN_PAYMENT"));
    FPRC_FINANCING = &Field(QStringLiteral("PRC_FINANCING"));
    FPROMPT_PAYMENT = &Field(QStringLiteral("PROMPT_PAYMENT"));
    FREMITTANCES = &Field(QStringLiteral("REMITTANCES"));
}
