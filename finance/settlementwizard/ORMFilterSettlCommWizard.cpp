#include "ORMFilterSettlCommWizard.h"

TFilterSettlCommWizardOrm::TFilterSettlCommWizardOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFilterSettlCommWizardOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_AGENT_SINCE"), ftWideString, 10},
                    {QStringLiteral("CD_AGENT_UNTIL"), ftWideString, 10},
                    {QStringLiteral("DTE_INV_SINCE"), ftTimeStamp, 0},
                    {QStringLiteral("DTE_INV_UNTIL"), ftTimeStamp, 0},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3}});
}

TSettlCommInvSlsOrm::TSettlCommInvSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TSettlCommInvSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("ID_INV_SLS"), ftWideString, 32},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("NM_INV_SLS"), ftInteger, 0},
                    {QStringLiteral("DTE_INV_SLS"), ftTimeStamp, 0},
                    {QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
                    {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
                    {QStringLiteral("ID_FISCAL"), ftWideString, 25},
                    {QStringLiteral("ADDR_LINE_1"), ftWideString, 100},
                    {QStringLiteral("PHONE_1"), ftWideString, 15},
                    {QStringLiteral("EMAIL"), ftWideString, 150},
                    {QStringLiteral("CITY"), ftWideString, 50},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
                    {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
                    {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3}});
}
