#pragma once

#include "Corvelan.ORMClasses.h"
#include "ORMInvoiceSls.h"

#include <QString>

#include <functional>
#include <memory>

class TSetup;

// The sales journal entry of an invoice in the enterprise's accounting database, as the
// invoice screen and the issuing tool ask for it. One link per operation: connect, then
// delete an old entry and write the new one inside the accounting transaction.
class ISalesBookEntry {
public:
    virtual ~ISalesBookEntry() = default;
    virtual void SetShowMessage(TShowMessageEvent AHandler) = 0;
    // Whether the connection to the accounting database is open.
    virtual bool ConnectToAccounting() = 0;
    // Whether a journal line has that identifier.
    virtual bool BookEntryPreviouslyExists(int AJournalId) = 0;
    // Deletes every line of the entry the journal line belongs to; the entry's number,
    // -1 when no line has that identifier.
    virtual int DeleteCurrentBookEntryFor(int AJournalId) = 0;
    // Writes the invoice's entry under AEntryNumber (-1: a new number); the identifier of
    // the entry's first line.
    virtual QString GenerateSalesBookEntry(const TInvoiceSlsOrm& AInvoice, int AEntryNumber) = 0;
    virtual void StartAccountingTransaction() = 0;
    virtual void CommitAccounting() = 0;
    virtual void RollbackAccounting() = 0;
    // A savepoint inside the running accounting transaction: what is written after it is
    // undone alone by RollbackToSavepoint, or kept in the transaction by ReleaseSavepoint.
    virtual void StartSavepoint() = 0;
    virtual void ReleaseSavepoint() = 0;
    virtual void RollbackToSavepoint() = 0;
};

// Makes the link of an operation on the settings' enterprise.
using TSalesBookEntryFactory = std::function<std::unique_ptr<ISalesBookEntry>(TSetup&)>;

// The program's link, set at start-up; while none is set the journal commands are
// disabled. An empty factory removes it.
void SetSalesBookEntry(TSalesBookEntryFactory AFactory);
bool HasSalesBookEntry();
// A new link; null while none is set.
std::unique_ptr<ISalesBookEntry> NewSalesBookEntry(TSetup& ASetup);

// A new link already connected to the accounting; null while none is set or when the
// connection fails.
std::unique_ptr<ISalesBookEntry> ConnectedSalesBookEntry(TSetup& ASetup);

// The link over the older accounting application's database; ACustomerPrefix starts the
// subaccount of a customer without an account of his own (PREFIX_CUSTOMER_ACCOUNT).
std::unique_ptr<ISalesBookEntry> NewOldAccountingBookEntry(TSetup& ASetup, const QString& ACustomerPrefix);

// ID_BOOK_ENTRY of an invoice as the journal line's identifier: false when it is null or
// no whole number.
bool BookEntryId(const TCustomOrm& AInvoice, int& AJournalId);
