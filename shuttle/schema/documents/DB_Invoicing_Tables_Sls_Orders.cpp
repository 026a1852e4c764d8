#include "DB_Invoicing_Tables_Sls_Orders.h"

#include "DB_Invoicing_Tables_Sls_Budgets.h"

const QList<TDocumentTable>& SalesOrderTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("ORD_SLS", "ORDERS_SLS",
                       TColumnEdits(SalesHeader("ORD_SLS"))
                           .InsertAfter("CD_DOC_STATE", OriginIds({"BDG_SLS"}))
                           .Rename("DTE_EXPECTED", "DTE_ESTIMATED")
                           .Columns(),
                       TColumnEdits(SalesLine("ORD_SLS", {"BDG_SLS"}))
                           .Retype("LAYOUT", Varchar(1).OnMSSQL("VARCHAR(1)"))
                           .Columns());
    return tables;
}
