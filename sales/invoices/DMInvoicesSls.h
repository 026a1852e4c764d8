#pragma once

#include "DMSalesDocuments.h"

// The statements of the sales invoices beside the shared header and line writes.
namespace DMInvoicesSls {

// The list: the quote's columns with the four documents an invoice may come from, and no
// expected date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMSalesDocuments::ListColumns(QStringLiteral("INV_SLS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_DLN_SLS"), ftWideString, 32},
                                                      {QStringLiteral("ID_ORD_SLS"), ftWideString, 32},
                                                      {QStringLiteral("ID_ORD_MNF"), ftWideString, 32},
                                                      {QStringLiteral("ID_BDG_SLS"), ftWideString, 32}})
        .Drop({QStringLiteral("DTE_EXPECTED")})
        .Columns();

// The shared statements; the lines read beside them the delivery note each came from.
inline const TPricedDocumentStatements Statements = [] {
    TPricedDocumentStatements statements = DMSalesDocuments::Statements(
        QStringLiteral("INV_SLS"), QStringLiteral("INVOICES_SLS"), QStringLiteral("CAB"), ListColumns,
        {QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"),
         QStringLiteral("DLN_SLS"), QStringLiteral("INV_SLS"), QStringLiteral("REC_SLS")},
        QStringLiteral("CUSTOMER_TYPES"));
    statements.Lines = {
        QStringLiteral("SELECT LIN.*, DLN.CD_SERIES AS DLN_CD_SERIES, DLN.NM_DLN_SLS, DLN.HIS_DOCUMENT, "
                       "DLN.DTE_DLN_SLS"),
        QStringLiteral("FROM LIN_INV_SLS LIN LEFT JOIN DELIVERYN_SLS DLN ON DLN.ID_DLN_SLS = LIN.ID_DLN_SLS"),
        QStringLiteral("WHERE LIN.ID_INV_SLS = :prmID_INV_SLS"), QStringLiteral("ORDER BY LIN.LN_INV_SLS")};
    return statements;
}();

// Whether a receivable was made from the invoice.
inline const QString ReceivablesOfInvoice =
    QStringLiteral("SELECT FIRST 1 ID_INV_SLS FROM EVENTS_COLLECTION WHERE ID_INV_SLS = :prmID_INV_SLS");

// Whether the invoice has a journal entry.
inline const QString BookEntryOfInvoice = QStringLiteral(
    "SELECT ID_BOOK_ENTRY FROM INVOICES_SLS WHERE ID_INV_SLS = :prmID_INV_SLS AND ID_BOOK_ENTRY IS NOT NULL");

} // namespace DMInvoicesSls
