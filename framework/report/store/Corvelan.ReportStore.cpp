#include "Corvelan.ReportStore.h"

QString TReportStore::RowName(const TReportOrm& AReport, bool) const {
    return AReport.FDS_REPORT->AsString();
}

QString TReportStore::RowDetail(const TReportOrm& AReport) const {
    return AReport.FVERSION->AsString();
}
