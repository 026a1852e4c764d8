#pragma once

#include "DB_DocumentTables.h"

// LOAD_SHEETS, LOAD_SHEETS_STATES, FILES_LOAD_SHEET.
const QList<TDocumentTable>& LoadSheetTables();
