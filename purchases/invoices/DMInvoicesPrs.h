#pragma once

#include "DMPurchaseDocuments.h"

// The statements of the purchase invoices beside the shared header and line writes.
namespace DMInvoicesPrs {

// The list: the quote's columns with the delivery note, order and quote an invoice came from, and no expected
// date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMPurchaseDocuments::ListColumns(QStringLiteral("INV_PRS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_DLN_PRS"), ftWideString, 32},
                                                      {QStringLiteral("ID_ORD_PRS"), ftWideString, 32},
                                                      {QStringLiteral("ID_BDG_PRS"), ftWideString, 32}})
        .Drop({QStringLiteral("DTE_EXPECTED")})
        .Columns();

inline const TPricedDocumentStatements Statements = DMPurchaseDocuments::Statements(
    QStringLiteral("INV_PRS"), QStringLiteral("INVOICES_PRS"), QStringLiteral("CAB"), ListColumns);

} // namespace DMInvoicesPrs
