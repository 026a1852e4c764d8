#pragma once

#include "DB_DocumentTables.h"

// INVOICES_PRS, INV_PRS_STATES, LIN_INV_PRS, FILES_INV_PRS.
const QList<TDocumentTable>& PurchaseInvoiceTables();
