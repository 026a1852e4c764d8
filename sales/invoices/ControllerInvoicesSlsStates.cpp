// The receivables and the journal entry of the shown invoice on the invoice screen.
#include "ControllerInvoicesSls.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlDocumentServices.h"
#include "InvoiceReceivables.h"
#include "InvoiceSlsRuns.h"
#include "ModelWorkflows.h"
#include "ORMWorkflows.h"
#include "SalesBookEntry.h"

namespace {

const QString StateColumn = QStringLiteral("CD_DOC_STATE");
const QString BookEntryColumn = QStringLiteral("ID_BOOK_ENTRY");

} // namespace

std::vector<TCustomDocumentsController::TConversionCommand> TInvoicesSlsController::ConversionCommands() {
    std::vector<TConversionCommand> commands;
    commands.push_back({QStringLiteral("MenuItemGenerateEvents"), nullptr, QStringLiteral("Generar Eventos"),
                        [] { return HasReceivables(); }, [this] { OnClick_MIGenerateEvents(); }});
    commands.push_back({QStringLiteral("MenuItemGenerateBookEntry"), nullptr,
                        QStringLiteral("Generar Apunte Contable"), [] { return HasSalesBookEntry(); },
                        [this] { OnClick_MIGenerateBookEntry(); }});
    return commands;
}

void TInvoicesSlsController::OnClick_MIGenerateEvents() {
    IInvoiceReceivables* planner = InvoiceReceivables();
    if (!planner || Editing() || !ShowDocument()) return;
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    const QString shownState = ShowDocument()->Field(StateColumn).AsString().trimmed();
    const QString already = QStringLiteral("Ya están generados lo Eventos de Cobro para esta FACTURA");
    if (Model().ExistsPreviousEVT_COL(id)) {
        view->ShowMessage(already);
        return;
    }
    const auto show = [view](const QString& AText) { view->ShowMessage(AText); };
    InvoiceSlsRuns::TReceivables made;
    try {
        made = InvoiceSlsRuns::MakeReceivables(Setup(), Model(), Workflow(), *planner, id, shownState, show);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        OnClick_Refresh();
        view->ShowMessage(changed.Message());
        return;
    }
    if (made.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roAlreadyMade) {
        OnClick_Refresh();
        view->ShowMessage(already);
        return;
    }
    if (made.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roNoPaymentForm) {
        view->ShowMessage(QStringLiteral("No existe ninguna Forma de Pago asociada"));
        return;
    }
    OnClick_Refresh();
    AnnounceDocuments(TAppModule::amInvoicesSls);
    AnnounceDocuments(TAppModule::amEventsCollection);
    for (const TIdDocument& receivable : made.Made)
        ShowTargetDocument(receivable);
}

void TInvoicesSlsController::OnClick_MIGenerateBookEntry() {
    if (!HasSalesBookEntry() || Editing() || !ShowDocument()) return;
    TDocumentView* view = DocumentView();
    THeaderOrm& invoice = *ShowDocument();
    const QString id = ShownId();
    const QString needed = Workflow().GetCD_STATE_INV_SLS_READY_FOR_BOOK_ENTRY();
    if (!DocStates::IsUnset(needed) && invoice.Field(StateColumn).AsString().trimmed() != needed.trimmed()) {
        OnClick_Refresh();
        view->ShowMessage(QStringLiteral("La FACTURA debe estar en el estado ") + needed +
                          QStringLiteral(" para poder generar su Asiento Contable"));
        return;
    }
    if (invoice.Field(QStringLiteral("ACCOUNTING")).IsNull() ||
        invoice.Field(QStringLiteral("ACCOUNTING")).AsString().trimmed().isEmpty()) {
        OnClick_Refresh();
        view->ShowMessage(QStringLiteral(
            "El CLIENTE debe tener asignada una CUENTA CONTABLE, para permitir generar el Asiento Contable"));
        return;
    }
    // A stored identifier that is no whole number cannot name the entry to replace.
    const QString oldEntry = invoice.Field(BookEntryColumn).AsString().trimmed();
    int journalId = -1;
    if (!oldEntry.isEmpty() && !BookEntryId(invoice, journalId)) {
        view->ShowMessage(
            Text("The journal entry of the invoice (%1) is not a valid number; nothing was written.",
                 "El asiento de la FACTURA (%1) no es un número válido; no se ha escrito nada.")
                .arg(oldEntry));
        return;
    }
    std::unique_ptr<ISalesBookEntry> link = ConnectedSalesBookEntry(Setup());
    if (!link) {
        view->ShowMessage(QStringLiteral("¡¡¡Fue imposible conectar con la Contabilidad!!! "));
        return;
    }
    if (!oldEntry.isEmpty()) {
        const QString question =
            QStringLiteral("Ya existe un asiento para la factura: ") +
            invoice.Field(QStringLiteral("CD_SERIES")).DisplayText() + QStringLiteral("-") +
            invoice.Field(QStringLiteral("NM_INV_SLS")).AsString() + QStringLiteral("\r") +
            QStringLiteral("¿Desea eliminar dicho asiento y generarlo de nuevo?");
        if (TMessage::MessageFormRef(question, TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond,
                                     view) != TModalResult::mrYes) {
            OnClick_Refresh();
            return;
        }
    }
    link->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    InvoiceSlsRuns::TBookEntryRequest request;
    request.SeenState = invoice.Field(StateColumn).AsString();
    request.SeenBookEntry = oldEntry;
    request.ReplacedJournalId = oldEntry.isEmpty() ? -1 : journalId;
    request.ConvertedState = DocStates::Unset;
    try {
        InvoiceSlsRuns::WriteBookEntry(Setup(), Model(), Workflow(), *link,
                                       static_cast<TInvoiceSlsOrm&>(invoice), request);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        OnClick_Refresh();
        view->ShowMessage(changed.Message());
        return;
    } catch (...) {
        OnClick_Refresh();
        throw;
    }
    OnClick_Refresh();
}
