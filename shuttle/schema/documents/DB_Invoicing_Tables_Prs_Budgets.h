#pragma once

#include "DB_DocumentTables.h"

// The purchase documents' header: the sales header with the supplier in the place
// of the customer and no blocked-account flag.
QList<TColumnDef> PurchaseHeader(const QString& code);

// BUDGETS_PRS, BDG_PRS_STATES, LIN_BDG_PRS, FILES_BDG_PRS.
const QList<TDocumentTable>& PurchaseQuoteTables();
