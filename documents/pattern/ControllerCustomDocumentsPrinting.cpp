// Printing on the document screen: the report list of the kind's documents; the list of
// the kind's printable documents, the user's default document printed at once, and their
// designer, all on the shown document alone.
#include "ControllerCustomDocuments.h"

#include "ControllerReporting.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentPrintSettings.h"
#include "ModelSeries.h"
#include "ORMSeries.h"

#include <QScopeGuard>
#include <QTimer>

namespace {

// A series with a design of its own prints with it and its copies; a missing series
// ends the printing after saying so.
void TakeSeriesDesign(TSeriesModel& ASeries, const QString& ACode,
                      const std::function<void(const QString&)>& AShowMessage, TPrintSettings& ASettings) {
    try {
        ASeries.LookUp(ACode);
    } catch (const Exception&) {
        AShowMessage(QStringLiteral("Serie ") + ACode + QStringLiteral(" No encontrada"));
        throw ESilentAbort();
    }
    const TSeriesOrm& found = *ASeries.LookedUp();
    if (found.FCD_REPORT->IsNull() || found.FCD_REPORT->AsString().trimmed().isEmpty()) return;
    ASettings.Report = found.FCD_REPORT->AsString().trimmed();
    ASettings.Copies = static_cast<int>(std::max<qint64>(found.FNCOPIES->AsInteger(), 1));
}

} // namespace

// The lists of documents of the kind ("BDG_SLS_REPORTS").
QString TCustomDocumentsController::ReportsGroup() const {
    if (!FKind.ReportsGroup.isEmpty()) return FKind.ReportsGroup;
    return FKind.Code() + QStringLiteral("_REPORTS");
}

void TCustomDocumentsController::OnClick_Report() {
    OpenReports(FReportList, ReportsGroup(), false, Caption());
}

// The printable documents of the kind ("BDG_SLS_DOCUMS").
QString TCustomDocumentsController::DocumsGroup() const {
    return FKind.Code() + QStringLiteral("_DOCUMS");
}

void TCustomDocumentsController::OnClick_Print() {
    if (Editing() || RefuseWhenEmpty()) return;
    if (const QString refusal = PrintRefusal(ShownId()); !refusal.isEmpty()) {
        TMessage::Attention(DocumentView(), refusal);
        return;
    }
    TPrintSettings settings = UserPrintSettings(FKind.Code());
    if (!settings.ShowList && PrintsWithSeriesDesign()) {
        if (IsAReportWindowActive()) {
            DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
            return;
        }
        TakeSeriesDesign(
            FSeries->Model(), TrimmedColumnText(FShowDocument.get(), QStringLiteral("CD_SERIES")),
            [this](const QString& AText) { DocumentView()->ShowMessage(AText); }, settings);
    }
    // Without a default document the user chooses one from the list, which starts on it
    // and on the enterprise's default number of copies (the user's are for printing at once).
    if (settings.ShowList || settings.Report.isEmpty()) {
        OpenReports(FDocums, DocumsGroup(), false, Caption(), EnterpriseCopies);
        if (FDocums) FDocums->SelectDefaultReport(settings.Report);
        return;
    }
    if (IsAReportWindowActive()) {
        DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
        return;
    }
    PrintDirectly(settings.Report, settings.Copies);
}

// "IS1-7": the shown document's series and number, or its key for a kind numbered otherwise.
QString TCustomDocumentsController::PrintedTitle() const {
    const QString series = TrimmedColumnText(FShowDocument.get(), QStringLiteral("CD_SERIES"));
    const QString number = FKind.NumberColumn().isEmpty()
                               ? QString()
                               : TrimmedColumnText(FShowDocument.get(), FKind.NumberColumn());
    if (number.isEmpty()) return TrimmedColumnText(FShowDocument.get(), FKind.IdColumn());
    return series.isEmpty() ? number : series + u'-' + number;
}

TDocumentReportsModel& TCustomDocumentsController::PrintedDocumentModel() {
    if (!FPrintedDocument)
        FPrintedDocument = std::make_unique<TDocumentReportsModel>(
            *Setup().DBController(), Setup().DisplayFormats(), FKind, DocumentModel().ReportLookups());
    FPrintedDocument->SetDocument(ShownId());
    return *FPrintedDocument;
}

// A PDF of the shown document in the private temporary folder, opened once written; the
// screen stays usable.
void TCustomDocumentsController::PrintDirectly(const QString& AReport, int ACopies) {
    TDocumentReportsModel& data = PrintedDocumentModel();
    auto reports = std::make_unique<TReportingController>(Setup(), &data, DocumsGroup());
    reports->SetIsDocuments(true);
    reports->SetDocumentTitle(PrintedTitle());
    data.InitializeReports();
    const auto release = qScopeGuard([&data] { data.CustomFinalizeReports(); });
    reports->RunReport(AReport, ACopies);
}

// The printed documents read the shown document alone. A list of reports reads the list's
// query again from its start: once its window closes, the list is searched again for the
// grid; later, so that a screen closing with it is left alone.
void TCustomDocumentsController::OpenReports(std::unique_ptr<TReportingController>& AController,
                                             const QString& AGroup, bool ADesign, const QString& ACaption,
                                             int ADocumentCopies) {
    if (AGroup == DocumsGroup()) {
        OpenModuleReports(Setup(), PrintedDocumentModel(), AGroup, *DocumentView(), AController, ADesign,
                          ACaption, ADocumentCopies);
        if (AController) AController->SetDocumentTitle(PrintedTitle());
        return;
    }
    OpenModuleReports(
        Setup(), DocumentModel(), AGroup, *DocumentView(), AController, ADesign, ACaption, ADocumentCopies,
        [this] { QTimer::singleShot(0, this, [this] { Guard([this] { OnClick_Refresh(); }); }); });
}

void TCustomDocumentsController::DocumentsDesign() {
    OpenReports(FDocumDesign, DocumsGroup(), true, QStringLiteral("Documents ") + Caption());
}
