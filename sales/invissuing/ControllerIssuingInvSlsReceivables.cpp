#include "ControllerIssuingInvSls.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "InvoiceReceivables.h"
#include "InvoiceSlsRuns.h"
#include "ModelInvoicesSls.h"
#include "ViewIssuingInvSls.h"

#include <QScopeGuard>

void TIssuingInvSlsController::OnClick_GenerateEvents() {
    IInvoiceReceivables* registered = InvoiceReceivables();
    if (!IssuingView() || FRows.empty()) return;
    if (!registered) {
        ShowMessage(QStringLiteral("No hay ningún planificador de cobros disponible."));
        return;
    }
    const std::unique_ptr<IInvoiceReceivables> run = registered->ForRun(Setup());
    IInvoiceReceivables* planner = run ? run.get() : registered;
    StartRun(MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    TInvSlsModel invoices(*Setup().DBController(), Setup().DisplayFormats(), false);
    const auto show = [this](const QString& AText) { AddResult(AText); };
    // The invoices of the group not committed yet: their results count once it is.
    struct TPending {
        int Row;
        QString Name;
        bool Made = false;
        QString Result;
    };
    std::vector<TPending> group;
    std::vector<int> made;
    const auto leave = qScopeGuard([this, &made] {
        for (auto row = made.rbegin(); row != made.rend(); ++row)
            RemoveRow(*row);
    });
    const auto committed = [this, &group, &made] {
        for (const TPending& pending : group) {
            if (!pending.Result.isEmpty()) AddResult(pending.Result);
            if (pending.Made) made.push_back(pending.Row);
        }
        group.clear();
    };
    TGroupedTransaction receivables(*Setup().DBController());
    try {
        for (int row = 0; row < DocumentCount(); ++row) {
            if (!Marked(row)) continue;
            const TIssuingInvSlsOrm& document = Document(row);
            TPending& pending = group.emplace_back(TPending{row, document.DocumentText(), false, QString()});
            StepProgress(pending.Name);
            receivables.Run([&] {
                try {
                    const InvoiceSlsRuns::TReceivables result = InvoiceSlsRuns::MakeReceivables(
                        Setup(), invoices, *FWorkflow, *planner, document.Id(), document.State(), show);
                    pending.Made = result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roMade;
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roAlreadyMade)
                        pending.Result =
                            pending.Name +
                            QStringLiteral(": Ya están generados lo Eventos de Cobro para esta FACTURA");
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roNoPaymentForm)
                        pending.Result =
                            pending.Name + QStringLiteral(": No existe ninguna Forma de Pago asociada");
                } catch (const Exception& failure) {
                    pending.Result = pending.Name + QStringLiteral(": ") + failure.Message();
                }
                return pending.Made;
            });
            if (receivables.CommitWhenDue()) committed();
        }
        receivables.Commit();
        committed();
    } catch (const Exception& failure) {
        // A group the engine refused to commit: none of its invoices got receivables.
        for (const TPending& pending : group)
            AddResult(pending.Name + QStringLiteral(": ") + failure.Message());
    }
    AddResult(QStringLiteral("¡Fin de la Operación de Generación de Eventos de Cobro!"));
}
