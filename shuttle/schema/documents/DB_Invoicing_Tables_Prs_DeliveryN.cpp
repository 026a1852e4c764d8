#include "DB_Invoicing_Tables_Prs_DeliveryN.h"

#include "DB_Invoicing_Tables_Prs_Budgets.h"
#include "DB_Invoicing_Tables_Sls_Budgets.h"

QList<TColumnDef> ReceivedLine(const QString& code, const QStringList& origins) {
    return TColumnEdits(SalesLine(code, origins)).Drop({"PRI_POINTS", "PRI_WITH_TAX"}).Columns();
}

// The header names its origins nearest first, the lines oldest first.
const QList<TDocumentTable>& PurchaseDeliveryNoteTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("DLN_PRS", "DELIVERYN_PRS",
                       TColumnEdits(PurchaseHeader("DLN_PRS"))
                           .InsertAfter("CD_DOC_STATE", OriginIds({"ORD_PRS", "BDG_PRS"}))
                           .Drop({"DTE_EXPECTED"})
                           .Columns(),
                       ReceivedLine("DLN_PRS", {"BDG_PRS", "ORD_PRS"}));
    return tables;
}
