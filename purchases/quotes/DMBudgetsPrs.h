#pragma once

#include "DMPurchaseDocuments.h"

// The statements of the purchase quotes beside the shared header and line writes.
namespace DMBudgetsPrs {

// The header list, joined with the state's description; no WHERE, no ORDER BY.
inline const QList<TOrmColumn> ListColumns = DMPurchaseDocuments::ListColumns(QStringLiteral("BDG_PRS"));

inline const TPricedDocumentStatements Statements = DMPurchaseDocuments::Statements(
    QStringLiteral("BDG_PRS"), QStringLiteral("BUDGETS_PRS"), QStringLiteral("B"), ListColumns);

inline const QStringList& List = Statements.List;

// The lists of the quote screen and its reports.
inline const QList<TDocumentLookup>& Lookups = Statements.Lookups;

} // namespace DMBudgetsPrs
