#pragma once

#include "DB_DocumentTables.h"

// The collection event's header, the model of the payment event's: one amount due
// on a date, with the counterpart's and the enterprise's banks.
QList<TColumnDef> EventHeader(const QString& code);

// EVENTS_COLLECTION, EVT_COL_STATES, FILES_EVT_COL.
const QList<TDocumentTable>& CollectionEventTables();
