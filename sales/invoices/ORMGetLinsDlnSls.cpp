#include "ORMGetLinsDlnSls.h"

TFilterDlnSlsOrm::TFilterDlnSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFilterDlnSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("DS_SERIES"), ftWideString, 50},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
                    {QStringLiteral("DS_PAYMENT_FORM"), ftWideString, 50},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("DS_AGENT"), ftWideString, 50},
                    {QStringLiteral("SURCHARGE"), ftWideString, 1},
                    {QStringLiteral("DTE_BEFORE"), ftTimeStamp, 0},
                    {QStringLiteral("ADDRESS"), ftWideString, 100},
                    {QStringLiteral("USE_SERIES"), ftWideString, 1},
                    {QStringLiteral("USE_PAYMENT_FORM"), ftWideString, 1},
                    {QStringLiteral("USE_HIS_DOCUMENT"), ftWideString, 1},
                    {QStringLiteral("USE_AGENT"), ftWideString, 1},
                    {QStringLiteral("USE_SURCHARGE"), ftWideString, 1},
                    {QStringLiteral("USE_DTE_BEFORE"), ftWideString, 1},
                    {QStringLiteral("USE_ADDRESS"), ftWideString, 1}});
}

bool TFilterDlnSlsOrm::Uses(const QString& AFlag) const {
    const TOrmField& flag = Field(AFlag);
    return !flag.IsNull() && flag.AsString() == QLatin1String("Y");
}

TGetLinDlnSlsOrm::TGetLinDlnSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

TGetLinDlnSlsOrm::TGetLinDlnSlsOrm(const TGetLinDlnSlsOrm& ASource, TCopy)
    : TCustomOrm(ASource.DisplayFormats()) {
    ConstructAsCopyOf(ASource, false);
}

std::unique_ptr<TGetLinDlnSlsOrm> TGetLinDlnSlsOrm::CopyOfRecord() const {
    return std::unique_ptr<TGetLinDlnSlsOrm>(new TGetLinDlnSlsOrm(*this, TCopy{}));
}

void TGetLinDlnSlsOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("ID_DLN_SLS"), ftWideString, 32},
                    {QStringLiteral("NM_DLN_SLS"), ftInteger, 0},
                    {QStringLiteral("LN_DLN_SLS"), ftInteger, 0, true},
                    {QStringLiteral("DTE_DLN_SLS"), ftTimeStamp, 0},
                    {QStringLiteral("CD_ITEM"), ftWideString, 18},
                    {QStringLiteral("DESCRIPTION"), ftWideString, 80},
                    {QStringLiteral("QTY_QUANTITY"), ftFMTBcd, 3},
                    {QStringLiteral("PRI_UNIT"), ftFMTBcd, 7},
                    {QStringLiteral("PRC_DISC"), ftFMTBcd, 3},
                    {QStringLiteral("PRC_TAX"), ftFMTBcd, 3},
                    {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
                    {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3},
                    {QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
                    {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
                    {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
                    {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
                    {QStringLiteral("ID_FISCAL"), ftWideString, 25},
                    {QStringLiteral("ADDR_LINE_1"), ftWideString, 100},
                    {QStringLiteral("CITY"), ftWideString, 50},
                    {QStringLiteral("SURCHARGE"), ftWideString, 1},
                    {QStringLiteral("CD_AGENT"), ftWideString, 10},
                    {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
                    {QStringLiteral("CD_TRANSPORT"), ftWideString, 10},
                    {QStringLiteral("CD_CURRENCY"), ftWideString, 3},
                    {QStringLiteral("QTY_TARGET"), ftFMTBcd, 3},
                    {QStringLiteral("QTY_ORIGIN"), ftFMTBcd, 3},
                    {QStringLiteral("SELECTED"), ftWideString, 1}});
}

bool TGetLinDlnSlsOrm::Selected() const {
    return Field(QStringLiteral("SELECTED")).AsString() == QLatin1String("Y");
}

TFixed TGetLinDlnSlsOrm::Rest() const {
    return Field(QStringLiteral("QTY_ORIGIN")).AsFixed() - Field(QStringLiteral("QTY_TARGET")).AsFixed();
}
