#pragma once

#include "DMPurchaseDocuments.h"

// The statements of the purchase orders beside the shared header and line writes.
namespace DMOrdersPrs {

// The list: the quote's columns with the quote an order came from and its estimated date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMPurchaseDocuments::ListColumns(QStringLiteral("ORD_PRS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_BDG_PRS"), ftWideString, 32}})
        .Rename(QStringLiteral("DTE_EXPECTED"), QStringLiteral("DTE_ESTIMATED"))
        .Columns();

inline const TPricedDocumentStatements Statements = DMPurchaseDocuments::Statements(
    QStringLiteral("ORD_PRS"), QStringLiteral("ORDERS_PRS"), QStringLiteral("CAB"), ListColumns);

} // namespace DMOrdersPrs
