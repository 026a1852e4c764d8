#include "DB_Invoicing_Tables_Settle_Commissions.h"

namespace {

// A copy of the agent's record, from HIS_CODE to CD_CURRENCY. The widths of the
// name and the contact are crossed between the dialects; COUNTRY is as wide as the
// agent's, which is copied into it.
QList<TColumnDef> AgentColumns() {
    return QList<TColumnDef>{{"HIS_CODE", Varchar(20)},
                             {"DS_AGENT", Varchar(50).OnMSSQL("NVARCHAR(80)")},
                             {"DS_CONTACT", Varchar(80).OnMSSQL("NVARCHAR(50)")},
                             {"ID_FISCAL", Varchar(25)}} +
           TColumnEdits(AddressColumns())
               .Drop({"PHONE_3", "WEB_ADDRESS"})
               .Retype("COUNTRY", Varchar(50))
               .Columns() +
           QList<TColumnDef>{{"IS_GROUP", Flag(), NotNull},
                             {"PRC_COMMISSION", Amount()},
                             {"ACCOUNTING", Varchar(10)},
                             {"CD_CATEGORY", Varchar(5)},
                             {"CD_CONTRACT_TYPE", Varchar(5)}} +
           BankColumns() + QList<TColumnDef>{{"CD_CURRENCY", Varchar(3)}};
}

// One tax slot, the withholding and the total.
QList<TColumnDef> TotalColumns() {
    return {{"IMP_NET", Amount()},
            {"CD_TAX", Varchar(1)},
            {"PRC_TAX", Amount()},
            {"IMP_TAX", Amount()},
            {"CD_WITHHOLDING_TYPE", Varchar(3)},
            {"WITHHOLDING_PAYED", Flag(), NotNull},
            {"PRC_WITHHOLDING", Amount()},
            {"DTE_WITHHOLDING", Timestamp()},
            {"IMP_WITHHOLDING", Amount()},
            {"IMP_TOTAL", Amount()}};
}

QList<TColumnDef> SettlementHeader() {
    return HeaderKey("STT_CMM") +
           QList<TColumnDef>{{"CD_DOC_STATE", Varchar(15), NotNull},
                             {"HIS_DOCUMENT", Varchar(25)},
                             {"DTE_HIS_DATE", Timestamp()},
                             {"CD_AGENT", Varchar(10), NotNull}} +
           AgentColumns() + TotalColumns() + QList<TColumnDef>{{"CD_PAYMENT_FORM", Varchar(3)}} +
           FreeFields(10, 100, 2) + QList<TColumnDef>{{"NOTES", RawBlob()}};
}

// One settled document per line, named in the column of its kind.
QList<TColumnDef> SettlementLine() {
    return LineKey("STT_CMM") +
           OriginIds({"BDG_SLS", "ORD_SLS", "ORD_MNF", "DLN_SLS", "INV_SLS", "EVT_COL"}) +
           QList<TColumnDef>{
               {"CD_CUSTOMER", Varchar(15)},  {"DS_CUSTOMER", Varchar(100).OnMSSQL("NVARCHAR(80)")},
               {"DESCRIPTION", Varchar(200)}, {"LN_GROUP", Varchar(1), NotNull},
               {"IMP_BASE", Amount()},        {"PRC_COMMISSION", Amount()},
               {"IMP_COMMISSION", Amount()}} +
           FreeFields(5, 50, 1);
}

} // namespace

const QList<TDocumentTable>& CommissionSettlementTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("STT_CMM", "SETTLE_COMMISSIONS", SettlementHeader(), SettlementLine());
    return tables;
}
