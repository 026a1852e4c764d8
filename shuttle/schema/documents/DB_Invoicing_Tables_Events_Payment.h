#pragma once

#include "DB_DocumentTables.h"

// EVENTS_PAYMENT, EVT_PAY_STATES, FILES_EVT_PAY.
const QList<TDocumentTable>& PaymentEventTables();

class TDB_Invoicing_EvtPay : public TDB_DocumentStep {
public:
    TDB_Invoicing_EvtPay() : TDB_DocumentStep(PaymentEventTables()) {}
};
