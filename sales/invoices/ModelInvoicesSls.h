#pragma once

#include "ORMInvoiceSls.h"
#include "SalesDocumentsModel.h"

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
