#pragma once

#include "DB_Invoicing_Create.h"

// The steps of the framework tables, money-related masters, code catalogues,
// logistics, item types, series and workflows, in build order.
QList<TInvoicingStep> StepsA();

// A builder on the connection; no progress window, no log.
void Prepare(TDB_Invoicing_Create& builder, TDBController& db, TDBType type = TDBType::dbtFirebird);
