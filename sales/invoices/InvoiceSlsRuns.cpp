#include "InvoiceSlsRuns.h"

#include "ControllerWorkflows.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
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
    // A second user waits on the lock and then finds the receivables made.
    TTransaction transaction(*ASetup.DBController());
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
    TDBController& db = *ASetup.DBController();
    const QString id = AInvoice.Field(QStringLiteral("ID_INV_SLS")).AsString().trimmed();
    QString newEntry;
    QString state;
    bool moved = false;
    {
        TTransaction enterprise(db);
        const TInvSlsModel::TLockedInvoice locked = AModel.LockInvoice(id, ASetup.Language());
        if (locked.BookEntry != ARequest.SeenBookEntry.trimmed() ||
            locked.State != ARequest.SeenState.trimmed())
            ChangedByAnotherUser(ASetup);
        state = locked.State;
        ALink.StartAccountingTransaction();
        try {
            const int entryNumber = ARequest.ReplacedJournalId < 0
                                        ? -1
                                        : ALink.DeleteCurrentBookEntryFor(ARequest.ReplacedJournalId);
            newEntry = ALink.GenerateSalesBookEntry(AInvoice, entryNumber);
            AModel.SetBookEntry(id, newEntry);
            moved = MovesState(state, ARequest.ConvertedState);
            if (moved) AWorkflow.SetToConvertedStateWithin(state, id, ARequest.ConvertedState);
            enterprise.Commit();
        } catch (...) {
            ALink.RollbackAccounting();
            throw;
        }
    }
    try {
        ALink.CommitAccounting();
    } catch (...) {
        // The accounting kept its old entry: so does the invoice, in its former state.
        TTransaction restore(db);
        AModel.SetBookEntry(id, ARequest.SeenBookEntry.trimmed());
        if (moved) AWorkflow.SetToConvertedStateWithin(ARequest.ConvertedState.trimmed(), id, state);
        restore.Commit();
        throw;
    }
    return newEntry;
}

} // namespace InvoiceSlsRuns
