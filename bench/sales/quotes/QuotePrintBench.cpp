// Printing a stored quote of 120 lines with the shipped template, as Print does it on the
// quote screen: the datasets of the printed document read (the screen keeps their queries
// from one print to the next), the template loaded from the enterprise's reports, prepared
// and written to PDF. Prints the wall times of the first print and the median of nine more,
// and of the rendering alone (prepare and PDF); the target is under 500 ms. Stored invoices
// of 120 and of 1,000 lines the same way, with the shipped invoice layout (the targets are
// under 300 ms both), one of 300 lines, and a delivery note of 100 lines with the shipped
// note layout.
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNSls.h"
#include "ModelDocumentReports.h"
#include "ModelInvoicesSls.h"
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

// One document printed as the screen prints it: its first print, then the median of nine more.
void PrintTenTimes(TDBController& ADB, const TDisplayFormats& AFormats, TCustomDocumentsModel& AModel,
                   const TDocumentKind& AKind, const QString& AId, const QString& AGroup, const char* AName) {
    QTemporaryDir out;
    TDocumentReportsModel data(ADB, AFormats, AKind, AModel.ReportLookups());
    data.SetDocument(AId);
    int pages = 0;
    const auto print = [&] {
        QElapsedTimer timer;
        timer.start();
        data.InitializeReports();
        TReportingModel reports(ADB, AFormats, false);
        reports.Language = TLanguageLocation::es_ES;
        reports.SetReportGroup(AGroup);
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
    Print((QLatin1String(AName) + QStringLiteral(", first")).toUtf8().constData(), first.Whole,
          first.Rendering, pages);
    std::vector<qint64> wholes, renderings;
    for (int run = 0; run < 9; ++run) {
        const TTimes times = print();
        wholes.push_back(times.Whole);
        renderings.push_back(times.Rendering);
    }
    Print((QLatin1String(AName) + QStringLiteral(", later")).toUtf8().constData(), Median(wholes),
          Median(renderings), pages);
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
    PrintedQuote::StoreInvoice(db.DB(), QStringLiteral("I300"), 1, PrintedQuote::NumberedLines(300));
    PrintedQuote::StoreInvoice(db.DB(), QStringLiteral("I120"), 2, PrintedQuote::NumberedLines(120));
    PrintedQuote::StoreInvoice(db.DB(), QStringLiteral("I1000"), 3, PrintedQuote::NumberedLines(1000));
    PrintedQuote::StoreDeliveryNote(db.DB(), QStringLiteral("N100"), 1, PrintedQuote::NumberedLines(100));
    TBudgetsSlsModel quotes(db.DB(), formats, true);
    PrintTenTimes(db.DB(), formats, quotes, BdgSlsKind(), QStringLiteral("Q120"),
                  QStringLiteral("BDG_SLS_DOCUMS"), "print a 120-line quote to PDF");
    TInvSlsModel invoices(db.DB(), formats, true);
    // The targets are under 300 ms.
    PrintTenTimes(db.DB(), formats, invoices, InvSlsKind(), QStringLiteral("I120"),
                  QStringLiteral("INV_SLS_DOCUMS"), "print a 120-line invoice to PDF");
    PrintTenTimes(db.DB(), formats, invoices, InvSlsKind(), QStringLiteral("I1000"),
                  QStringLiteral("INV_SLS_DOCUMS"), "print a 1,000-line invoice to PDF");
    // The target is under 2 s.
    PrintTenTimes(db.DB(), formats, invoices, InvSlsKind(), QStringLiteral("I300"),
                  QStringLiteral("INV_SLS_DOCUMS"), "print a 300-line invoice to PDF");
    // The target is under 1 s.
    TDlnSlsModel notes(db.DB(), formats, true);
    PrintTenTimes(db.DB(), formats, notes, DlnSlsKind(), QStringLiteral("N100"),
                  QStringLiteral("DLN_SLS_DOCUMS"), "print a 100-line delivery note to PDF");
    return 0;
}
