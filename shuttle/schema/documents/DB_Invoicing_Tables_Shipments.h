#pragma once

#include "DB_DocumentTables.h"

// SHIPMENTS, SHIPMENTS_STATES, LIN_SHIPMENTS (the manufacturing orders of a
// shipment), FILES_SHIPMENT.
const QList<TDocumentTable>& ShipmentTables();

class TDB_Invoicing_Shipments : public TDB_DocumentStep {
public:
    TDB_Invoicing_Shipments() : TDB_DocumentStep(ShipmentTables()) {}
};
