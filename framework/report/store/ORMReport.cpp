#include "ORMReport.h"

#include "Corvelan.ReportTemplate.h"

TReportOrm::TReportOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TReportOrm::Initialize() {
    FCD_REPORTGROUP = &AddField(ftWideString, QStringLiteral("CD_REPORTGROUP"), 25, true);
    FCD_REPORT = &AddField(ftWideString, QStringLiteral("CD_REPORT"), 100, true);
    FDS_REPORT = &AddField(ftWideString, QStringLiteral("DS_REPORT"), 200, true);
    FVERSION = &AddField(ftWideString, QStringLiteral("VERSION"), 5, false);
    FORDER_POSITION = &AddField(ftInteger, QStringLiteral("ORDER_POSITION"), 0, true);
    FDTT_MODIFY = &AddField(ftTimeStamp, QStringLiteral("DTT_MODIFY"), 0, false);
    FCD_USER = &AddField(ftWideString, QStringLiteral("CD_USER"), 12, false);
    FREPORT = &AddField(ftBlob, QStringLiteral("REPORT"), 0, false);
    DataSet().CreateDataSet();
}

std::unique_ptr<TReportOrm> TReportOrm::Clone() const {
    auto clone = std::make_unique<TReportOrm>(DisplayFormats());
    CustomClone(*this, *clone);
    return clone;
}

QString TReportOrm::TemplateLanguage() const {
    return HasTemplate() ? ReportTemplateLanguage(FREPORT->AsBytes()) : QString();
}
