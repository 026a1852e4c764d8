#pragma once

#include "DB_DocumentTables.h"

// SHIPMENTS, SHIPMENTS_STATES, LIN_SHIPMENTS (the manufacturing orders of a
// shipment), FILES_SHIPMENT.
const QList<TDocumentTable>& ShipmentTables();
