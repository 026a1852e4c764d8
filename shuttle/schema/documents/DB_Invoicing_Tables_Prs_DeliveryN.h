#pragma once

#include "DB_DocumentTables.h"

// The line of a purchase delivery note or invoice: the quote line without the
// point price and the price with tax, with an origin pair per earlier document.
QList<TColumnDef> ReceivedLine(const QString& code, const QStringList& origins);

// DELIVERYN_PRS, DLN_PRS_STATES, LIN_DLN_PRS, FILES_DLN_PRS.
const QList<TDocumentTable>& PurchaseDeliveryNoteTables();
