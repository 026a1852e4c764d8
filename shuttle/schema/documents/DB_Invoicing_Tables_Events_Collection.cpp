#include "DB_Invoicing_Tables_Events_Collection.h"

QList<TColumnDef> EventHeader(const QString& code) {
    return HeaderKey(code) +
           QList<TColumnDef>{{"DTE_DUE", Timestamp(), NotNull},     {"CD_DOC_STATE", Varchar(15), NotNull},
                             {"ID_INV_SLS", DocumentKey()},         {"ID_REM_SLS", Integer()},
                             {"HIS_DOCUMENT", Varchar(25)},         {"DTE_HIS_DATE", Timestamp()},
                             {"CD_CUSTOMER", Varchar(15), NotNull}, {"HIS_CODE", Varchar(20)},
                             {"DS_CUSTOMER", Varchar(80)},          {"ID_FISCAL", Varchar(25)}} +
           AddressColumns() +
           QList<TColumnDef>{{"ACCOUNTING", Varchar(10)},   {"CD_AGENT", Varchar(10)},
                             {"CD_CURRENCY", Varchar(3)},   {"CD_EVENT_TYPE", Varchar(12)},
                             {"REF_DOCUMENT", Varchar(40)}, {"DTE_DOCUMENT", Timestamp()}} +
           BankColumns() +
           QList<TColumnDef>{{"IMP_EVENT", Amount()},
                             {"EMP_DS_BANK", Varchar(100)},
                             {"EMP_SWIFT", Varchar(12)},
                             {"EMP_IBAN", Varchar(40)}} +
           FreeFields(5, 100, 2) + QList<TColumnDef>{{"NOTES", LongText()}};
}

const QList<TDocumentTable>& CollectionEventTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("EVT_COL", "EVENTS_COLLECTION", EventHeader("EVT_COL"));
    return tables;
}
