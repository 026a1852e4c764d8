#pragma once

#include "DB_DocumentTables.h"

// INVOICES_SLS, INV_SLS_STATES, LIN_INV_SLS, FILES_INV_SLS.
const QList<TDocumentTable>& SalesInvoiceTables();
