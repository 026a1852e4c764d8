#pragma once

#include "Corvelan.ORMClasses.h"
#include "IdDocument.h"
#include "ORMInvoiceSls.h"

#include <QList>
#include <QString>

class IInvoiceReceivables;
class ISalesBookEntry;
class TInvSlsModel;
class TSetup;
class TWorkflowsController;

// The work done on one stored invoice by the invoice screen and by the issuing tool alike.
// Each step locks the invoice row and checks that it still holds what the caller saw: an
// invoice another user changed meanwhile raises EcvDocumentChangedByAnotherUser and
// nothing is written.
namespace InvoiceSlsRuns {

enum class TReceivablesOutcome { roMade, roAlreadyMade, roNoPaymentForm };

struct TReceivables {
    TReceivablesOutcome Outcome = TReceivablesOutcome::roMade;
    QList<TIdDocument> Made;
};

// The planner's receivables of the invoice, with its state moved to the workflow's
// converted-to-receivables state and its history row, in one enterprise transaction.
TReceivables MakeReceivables(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                             IInvoiceReceivables& APlanner, const QString& AId, const QString& ASeenState,
                             const TShowMessageEvent& AShowMessage);

struct TBookEntryRequest {
    QString SeenState;
    // ID_BOOK_ENTRY as the caller read it; empty for none.
    QString SeenBookEntry;
    // The journal line whose entry is deleted first and whose number the new entry takes;
    // -1 writes the entry under a new number.
    int ReplacedJournalId = -1;
    // The state the invoice moves to, with its history row; unset ("NULL") keeps it.
    QString ConvertedState;
};

// Writes the invoice's journal entry: the old entry's delete and the new entry's write
// are one accounting transaction, committed only once the enterprise transaction stored
// ID_BOOK_ENTRY (and the converted state); any failure before leaves both sides as they
// were. When the accounting's commit fails the invoice is put back as it was. Returns
// the new entry's identifier.
QString WriteBookEntry(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                       ISalesBookEntry& ALink, const TInvoiceSlsOrm& AInvoice,
                       const TBookEntryRequest& ARequest);

} // namespace InvoiceSlsRuns
