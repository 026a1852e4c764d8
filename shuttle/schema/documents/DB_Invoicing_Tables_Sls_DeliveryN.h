#pragma once

#include "DB_DocumentTables.h"

// A delivered line: a sales line with a serial number and without the point and
// tax-included prices.
QList<TColumnDef> DeliveredLine(const QString& code, const QStringList& origins);

// DELIVERYN_SLS, DLN_SLS_STATES, LIN_DLN_SLS, FILES_DLN_SLS.
const QList<TDocumentTable>& SalesDeliveryNoteTables();
