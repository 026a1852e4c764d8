#pragma once

#include "DB_DocumentTables.h"

// REMITTANCES_SLS, REM_SLS_STATES, FILES_REM_SLS. A remittance is numbered by the
// database (a whole number), has no series and no lines: its receivables name it.
const QList<TDocumentTable>& RemittanceTables();
