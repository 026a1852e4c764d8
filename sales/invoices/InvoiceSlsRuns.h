#pragma once

#include "Corvelan.ORMClasses.h"
#include "IdDocument.h"
#include "ORMInvoiceSls.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class IInvoiceReceivables;
class ISalesBookEntry;
class TInvSlsModel;
class TSetup;
class TTransaction;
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

// The journal entries of a run in groups: each group one enterprise and one accounting
// transaction, since each commit waits for the disk for every page it wrote; each invoice
// behind a savepoint on either side, so a failure undoes that invoice alone. A group is
// committed as WriteBookEntry commits one invoice (the enterprise first, then the
// accounting, the group's invoices put back when the accounting refuses), once it holds
// MostDocuments invoices or is MostMs old; what it wrote counts only once committed. One
// left open when the group goes is rolled back on both sides.
class TBookEntryGroup {
public:
    static constexpr int MostDocuments = 250;
    static constexpr int MostMs = 1000;

    TBookEntryGroup(TSetup& ASetup, TInvSlsModel& AModel, TWorkflowsController& AWorkflow,
                    ISalesBookEntry& ALink);
    ~TBookEntryGroup();
    TBookEntryGroup(const TBookEntryGroup&) = delete;
    TBookEntryGroup& operator=(const TBookEntryGroup&) = delete;

    // WriteBookEntry's work inside the group; a failure raised leaves the group as it was.
    QString Write(const TInvoiceSlsOrm& AInvoice, const TBookEntryRequest& ARequest);
    // Whether the group holds enough or is old enough to be committed.
    bool Due() const;
    // Commits what the group wrote; a refused commit raises, and none of the group's
    // invoices got its entry.
    void Commit();
    ISalesBookEntry& Link() const { return FLink; }

private:
    struct TWritten {
        QString Id;
        QString SeenBookEntry;
        QString State;
        QString ConvertedState;
        bool Moved = false;
    };

    TSetup& FSetup;
    TInvSlsModel& FModel;
    TWorkflowsController& FWorkflow;
    ISalesBookEntry& FLink;
    std::unique_ptr<TTransaction> FEnterprise;
    std::vector<TWritten> FWritten;
    QElapsedTimer FAge;
};

} // namespace InvoiceSlsRuns
