#pragma once

#include "DB_DocumentTables.h"

// EVENTS_PAYMENT, EVT_PAY_STATES, FILES_EVT_PAY.
const QList<TDocumentTable>& PaymentEventTables();
