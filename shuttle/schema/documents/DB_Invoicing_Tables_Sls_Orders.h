#pragma once

#include "DB_DocumentTables.h"

// ORDERS_SLS, ORD_SLS_STATES, LIN_ORD_SLS, FILES_ORD_SLS.
const QList<TDocumentTable>& SalesOrderTables();
