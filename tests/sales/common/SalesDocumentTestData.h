#pragma once

#include "DocumentKind.h"
#include "QuoteTestData.h"

#include <QString>

class DocumentsDatabase;

// The header of a test sales document: FillTestSalesHeader (QuoteTestData.h).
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
