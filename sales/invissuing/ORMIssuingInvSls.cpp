#include "ORMIssuingInvSls.h"

TFilterIssuingInvSlsOrm::TFilterIssuingInvSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFilterIssuingInvSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("NM_DOC_SINCE"), ftInteger, 0},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("DTE_SINCE"), ftDateTime, 0},
                    {QStringLiteral("DTE_UNTIL"), ftDateTime, 0},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3}});
}

TIssuingInvSlsOrm::TIssuingInvSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

TIssuingInvSlsOrm::TIssuingInvSlsOrm(const TIssuingInvSlsOrm& ASource, TCopy)
    : TCustomOrm(ASource.DisplayFormats()) {
    ConstructAsCopyOf(ASource, false);
}

std::unique_ptr<TIssuingInvSlsOrm> TIssuingInvSlsOrm::CopyOfRecord() const {
    return std::unique_ptr<TIssuingInvSlsOrm>(new TIssuingInvSlsOrm(*this, TCopy{}));
}

void TIssuingInvSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("ID_INV_SLS"), ftWideString, 32, true},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3, true},
                    {QStringLiteral("NM_INV_SLS"), ftInteger, 0, true},
                    {QStringLiteral("DTE_INV_SLS"), ftTimeStamp, 0, true},
                    {QStringLiteral("CD_DOC_STATE"), ftWideString, 15, true},
                    {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15, true},
                    {QStringLiteral("DESCRIPTION"), ftWideString, 80},
                    {QStringLiteral("ID_FISCAL"), ftWideString, 25},
                    {QStringLiteral("ADDR_LINE_1"), ftWideString, 100},
                    {QStringLiteral("PHONE_1"), ftWideString, 15},
                    {QStringLiteral("EMAIL"), ftWideString, 150},
                    {QStringLiteral("CITY"), ftWideString, 50},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
                    {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
                    {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3},
                    {QStringLiteral("ACCOUNTING"), ftWideString, 10},
                    {QStringLiteral("ID_BOOK_ENTRY"), ftWideString, 32}});
}

QString TIssuingInvSlsOrm::DocumentText() const {
    return Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + QStringLiteral("/") +
           QStringLiteral("%1").arg(Field(QStringLiteral("NM_INV_SLS")).AsInteger(), 7, 10, QLatin1Char('0'));
}
