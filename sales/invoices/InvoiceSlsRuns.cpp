#include "InvoiceSlsRuns.h"

#include "ControllerWorkflows.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "IntlDocumentServices.h"
#include "InvoiceReceivables.h"
#include "ModelInvoicesSls.h"
#include "ORMWorkflows.h"
#include "SalesBookEntry.h"

namespace InvoiceSlsRuns {

namespace {

[[noreturn]] void ChangedByAnotherUser(const TSetup& ASetup) {
    throw EcvDocumentChangedByAnotherUser(TIntlDocumentServices(ASetup.Language()).TextChangedByAnotherUser);
}

bool MovesState(const QString& AFrom, const QString& ATo) {
    return !DocStates::IsUnset(ATo) && ATo.trimmed() != AFrom.trimmed();
}

} // namespace

TReceivables MakeReceivables(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                             IInvoiceReceivables& APlanner, const QString& AId, const QString& ASeenState,
                             const TShowMessageEvent& AShowMessage) {
    TReceivables result;
    // A second user waits on the lock and then finds the receivables made; the receivables
    // are numbered in this transaction.
    TTransaction transaction(*ASetup.DBController(), TIsolation::ReadCommitted);
    const TInvSlsModel::TLockedInvoice locked = AModel.LockInvoice(AId, ASetup.Language());
    if (AModel.ExistsPreviousEVT_COL(AId)) {
        result.Outcome = TReceivablesOutcome::roAlreadyMade;
        return result;
    }
    if (locked.State != ASeenState.trimmed()) ChangedByAnotherUser(ASetup);
    result.Made = APlanner.InvoiceSlsToEventCollection(ASetup, AId, AShowMessage);
    if (result.Made.isEmpty()) {
        result.Outcome = TReceivablesOutcome::roNoPaymentForm;
        return result;
    }
    AWorkflow.SetToConvertedStateWithin(locked.State, AId, AWorkflow.GetCD_STATE_INV_SLS_CONVERTED_EVENT());
    transaction.Commit();
    return result;
}

QString WriteBookEntry(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                       ISalesBookEntry& ALink, const TInvoiceSlsOrm& AInvoice,
                       const TBookEntryRequest& ARequest) {
    TBookEntryGroup group(ASetup, AModel, AWorkflow, ALink);
    const QString entry = group.Write(AInvoice, ARequest);
    group.Commit();
    return entry;
}

TBookEntryGroup::TBookEntryGroup(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                                 ISalesBookEntry& ALink)
    : FSetup(ASetup), FModel(AModel), FWorkflow(AWorkflow), FLink(ALink) {}

TBookEntryGroup::~TBookEntryGroup() {
    if (!FEnterprise) return;
    try {
        FLink.RollbackAccounting();
    } catch (...) {
        // The enterprise's roll-back below still leaves its invoices as they were.
    }
}

QString TBookEntryGroup::Write(const TInvoiceSlsOrm& AInvoice, const TBookEntryRequest& ARequest) {
    TDBController& db = *FSetup.DBController();
    if (!FEnterprise) {
        auto enterprise = std::make_unique<TTransaction>(db);
        FLink.StartAccountingTransaction();
        FEnterprise = std::move(enterprise);
        FAge.start();
    }
    const QString id = AInvoice.Field(QStringLiteral("ID_INV_SLS")).AsString().trimmed();
    TSavepoint invoice(db, QStringLiteral("BOOK_ENTRY"));
    const TInvSlsModel::TLockedInvoice locked = FModel.LockInvoice(id, FSetup.Language());
    if (locked.BookEntry != ARequest.SeenBookEntry.trimmed() || locked.State != ARequest.SeenState.trimmed())
        ChangedByAnotherUser(FSetup);
    TWritten written{id, ARequest.SeenBookEntry.trimmed(), locked.State, ARequest.ConvertedState.trimmed()};
    QString newEntry;
    FLink.StartSavepoint();
    try {
        const int entryNumber =
            ARequest.ReplacedJournalId < 0 ? -1 : FLink.DeleteCurrentBookEntryFor(ARequest.ReplacedJournalId);
        newEntry = FLink.GenerateSalesBookEntry(AInvoice, entryNumber);
        FModel.SetBookEntry(id, newEntry);
        written.Moved = MovesState(locked.State, ARequest.ConvertedState);
        if (written.Moved) FWorkflow.SetToConvertedStateWithin(locked.State, id, ARequest.ConvertedState);
    } catch (...) {
        FLink.RollbackToSavepoint();
        throw;
    }
    FLink.ReleaseSavepoint();
    invoice.Release();
    FWritten.push_back(std::move(written));
    return newEntry;
}

bool TBookEntryGroup::Due() const {
    return FEnterprise && (FWritten.size() >= static_cast<size_t>(MostDocuments) || FAge.hasExpired(MostMs));
}

void TBookEntryGroup::Commit() {
    if (!FEnterprise) return;
    const std::unique_ptr<TTransaction> enterprise = std::move(FEnterprise);
    const std::vector<TWritten> written = std::exchange(FWritten, {});
    try {
        // A savepoint the engine could not roll back to took the whole transaction with it.
        if (!FSetup.DBController()->InTransaction())
            throw Exception(
                QStringLiteral("Se perdió la transacción del grupo: no se escribió ningún asiento."));
        enterprise->Commit();
    } catch (...) {
        FLink.RollbackAccounting();
        throw;
    }
    try {
        FLink.CommitAccounting();
    } catch (...) {
        // The accounting kept its old entries: so do the invoices, in their former states.
        TTransaction restore(*FSetup.DBController());
        for (const TWritten& invoice : written) {
            FModel.SetBookEntry(invoice.Id, invoice.SeenBookEntry);
            if (invoice.Moved)
                FWorkflow.SetToConvertedStateWithin(invoice.ConvertedState, invoice.Id, invoice.State);
        }
        restore.Commit();
        throw;
    }
}

} // namespace InvoiceSlsRuns
