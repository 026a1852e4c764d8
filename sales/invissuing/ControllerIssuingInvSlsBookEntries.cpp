#include "ControllerIssuingInvSls.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "DocumentPrintSettings.h"
#include "InvoiceSlsRuns.h"
#include "ModelInvoicesSls.h"
#include "SalesBookEntry.h"
#include "ViewIssuingInvSls.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

#include <algorithm>

namespace {

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return TrimmedColumnText(&ARecord, AColumn);
}

} // namespace

void TIssuingInvSlsController::OnClick_GenerateBookEntries() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || FRows.empty()) return;
    view->MemoResults->clear();
    const auto end = qScopeGuard([this] { EndRun(); });
    std::unique_ptr<TCancellableProgress> progress = OpenProgressWindow(BookEntryProgressTitle, 1);
    FYesToAll = false;
    FNoToAll = false;
    FStop = false;
    std::unique_ptr<ISalesBookEntry> link = ConnectedSalesBookEntry(Setup());
    if (!link) {
        progress.reset();
        ShowMessage(QStringLiteral("¡¡¡Fue imposible conectar con la Contabilidad!!! "));
        AddResult(QStringLiteral("Fue imposible conectar con la Contabilidad."));
        AddResult(QStringLiteral("Revise la configuración de la conexión."));
        AddResult(QStringLiteral("Fin de la operación"));
        AddResult(QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
        return;
    }
    link->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    StartRun(MarkedCount());
    progress->SetMax(MarkedCount());
    {
        const auto stepped = qScopeGuard([this] { StepProgress(QString()); });
        TInvSlsModel invoices(*Setup().DBController(), Setup().DisplayFormats(), true);
        InvoiceSlsRuns::TBookEntryGroup group(Setup(), invoices, *FWorkflow, *link);
        // The rows of the group not committed yet; booked once it is.
        std::vector<std::pair<int, QString>> pending;
        std::vector<int> booked;
        const auto leave = qScopeGuard([this, &booked] {
            for (auto row = booked.rbegin(); row != booked.rend(); ++row)
                RemoveRow(*row);
        });
        const auto commit = [this, &group, &pending, &booked] {
            try {
                group.Commit();
                for (const auto& [row, name] : pending)
                    booked.push_back(row);
            } catch (const Exception& failure) {
                // A group the engine refused to commit: none of its invoices got its entry.
                for (const auto& [row, name] : pending)
                    AddResult(name + QStringLiteral(": ") + failure.Message());
            }
            pending.clear();
        };
        for (int row = 0; row < DocumentCount() && !FStop; ++row) {
            if (Marked(row) && WriteBookEntry(row, invoices, group, commit, *progress))
                pending.emplace_back(row, Document(row).DocumentText());
            if (group.Due()) commit();
        }
        commit();
    }
    link.reset();
    progress.reset();
    AddResult(QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
}

bool TIssuingInvSlsController::WriteBookEntry(int ARow, TInvSlsModel& AInvoices,
                                              InvoiceSlsRuns::TBookEntryGroup& AGroup,
                                              const std::function<void()>& ACommitGroup,
                                              TCancellableProgress& AProgress) {
    const TIssuingInvSlsOrm& document = Document(ARow);
    const std::unique_ptr<TInvoiceSlsOrm> invoice = AInvoices.LoadDocument(document.Id());
    const QString series = Text(*invoice, QStringLiteral("CD_SERIES"));
    const QString number = Text(*invoice, QStringLiteral("NM_INV_SLS"));
    const QString customer = Text(*invoice, QStringLiteral("CD_CUSTOMER"));
    const QString name = Text(*invoice, QStringLiteral("DS_CUSTOMER"));
    const QString step = series + QStringLiteral("  =>  ") + number + QStringLiteral("  =>  ") + customer +
                         QStringLiteral("  =>  ") + name;
    StepProgress(step);
    AProgress.StepUp(step);
    if (Text(*invoice, QStringLiteral("ACCOUNTING")).isEmpty()) {
        AddResult(QStringLiteral("El CLIENTE ") + customer + QStringLiteral("  -->  ") + name +
                  QStringLiteral(
                      " debe tener asignada una CUENTA CONTABLE, para permitir generar el Asiento Contable"));
        return false;
    }
    const QString oldEntry = Text(*invoice, QStringLiteral("ID_BOOK_ENTRY"));
    int journalId = -1;
    if (!oldEntry.isEmpty() && !BookEntryId(*invoice, journalId)) {
        AddResult(QStringLiteral(
                      "El asiento de la FACTURA %1-%2 (%3) no es un número válido; no se ha escrito nada.")
                      .arg(series, number, oldEntry));
        return false;
    }
    InvoiceSlsRuns::TBookEntryRequest request;
    request.SeenState = document.State();
    request.SeenBookEntry = oldEntry;
    request.ConvertedState = FWorkflow->GetCD_STATE_INV_SLS_CONVERTED_BOOK_ENTRY();
    const QString kept =
        series + QStringLiteral("-") + number + QStringLiteral(": el asiento ya existe y se conserva.");
    if (!oldEntry.isEmpty() && AGroup.Link().BookEntryPreviouslyExists(journalId)) {
        if (FNoToAll) {
            AddResult(kept);
            return false;
        }
        if (!FYesToAll) {
            // Nothing waits on the user inside a transaction.
            ACommitGroup();
            const QString question = QStringLiteral("Ya existe un asiento para la factura: ") + series +
                                     QStringLiteral("-") + number + QStringLiteral("\r") +
                                     QStringLiteral("¿Desea eliminar dicho asiento y generarlo de nuevo?");
            const int answer = TMessage::MessageFormRef(
                question, TMessageType::mtConfirmation,
                TMsgButtons{TBtnMessage::mbYes, TBtnMessage::mbNo, TBtnMessage::mbCancel,
                            TBtnMessage::mbNoToAll, TBtnMessage::mbYesToAll},
                TDefaultBtn::dbSecond, View());
            if (answer == TModalResult::mrCancel) {
                FStop = true;
                AddResult(QStringLiteral("Operación cancelada por el usuario."));
                return false;
            }
            if (answer == TModalResult::mrNoToAll) FNoToAll = true;
            if (answer == TModalResult::mrYesToAll) FYesToAll = true;
            if (answer != TModalResult::mrYes && answer != TModalResult::mrYesToAll) {
                AddResult(kept);
                return false;
            }
        }
        request.ReplacedJournalId = journalId;
    }
    try {
        AGroup.Write(*invoice, request);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        AddResult(series + QStringLiteral("-") + number + QStringLiteral(": ") + changed.Message());
        return false;
    } catch (const Exception& failure) {
        const QString text = QStringLiteral("Error found Generating Book Entry: ") + failure.Message();
        ShowMessage(text);
        AddResult(text);
        return false;
    }
    return true;
}
