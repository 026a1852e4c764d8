#pragma once

#include "ORMInvoiceSls.h"
#include "SalesDocumentsModel.h"

class ISalesBookEntry;

// The sales invoices: the header list with its filter, and one invoice's load, save and
// delete through the shared document store.
class TInvSlsModel
    : public TSalesDocumentsModel<TInvoiceSlsOrm, TLinInvSlsOrm, TInvSlsStateOrm, &InvSlsKind> {
    using TBase = TSalesDocumentsModel<TInvoiceSlsOrm, TLinInvSlsOrm, TInvSlsStateOrm, &InvSlsKind>;

public:
    TInvSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TInvSlsModel() override;

    // Header, lines and number in one transaction; a due-dates text too long for its
    // column keeps the whole dates that fit.
    int SaveDocument(TSeriesController& ASeries, TInvoiceSlsOrm& ADocument, TNumbering ANumbering,
                     bool AIsNew);
    // A stored invoice with its number kept; refused when another user changed it since
    // it was loaded (EcvDocumentChangedByAnotherUser).
    void UpdateDocument(TSeriesController& ASeries, TInvoiceSlsOrm& ADocument) {
        SaveDocument(ASeries, ADocument, TNumbering::nmKeep, false);
    }

    // Whether a receivable was made from the invoice.
    bool ExistsPreviousEVT_COL(const QString& AId) const;
    // Whether the stored invoice has a journal entry.
    bool HasBookEntry(const QString& AId) const;
    // Whether the invoice's ID_BOOK_ENTRY names a journal line of the accounting link;
    // false without one or when it is no whole number.
    bool ExistsPreviousBOOK_ENTRY(const QString& AId, ISalesBookEntry& ALink) const;

    // The stored invoice's row, locked until the caller's transaction ends: its state and
    // ID_BOOK_ENTRY (empty for none). Another user holding it raises
    // EcvDocumentChangedByAnotherUser; a missing invoice raises too.
    struct TLockedInvoice {
        QString State;
        QString BookEntry;
    };
    TLockedInvoice LockInvoice(const QString& AId, TLanguageLocation ALanguage) const;
    // Writes ID_BOOK_ENTRY of the stored invoice alone (empty: null).
    void SetBookEntry(const QString& AId, const QString& ABookEntry);

    void RefreshInvSlsStates(const QString& AId) { RefreshStates(AId); }
    // The states of the invoice workflow in step order, each with the number of invoices
    // in it: code and "description   -n-".
    TFilterDocsSlsLookups::TRows FilterDocStates() const;

    static TFilterDocsSlsColumns FilterColumns();

    // The due-dates text cut after the last whole date that fits the column; each date
    // is written in the display date format, one right after the other.
    static QString FitDueDates(const QString& AText, const TDisplayFormats& AFormats);
};

// Hands the invoice list to the list-query registry.
void RegisterInvoicesSlsListQuery();
// The invoice list as a list whose search reads texts kept by the database.
TSearchTextSource InvoicesSlsSearchTextSource();
