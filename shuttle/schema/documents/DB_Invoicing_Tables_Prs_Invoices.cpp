#include "DB_Invoicing_Tables_Prs_Invoices.h"

#include "DB_Invoicing_Tables_Prs_Budgets.h"
#include "DB_Invoicing_Tables_Prs_DeliveryN.h"

// ID_BOOK_ENTRY names the invoice's accounting entry, NULL while it has none.
const QList<TDocumentTable>& PurchaseInvoiceTables() {
    static const QList<TDocumentTable> tables = DocumentTables(
        "INV_PRS", "INVOICES_PRS",
        TColumnEdits(PurchaseHeader("INV_PRS"))
            .InsertAfter("CD_DOC_STATE", OriginIds({"DLN_PRS", "ORD_PRS", "BDG_PRS"}) +
                                             QList<TColumnDef>{{"ID_BOOK_ENTRY", DocumentKey()}})
            .Drop({"DTE_EXPECTED"})
            .Columns(),
        ReceivedLine("INV_PRS", {"BDG_PRS", "ORD_PRS", "DLN_PRS"}));
    return tables;
}
