#include "ControllerIssuingInvSlsPrinting.h"

#include "ControllerIssuingInvSls.h"
#include "ControllerReporting.h"
#include "Corvelan.DBController.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentPrintSettings.h"
#include "IssuingInvSlsSelection.h"
#include "ModelDocumentReports.h"
#include "ModelInvoicesSls.h"
#include "ModelSeries.h"
#include "ORMSeries.h"
#include "ViewIssuingInvSls.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

const QString DocType = QStringLiteral("INV_SLS");
const QString ReportGroup = QStringLiteral("INV_SLS_DOCUMS");

} // namespace

TIssuingInvSlsPrinting::TIssuingInvSlsPrinting(TIssuingInvSlsController& ATool) : FTool(ATool) {}

TIssuingInvSlsPrinting::~TIssuingInvSlsPrinting() {
    Close();
}

void TIssuingInvSlsPrinting::Close() {
    if (FReports) FReports->CloseView();
    FReports.reset();
    if (FPrintData) FPrintData->CustomFinalizeReports();
}

TDocumentReportsModel& TIssuingInvSlsPrinting::PrintData() {
    if (!FPrintData) {
        TSetup& setup = FTool.Setup();
        TInvSlsModel invoices(*setup.DBController(), setup.DisplayFormats(), true);
        FPrintData = std::make_unique<TDocumentReportsModel>(*setup.DBController(), setup.DisplayFormats(),
                                                             InvSlsKind(), invoices.ReportLookups());
    }
    return *FPrintData;
}

void TIssuingInvSlsPrinting::Print() {
    if (!FTool.IssuingView()) return;
    const TIntlIssuingInvSls& texts = FTool.Texts();
    if (IsAReportWindowActive()) {
        FTool.ShowMessage(TIntlCommon(FTool.Setup().Language()).TextOnlyAReportFormAllowed);
        return;
    }
    if (FTool.Selection().Empty()) {
        FTool.ShowMessage(texts.TextNoLines);
        return;
    }
    if (FTool.MarkedCount() == 0) {
        FTool.ShowMessage(texts.TextNoneMarked);
        return;
    }
    const TPrintSettings settings = UserPrintSettings(DocType);
    if (settings.ShowList) {
        ChooseReportAndPrint();
        return;
    }
    TSetup& setup = FTool.Setup();
    TSeriesModel series(*setup.DBController(), setup.DisplayFormats(), true);
    if (series.AreThereSpecialDesignsForInvoicesSls()) {
        const QString code = TrimmedColumnText(&FTool.Filter(), QStringLiteral("CD_SERIES"));
        if (code.isEmpty()) {
            FTool.ShowMessage(texts.TextSeriesDesign);
            return;
        }
        try {
            series.LookUp(code);
        } catch (const Exception&) {
            FTool.ShowMessage(texts.TextSeriesNotFound.arg(code));
            return;
        }
        const TSeriesOrm& found = *series.LookedUp();
        if (!found.FCD_REPORT->IsNull() && !found.FCD_REPORT->AsString().trimmed().isEmpty()) {
            PrintAllSelected(found.FCD_REPORT->AsString().trimmed(),
                             static_cast<int>(std::max<qint64>(found.FNCOPIES->AsInteger(), 1)));
            return;
        }
    }
    // Without a default document the user chooses one from the list.
    if (settings.Report.isEmpty()) {
        ChooseReportAndPrint();
        return;
    }
    PrintAllSelected(settings.Report, settings.Copies);
}

void TIssuingInvSlsPrinting::ChooseReportAndPrint() {
    TIssuingInvSlsView* view = FTool.IssuingView();
    // The list's preview reads the first marked invoice.
    TDocumentReportsModel& data = PrintData();
    const TIssuingInvSlsSelection& selection = FTool.Selection();
    for (int row = 0; row < selection.Count(); ++row)
        if (selection.Marked(row)) {
            data.SetDocument(selection.Document(row).Id());
            break;
        }
    data.InitializeReports();
    FReports = std::make_unique<TReportingController>(FTool.Setup(), &data, ReportGroup);
    FReports->SetIsDocuments(true);
    FReports->SetOnlyGetReport(true);
    const QPointer<TIssuingInvSlsController> tool(&FTool);
    FReports->SetOnResult([tool, this](QObject*, int AResult) {
        if (!tool) return;
        TExceptionGuard::Run(TIssuingInvSlsController::ClassName, [&] {
            const auto release = qScopeGuard([&] {
                if (tool->View()) tool->View()->setEnabled(true);
                if (FReports) FReports.release()->deleteLater();
                if (FPrintData) FPrintData->CustomFinalizeReports();
            });
            if (AResult == TReportingController::ResultChosen && FReports && FReports->SelectedReport())
                PrintAllSelected(FReports->SelectedReport()->FCD_REPORT->AsString().trimmed(),
                                 std::max(FReports->CurRepNCopies(), 1));
        });
    });
    view->setEnabled(false);
    if (!FReports->ShowReports(FTool.Texts().ReportListTitle)) {
        view->setEnabled(true);
        FReports.reset();
        data.CustomFinalizeReports();
    }
}

void TIssuingInvSlsPrinting::PrintAllSelected(const QString& AReport, int ACopies) {
    TSetup& setup = FTool.Setup();
    TDocumentReportsModel& data = PrintData();
    TReportingController reports(setup, &data, ReportGroup);
    reports.SetIsDocuments(true);
    reports.PrepareContinuosPDF(AReport, std::max(ACopies, 1));
    TIssuingInvSlsSelection& selection = FTool.Selection();
    const TIssuingInvSlsReport report = FTool.Report();
    for (int row = 0; row < selection.Count();) {
        if (!selection.Marked(row)) {
            ++row;
            continue;
        }
        data.SetDocument(selection.Document(row).Id());
        data.InitializeReports();
        const auto release = qScopeGuard([&data] { data.CustomFinalizeReports(); });
        reports.AddToContinuosPDF(&data);
        selection.Remove(row);
        report.OnLeft(row);
    }
    reports.FinishContinuosPDF();
    if (selection.Empty() && FTool.View()) FTool.View()->SetFormMode(TMode::fmView);
}
