#pragma once

#include "DMSalesDocuments.h"

// The statements of the sales delivery notes beside the shared header and line writes.
namespace DMDeliveryNSls {

// The list: the quote's columns with the three documents a note may come from, and no
// expected date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMSalesDocuments::ListColumns(QStringLiteral("DLN_SLS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_BDG_SLS"), ftWideString, 32},
                                                      {QStringLiteral("ID_ORD_SLS"), ftWideString, 32},
                                                      {QStringLiteral("ID_ORD_MNF"), ftWideString, 32}})
        .Drop({QStringLiteral("DTE_EXPECTED")})
        .Columns();

// The customers carry the print settings of every sales document.
inline const TPricedDocumentStatements Statements = DMSalesDocuments::Statements(
    QStringLiteral("DLN_SLS"), QStringLiteral("DELIVERYN_SLS"), QStringLiteral("CAB"), ListColumns,
    {QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"),
     QStringLiteral("DLN_SLS"), QStringLiteral("INV_SLS"), QStringLiteral("REC_SLS")},
    QStringLiteral("CUSTOMER_TYPES"));

} // namespace DMDeliveryNSls
