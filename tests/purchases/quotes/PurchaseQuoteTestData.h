#pragma once

#include "ORMBudgetPrs.h"

#include <memory>

class DocumentsDatabase;

// The tables a purchase quote is filled from on the documents template (see
// CreateQuoteLineTables): taxes G, R and a code X in no row, items TABLE (tax G, 150.5 in
// schema S1) and CHAIR; suppliers P1 (account 400001) and P2, supplier type MAD; the workflow of BDG_PRS;
// series P1 (counter 41, regime "N") and P2 (no counter) of BDG_PRS.
void CreatePurchaseQuoteTables(DocumentsDatabase& ADb);

// A new header of the kind, numbered in the series, of supplier P1, price type and tax
// regime "N", dated 2 March 2026, posted, without lines.
void FillTestPurchaseHeader(THeaderOrm& AHeader, const TDocumentKind& AKind, const QString& AId,
                            const QString& ASeries, int ANumber);
// A purchase quote of supplier P1 in the series, price type and tax regime "N", dated
// 2 March 2026, posted, without lines.
std::unique_ptr<TBudgetPrsOrm> NewTestPurchaseQuote(const QString& AId, const QString& ASeries);
