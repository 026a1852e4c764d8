#pragma once

#include "ControllerListOrdersForBatches.h"

// The check-list of the orders free for a shipment (ready, in no shipment, not blocked):
// the orders picker of the batches given the shipment (FID_SHIPMENT) as its target. Each
// marked order is added in its own transaction and only while it is still free; the
// screens are told (message 1). Opened by the name "TListOrdersForShipmentsController".
class TListOrdersForShipmentsController : public TListOrdersForBatchesController {
    Q_OBJECT

public:
    explicit TListOrdersForShipmentsController(TSetup& ASetup);

    // The shipment that receives the orders; written by the opener.
    QString FID_SHIPMENT;

protected:
    QString TargetId() const override { return FID_SHIPMENT; }
};
