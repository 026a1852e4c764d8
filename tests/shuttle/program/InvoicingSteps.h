#pragma once

#include "DB_Invoicing_Create.h"

// The steps of the framework tables, money-related masters, code catalogues,
// logistics, item types, series and workflows, in build order.
QList<TInvoicingStep> StepsA();
// The other steps: manufacturing catalogues, agents and workers, items and
// configurations, customers and suppliers, warehouse documents, parameters, user
// configuration, counters and manufacturing parameters, in build order.
QList<TInvoicingStep> StepsB();

// A builder on the connection; no progress window, no log.
void Prepare(TDB_Invoicing_Create& builder, TDBController& db, TDBType type = TDBType::dbtFirebird);
