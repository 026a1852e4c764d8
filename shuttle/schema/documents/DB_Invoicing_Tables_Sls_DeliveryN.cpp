#include "DB_Invoicing_Tables_Sls_DeliveryN.h"

#include "DB_Invoicing_Tables_Sls_Budgets.h"

QList<TColumnDef> DeliveredLine(const QString& code, const QStringList& origins) {
    return TColumnEdits(SalesLine(code, origins))
        .InsertAfter("DS_TICKETS", {{"SERIAL_NUMBER", Varchar(50)}})
        .Drop({"PRI_POINTS", "PRI_WITH_TAX"})
        .Columns();
}

const QList<TDocumentTable>& SalesDeliveryNoteTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("DLN_SLS", "DELIVERYN_SLS",
                       TColumnEdits(SalesHeader("DLN_SLS"))
                           .InsertAfter("CD_DOC_STATE", OriginIds({"ORD_SLS", "ORD_MNF", "BDG_SLS"}))
                           .Drop({"DTE_EXPECTED"})
                           .Columns(),
                       DeliveredLine("DLN_SLS", {"BDG_SLS", "ORD_SLS", "ORD_MNF"}));
    return tables;
}
