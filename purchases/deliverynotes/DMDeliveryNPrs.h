#pragma once

#include "DMPurchaseDocuments.h"

// The statements of the purchase delivery notes beside the shared header and line writes.
namespace DMDeliveryNPrs {

// The list: the quote's columns with the order and quote a note came from, and no expected date.
inline const QList<TOrmColumn> ListColumns =
    TOrmColumnEdits(DMPurchaseDocuments::ListColumns(QStringLiteral("DLN_PRS")))
        .InsertAfter(QStringLiteral("DS_DOC_STATE"), {{QStringLiteral("ID_ORD_PRS"), ftWideString, 32},
                                                      {QStringLiteral("ID_BDG_PRS"), ftWideString, 32}})
        .Drop({QStringLiteral("DTE_EXPECTED")})
        .Columns();

inline const TPricedDocumentStatements Statements = DMPurchaseDocuments::Statements(
    QStringLiteral("DLN_PRS"), QStringLiteral("DELIVERYN_PRS"), QStringLiteral("CAB"), ListColumns);

} // namespace DMDeliveryNPrs
