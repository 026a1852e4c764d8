#include "ORMSeries.h"

TSeriesOrm::TSeriesOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TSeriesOrm::Initialize() {
    FCD_SERIES = &AddField(ftWideString, QStringLiteral("CD_SERIES"), 3, true);
    FDOCUMENT = &AddField(ftWideString, QStringLiteral("DOCUMENT"), 7, true);
    FDS_SERIES = &AddField(ftWideString, QStringLiteral("DS_SERIES"), 50, true);
    FPRIORITY = &AddField(ftInteger, QStringLiteral("PRIORITY"));
    FJOURNAL_TYPE = &AddField(ftWideString, QStringLiteral("JOURNAL_TYPE"), 2);
    FCOUNTER = &AddField(ftInteger, QStringLiteral("COUNTER"));
    FIS_MANUAL = &AddField(ftWideString, QStringLiteral("IS_MANUAL"), 1, true);
    FVAT_REGIME = &AddField(ftWideString, QStringLiteral("VAT_REGIME"), 1);
    FACTIVE = &AddField(ftWideString, QStringLiteral("ACTIVE"), 1, true);
    FCD_SERIES_ORDERS = &AddField(ftWideString, QStringLiteral("CD_SERIES_ORDERS"), 3);
    FCD_SERIES_DELIVERYN = &AddField(ftWideString, QStringLiteral("CD_SERIES_DELIVERYN"), 3);
    FCD_SERIES_INVOICES = &AddField(ftWideString, QStringLiteral("CD_SERIES_INVOICES"), 3);
    FCD_SERIES_EVENTS = &AddField(ftWideString, QStringLiteral("CD_SERIES_EVENTS"), 3);
    FCD_REPORTGROUP = &AddField(ftWideString, QStringLiteral("CD_REPORTGROUP"), 25);
    FCD_REPORT = &AddField(ftWideString, QStringLiteral("CD_REPORT"), 100);
    FNCOPIES = &AddField(ftInteger, QStringLiteral("NCOPIES"));
    DataSet().CreateDataSet();
}
