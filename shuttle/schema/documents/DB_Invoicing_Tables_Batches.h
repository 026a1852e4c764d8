#pragma once

#include "DB_DocumentTables.h"

// The documents that group manufacturing orders (batches, load sheets, shipments)
// have a state history <HEADER>_STATES keyed by ID_<code> and attachments
// FILES_<code> without keys, numbered on SQL Server from the sales-invoice
// attachments' sequence. Their headers carry their keys in their own script.
TDocumentTable GroupStatesTable(const QString& header, const QString& code);
TDocumentTable GroupFilesTable(const QString& code, const QString& announced);

// BATCHES, BATCHES_STATES, FILES_BATCH.
const QList<TDocumentTable>& BatchTables();
