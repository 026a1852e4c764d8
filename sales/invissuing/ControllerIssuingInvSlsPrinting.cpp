#include "ControllerIssuingInvSls.h"

#include "ControllerReporting.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentPrintSettings.h"
#include "ModelDocumentReports.h"
#include "ModelInvoicesSls.h"
#include "ModelSeries.h"
#include "ORMSeries.h"
#include "ViewIssuingInvSls.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

const QString ReportGroup = QStringLiteral("INV_SLS_DOCUMS");

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return TrimmedColumnText(&ARecord, AColumn);
}

} // namespace

void TIssuingInvSlsController::OnClick_Print() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    if (IsAReportWindowActive()) {
        ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
        return;
    }
    if (FRows.empty()) {
        ShowMessage(QStringLiteral("No hay ninguna línea que procesar"));
        return;
    }
    if (MarkedCount() == 0) {
        ShowMessage(QStringLiteral("No hay ningún documento seleccionado"));
        return;
    }
    const TPrintSettings settings = UserPrintSettings(DocType);
    if (settings.ShowList) {
        ChooseReportAndPrint();
        return;
    }
    TSeriesModel series(*Setup().DBController(), Setup().DisplayFormats(), true);
    if (series.AreThereSpecialDesignsForInvoicesSls()) {
        const QString code = Text(*FFilter, QStringLiteral("CD_SERIES"));
        if (code.isEmpty()) {
            ShowMessage(QStringLiteral("Alguna Serie de Facturas, tiene un Impreso especial. Debe Utilizar "
                                       "el Filtro por Series para imprimir"));
            return;
        }
        try {
            series.LookUp(code);
        } catch (const Exception&) {
            ShowMessage(QStringLiteral("Serie ") + code + QStringLiteral(" No encontrada."));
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

void TIssuingInvSlsController::ChooseReportAndPrint() {
    TIssuingInvSlsView* view = IssuingView();
    FReports = std::make_unique<TReportingController>(Setup(), FModel.get(), ReportGroup);
    FReports->SetIsDocuments(true);
    FReports->SetOnlyGetReport(true);
    const QPointer<TIssuingInvSlsController> self(this);
    FReports->SetOnResult([self](QObject*, int AResult) {
        if (!self) return;
        self->Guard([&] {
            const auto release = qScopeGuard([&] {
                if (self->View()) self->View()->setEnabled(true);
                if (self->FReports) self->FReports.release()->deleteLater();
            });
            if (AResult == TReportingController::ResultChosen && self->FReports &&
                self->FReports->SelectedReport())
                self->PrintAllSelected(self->FReports->SelectedReport()->FCD_REPORT->AsString().trimmed(),
                                       std::max(self->FReports->CurRepNCopies(), 1));
        });
    });
    view->setEnabled(false);
    if (!FReports->ShowReports(QStringLiteral("Facturas de Venta"))) {
        view->setEnabled(true);
        FReports.reset();
    }
}

void TIssuingInvSlsController::PrintAllSelected(const QString& AReport, int ACopies) {
    TDBController& db = *Setup().DBController();
    TInvSlsModel invoices(db, Setup().DisplayFormats(), true);
    TDocumentReportsModel data(db, Setup().DisplayFormats(), InvSlsKind(), invoices.ReportLookups());
    TReportingController reports(Setup(), &data, ReportGroup);
    reports.SetIsDocuments(true);
    reports.PrepareContinuosPDF(AReport, std::max(ACopies, 1));
    for (int row = 0; row < DocumentCount();) {
        if (!Marked(row)) {
            ++row;
            continue;
        }
        data.SetDocument(Document(row).Id());
        data.InitializeReports();
        const auto release = qScopeGuard([&data] { data.CustomFinalizeReports(); });
        reports.AddToContinuosPDF(&data);
        RemoveRow(row);
    }
    reports.FinishContinuosPDF();
    if (FRows.empty() && View()) View()->SetFormMode(TMode::fmView);
}
