#pragma once

#include "DMSalesDocuments.h"

// The statements of the sales orders beside the shared header and line writes.
namespace DMOrdersSls {

// The list: the quote's columns with the quote an order came from and its estimated date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMSalesDocuments::ListColumns(QStringLiteral("ORD_SLS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_BDG_SLS"), ftWideString, 32}})
        .Rename(QStringLiteral("DTE_EXPECTED"), QStringLiteral("DTE_ESTIMATED"))
        .Columns();

// The customers carry the print settings of every sales document an order leads to.
inline const TPricedDocumentStatements Statements = DMSalesDocuments::Statements(
    QStringLiteral("ORD_SLS"), QStringLiteral("ORDERS_SLS"), QStringLiteral("CAB"), ListColumns,
    {QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"),
     QStringLiteral("DLN_SLS"), QStringLiteral("INV_SLS"), QStringLiteral("REC_SLS")},
    QStringLiteral("CUSTOMER_TYPES"));

} // namespace DMOrdersSls
