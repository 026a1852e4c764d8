#pragma once

#include "DocumentKind.h"

#include <QString>

class DocumentsDatabase;

// Starts (New) and posts a sales header of the kind: customer C1 in the series, price
// type and tax regime "N", dated 2 March 2026, without lines.
void FillTestSalesHeader(THeaderOrm& AHeader, const TDocumentKind& AKind, const QString& AId,
                         const QString& ASeries);
// A new line (rsNew) of tax G at 21 %, no surcharge.
TCustomOrm& AddTestSalesLine(THeaderOrm& AHeader, const QString& ADescription, const QString& AQuantity,
                             const QString& APrice);
// The totals of every line and of the header, as the line editor computes them.
void CalculateTestDocument(THeaderOrm& AHeader, const TDocumentKind& AKind);

// Sets a column, or clears it for a null text, posting unless the record is being edited.
void SetTestText(TCustomOrm& ARecord, const char* AName, const QString& AValue);
// The column as text, "null" when empty.
QString TestText(const TCustomOrm& ARecord, const char* AName);

// The workflow of the type on the documents template's states: IN_COURSE 1, READY 2,
// ACCEPTED 3, initial IN_COURSE.
void AddTestWorkflow(DocumentsDatabase& ADb, const QString& ADocType);
