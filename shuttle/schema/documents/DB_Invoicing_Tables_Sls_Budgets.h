#pragma once

#include "DB_DocumentTables.h"

// The sales quote's columns are the model of the other documents' headers and
// lines: the header of a document code, and its lines with an origin pair for
// each document a line may come from.
QList<TColumnDef> SalesHeader(const QString& code);
QList<TColumnDef> SalesLine(const QString& code, const QStringList& origins);

// BUDGETS_SLS, BDG_SLS_STATES, LIN_BDG_SLS, FILES_BDG_SLS.
const QList<TDocumentTable>& SalesQuoteTables();
