#include "ORMIssuingDlnSls.h"

TIssuingDlnSlsOrm::TIssuingDlnSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

TIssuingDlnSlsOrm::TIssuingDlnSlsOrm(const TIssuingDlnSlsOrm& ASource, TCopy)
    : TCustomOrm(ASource.DisplayFormats()) {
    ConstructAsCopyOf(ASource, false);
}

std::unique_ptr<TIssuingDlnSlsOrm> TIssuingDlnSlsOrm::CopyOfRecord() const {
    return std::unique_ptr<TIssuingDlnSlsOrm>(new TIssuingDlnSlsOrm(*this, TCopy{}));
}

void TIssuingDlnSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("ID_DLN_SLS"), ftWideString, 32, true},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3, true},
                    {QStringLiteral("NM_DLN_SLS"), ftInteger, 0, true},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("DTE_DLN_SLS"), ftTimeStamp, 0, true},
                    {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("CD_DOC_STATE"), ftWideString, 15, true},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15, true},
                    {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
                    {QStringLiteral("CITY"), ftWideString, 50},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
                    {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
                    {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3}});
}

TFilterIssuingDlnSlsOrm::TFilterIssuingDlnSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFilterIssuingDlnSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("NM_DOC_SINCE"), ftInteger, 0},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("DTE_SINCE"), ftTimeStamp, 0},
                    {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3}});
}
