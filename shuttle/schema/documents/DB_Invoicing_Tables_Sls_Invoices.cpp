#include "DB_Invoicing_Tables_Sls_Invoices.h"

#include "DB_Invoicing_Tables_Sls_Budgets.h"
#include "DB_Invoicing_Tables_Sls_DeliveryN.h"

namespace {

QList<TColumnDef> InvoiceHeader() {
    return TColumnEdits(SalesHeader("INV_SLS"))
        .InsertAfter("CD_DOC_STATE", OriginIds({"DLN_SLS", "ORD_SLS", "ORD_MNF", "BDG_SLS"}) +
                                         QList<TColumnDef>{{"ID_BOOK_ENTRY", DocumentKey()}})
        .Drop({"DTE_EXPECTED"})
        .InsertAfter("IMP_WITHHOLDING", {{"DS_DUE_DATES", Varchar(120)}})
        .Columns();
}

QList<TColumnDef> InvoiceLine() {
    return TColumnEdits(DeliveredLine("INV_SLS", {"BDG_SLS", "ORD_SLS", "ORD_MNF", "DLN_SLS"}))
        .Retype("DESCRIPTION", LongText())
        .Columns();
}

} // namespace

const QList<TDocumentTable>& SalesInvoiceTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("INV_SLS", "INVOICES_SLS", InvoiceHeader(), InvoiceLine());
    return tables;
}
