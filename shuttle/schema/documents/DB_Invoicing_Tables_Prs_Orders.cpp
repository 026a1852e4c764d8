#include "DB_Invoicing_Tables_Prs_Orders.h"

#include "DB_Invoicing_Tables_Prs_Budgets.h"
#include "DB_Invoicing_Tables_Sls_Budgets.h"

const QList<TDocumentTable>& PurchaseOrderTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("ORD_PRS", "ORDERS_PRS",
                       TColumnEdits(PurchaseHeader("ORD_PRS"))
                           .InsertAfter("CD_DOC_STATE", OriginIds({"BDG_PRS"}))
                           .Rename("DTE_EXPECTED", "DTE_ESTIMATED")
                           .Columns(),
                       SalesLine("ORD_PRS", {"BDG_PRS"}));
    return tables;
}
