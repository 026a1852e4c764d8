#pragma once

#include "DB_DocumentTables.h"

// LOAD_SHEETS, LOAD_SHEETS_STATES, FILES_LOAD_SHEET.
const QList<TDocumentTable>& LoadSheetTables();

class TDB_Invoicing_Load_Sheets : public TDB_DocumentStep {
public:
    TDB_Invoicing_Load_Sheets() : TDB_DocumentStep(LoadSheetTables()) {}
};
