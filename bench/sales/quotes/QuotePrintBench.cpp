// Printing a stored quote of 120 lines with the shipped template, as Print does it on the
// quote screen: the datasets of the printed document read (the screen keeps their queries
// from one print to the next), the template loaded from the enterprise's reports, prepared
// and written to PDF. Prints the wall times of the first print and the median of nine more,
// and of the rendering alone (prepare and PDF); the target is under 500 ms.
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

namespace {

struct TTimes {
    qint64 Whole = 0;
    qint64 Rendering = 0;
};

qint64 Median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(const char* name, qint64 whole, qint64 rendering, int pages) {
    std::printf("%-44s %7lld ms  rendering %5lld ms  %d pages\n", name, static_cast<long long>(whole),
                static_cast<long long>(rendering), pages);
    std::fflush(stdout);
}

} // namespace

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
    TDocumentReportsModel data(db.DB(), formats, BdgSlsKind(), quotes.ReportLookups());
    data.SetDocument(QStringLiteral("Q120"));

    int pages = 0;
    const auto print = [&] {
        QElapsedTimer timer;
        timer.start();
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
        const qint64 ready = timer.elapsed();
        reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
        data.CustomFinalizeReports();
        pages = int(reports.Engine().PreparedPages().Pages.size());
        return TTimes{timer.elapsed(), timer.elapsed() - ready};
    };
    const TTimes first = print();
    Print("print a 120-line quote to PDF, first", first.Whole, first.Rendering, pages);
    std::vector<qint64> wholes, renderings;
    for (int run = 0; run < 9; ++run) {
        const TTimes times = print();
        wholes.push_back(times.Whole);
        renderings.push_back(times.Rendering);
    }
    Print("print a 120-line quote to PDF, later", Median(wholes), Median(renderings), pages);
    return 0;
}
