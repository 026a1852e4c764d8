#include "ORMFilterEvtCol.h"

TFilterEvtColOrm::TFilterEvtColOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

bool TFilterEvtColOrm::Uses(const QString& AFlag) const {
    return Field(AFlag).AsString() == QLatin1String("Y");
}

void TFilterEvtColOrm::Initialize() {
    // BANK_ENTITY takes a whole IBAN.
    DeclareColumns({{QStringLiteral("BANK_ENTITY"), ftWideString, 40},
                    {QStringLiteral("DS_BANK"), ftWideString, 100},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("DS_SERIES"), ftWideString, 50},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("DS_AGENT"), ftWideString, 50},
                    {QStringLiteral("DTE_BEFORE"), ftTimeStamp},
                    {QStringLiteral("ADDRESS"), ftWideString, 100},
                    {QStringLiteral("USE_BANK"), ftWideString, 1},
                    {QStringLiteral("USE_SERIES"), ftWideString, 1},
                    {QStringLiteral("USE_HIS_DOCUMENT"), ftWideString, 1},
                    {QStringLiteral("USE_AGENT"), ftWideString, 1},
                    {QStringLiteral("USE_DTE_BEFORE"), ftWideString, 1},
                    {QStringLiteral("USE_ADDRESS"), ftWideString, 1}});
}
