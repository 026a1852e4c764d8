#pragma once

#include "ORMBudgetSls.h"

#include <memory>

class DocumentsDatabase;

// Starts (New) and posts a sales header of the kind: customer C1 in the series, price
// type and tax regime "N", dated 2 March 2026, without lines.
void FillTestSalesHeader(THeaderOrm& AHeader, const TDocumentKind& AKind, const QString& AId,
                         const QString& ASeries);

// A sales quote of customer C1 in the series, price type and tax regime "N", dated
// 2 March 2026, posted, without lines.
std::unique_ptr<TBudgetSlsOrm> NewTestQuote(const QString& AId, const QString& ASeries);

// The customers and payment forms a quote's header reads its joined columns from, which the
// documents template leaves out; no rows.
void CreateHeaderJoinedTables(DocumentsDatabase& ADb);

// The tax, price, item, customer and parameter tables a quote line is filled from:
// tax G (21 %, surcharge 5.2), R (10 %, surcharge 1.4), a code X in no row; items
// TABLE (tax G, 150.5 in schema S1) and CHAIR (tax X, no price); customer C1; the
// enterprise parameters with SHOW_ITEM_LIST_AUTO "N".
void CreateQuoteLineTables(DocumentsDatabase& ADb);
