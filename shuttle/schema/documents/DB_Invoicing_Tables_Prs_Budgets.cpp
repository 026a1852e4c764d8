#include "DB_Invoicing_Tables_Prs_Budgets.h"

#include "DB_Invoicing_Tables_Sls_Budgets.h"

QList<TColumnDef> PurchaseHeader(const QString& code) {
    return TColumnEdits(SalesHeader(code))
        .Rename("CD_CUSTOMER", "CD_SUPPLIER")
        .Rename("DS_CUSTOMER", "DS_SUPPLIER")
        .Rename("CD_CUSTOMER_TYPE", "CD_SUPPLIER_TYPE")
        .Drop({"ACCOUNT_BLOCKED"})
        .Columns();
}

const QList<TDocumentTable>& PurchaseQuoteTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("BDG_PRS", "BUDGETS_PRS",
                       TColumnEdits(PurchaseHeader("BDG_PRS"))
                           .Retype("REMARK", Varchar(100).OnMSSQL("NVARCHAR(200)"))
                           .Columns(),
                       SalesLine("BDG_PRS", {}));
    return tables;
}
