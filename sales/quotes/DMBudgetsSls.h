#pragma once

#include "DMSalesDocuments.h"

// The statements of the sales quotes beside the shared header and line writes.
namespace DMBudgetsSls {

// The header list, joined with the state's description; no WHERE, no ORDER BY.
inline const QList<TOrmColumn> ListColumns = DMSalesDocuments::ListColumns(QStringLiteral("BDG_SLS"));

// The report templates know the customer types as CUSTOM_TYPES.
inline const TPricedDocumentStatements Statements = DMSalesDocuments::Statements(
    QStringLiteral("BDG_SLS"), QStringLiteral("BUDGETS_SLS"), QStringLiteral("B"), ListColumns,
    {QStringLiteral("BDG_SLS")}, QStringLiteral("CUSTOM_TYPES"));

inline const QStringList& List = Statements.List;

// The lists of the quote screen and its reports.
using TLookup = TDocumentLookup;
inline const QList<TLookup>& Lookups = Statements.Lookups;

} // namespace DMBudgetsSls
