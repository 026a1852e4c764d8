#pragma once

// Numbering of the key columns that the remittance, batch, load-sheet and shipment
// tables declare without one: the remittance number, and on Firebird/InterBase the
// attachment numbers of batches, load sheets and shipments (SQL Server numbers those
// from SQ_ID_FILE_INV_SLS through their column default). They run with the other
// generators of an enterprise database: after the tables on Firebird/InterBase,
// before them on SQL Server.

#include "DB_GeneratorDef.h"

const QList<TGeneratorDef>& UnnumberedKeyGenerators();
