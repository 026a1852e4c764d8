#pragma once

#include <QString>
#include <QStringList>

class TAnsweringMessages;
class TReportingController;

// The open selection window of reports driven as the user does: the report picked in the
// list and Preview pressed.
namespace ReportListPreview {

struct TShown {
    QStringList Told; // the texts of the message boxes shown meanwhile
    QString Report;   // the description of the report previewed; empty when not listed
    int Pages = 0;    // the preview's pages; 0 without a preview
    QString Text;     // the preview's pages, exported as PDF, as text

    // Empty when the report of that description rendered with no box shown; else what went wrong.
    QString Fault(const QString& ADescription) const;
};

// The report of that name previewed from AList's selection window, AMessages recording the
// boxes; the preview is closed afterwards.
TShown Preview(TReportingController& AList, const QString& AReport, const TAnsweringMessages& AMessages);

} // namespace ReportListPreview
