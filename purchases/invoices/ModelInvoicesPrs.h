#pragma once

#include "ORMInvoicePrs.h"
#include "PurchaseDocumentsModel.h"

// The purchase invoices: the header list searched by its text, and one invoice's load, insert, save
// and delete through the shared document store.
class TInvPrsModel
    : public TPurchaseDocumentsModel<TInvoicePrsOrm, TLinInvPrsOrm, TInvPrsStateOrm, &InvPrsKind> {
public:
    TInvPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TInvPrsModel() override;

    void RefreshInvPrsStates(const QString& AId) { RefreshStates(AId); }
};

// Hands the invoice list to the list-query registry.
void RegisterInvoicesPrsListQuery();
// The invoice list as a list whose search reads texts kept by the database.
TSearchTextSource InvoicesPrsSearchTextSource();
