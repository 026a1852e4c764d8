// Printing a stored quote of 120 lines with the shipped template, as Print does it: the
// datasets of the printed document read, the template loaded from the enterprise's reports,
// prepared and written to PDF. Prints the wall time of each of ten runs' median and worst;
// the target is under 500 ms.
#include "ModelBudgetsSls.h"
#include "ModelDocumentReports.h"
#include "ModelReporting.h"
#include "PrintedQuote.h"
#include "TestTemplates.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PrepareTestEnvironment();
    const TDisplayFormats formats = PrintedQuote::EnterpriseFormats();
    EnterpriseCopy db;
    PrintedQuote::AddCustomer(db.DB());
    PrintedQuote::Store(db.DB(), QStringLiteral("Q120"), 1, PrintedQuote::NumberedLines(120));
    QTemporaryDir out;
    TBudgetsSlsModel quotes(db.DB(), formats, true);

    std::vector<qint64> times;
    int pages = 0;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        TDocumentReportsModel data(db.DB(), formats, BdgSlsKind(), quotes.ReportLookups());
        data.SetDocument(QStringLiteral("Q120"));
        data.InitializeReports();
        TReportingModel reports(db.DB(), formats, false);
        reports.Language = TLanguageLocation::es_ES;
        reports.SetReportGroup(QStringLiteral("BDG_SLS_DOCUMS"));
        reports.SetReportUser(QStringLiteral("USER"));
        reports.DoInitialize();
        reports.LoadReport(*reports.GetCurrent());
        reports.AssignDataToReport(nullptr, &data);
        reports.Output().SetOutputFolder(out.path());
        reports.Output().SetFileOpener([](const QString&) {});
        reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
        times.push_back(timer.elapsed());
        pages = int(reports.Engine().PreparedPages().Pages.size());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s %7lld ms median %7lld ms worst  %d pages\n", "print a 120-line quote to PDF",
                static_cast<long long>(times[times.size() / 2]), static_cast<long long>(times.back()), pages);
    return 0;
}
