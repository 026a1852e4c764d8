#pragma once

#include "DB_DocumentTables.h"

// ORDERS_PRS, ORD_PRS_STATES, LIN_ORD_PRS, FILES_ORD_PRS.
const QList<TDocumentTable>& PurchaseOrderTables();
