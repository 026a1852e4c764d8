#include "DB_Invoicing_Tables_Events_Payment.h"

#include "DB_Invoicing_Tables_Events_Collection.h"

namespace {

// One column under one name on Firebird/InterBase and another on SQL Server.
QList<TColumnDef> NamedPerDialect(const QString& firebirdName, const QString& mssqlName,
                                  const TColumnType& type) {
    return {{firebirdName, type.NotOnMSSQL()}, {mssqlName, type.OnFirebirdAndInterbase(QString())}};
}

QList<TColumnDef> PaymentHeader() {
    return TColumnEdits(EventHeader("EVT_PAY"))
        .Rename("ID_INV_SLS", "ID_INV_PRS")
        .Rename("CD_CUSTOMER", "CD_SUPPLIER")
        .Rename("DS_CUSTOMER", "DS_SUPPLIER")
        .Drop({"ID_REM_SLS", "ACCOUNTING"})
        .Replace("REF_DOCUMENT", NamedPerDialect("REF_DOCUMENTO", "REF_DOCUMENT", Varchar(40)))
        .Replace("DTE_DOCUMENT", NamedPerDialect("DTE_DOCUMENTO", "DTE_DOCUMENT", Timestamp()))
        .InsertAfter("IMP_EVENT", {{"REMITTANCE", Varchar(12)}})
        .Retype("NOTES", RawBlob())
        .Columns();
}

} // namespace

const QList<TDocumentTable>& PaymentEventTables() {
    static const QList<TDocumentTable> tables = DocumentTables("EVT_PAY", "EVENTS_PAYMENT", PaymentHeader());
    return tables;
}
