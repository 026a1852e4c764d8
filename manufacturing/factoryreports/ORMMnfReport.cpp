#include "ORMMnfReport.h"

TMnfReportOrm::TMnfReportOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TMnfReportOrm::Initialize() {
    FCD_MNF_STATION = &AddField(ftWideString, QStringLiteral("CD_MNF_STATION"), 3, true);
    FCD_REPORT = &AddField(ftWideString, QStringLiteral("CD_REPORT"), 100, true);
    FDS_REPORT = &AddField(ftWideString, QStringLiteral("DS_REPORT"), 200, true);
    FVERSION = &AddField(ftWideString, QStringLiteral("VERSION"), 5, true);
    FORDER_POSITION = &AddField(ftInteger, QStringLiteral("ORDER_POSITION"), 0, true);
    FDTT_MODIFY = &AddField(ftTimeStamp, QStringLiteral("DTT_MODIFY"), 0, false);
    FREPORT = &AddField(ftBlob, QStringLiteral("REPORT"), 0, false);
    DataSet().CreateDataSet();
}

std::unique_ptr<TMnfReportOrm> TMnfReportOrm::Clone() const {
    auto clone = std::make_unique<TMnfReportOrm>(DisplayFormats());
    CustomClone(*this, *clone);
    return clone;
}
