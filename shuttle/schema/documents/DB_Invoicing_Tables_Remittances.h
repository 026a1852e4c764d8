#pragma once

#include "DB_DocumentTables.h"

// REMITTANCES_SLS, REM_SLS_STATES, FILES_REM_SLS. A remittance is numbered by the
// database (a whole number), has no series and no lines: its receivables name it.
const QList<TDocumentTable>& RemittanceTables();

class TDB_Invoicing_Remitt : public TDB_DocumentStep {
public:
    TDB_Invoicing_Remitt() : TDB_DocumentStep(RemittanceTables()) {}

    // Drops the remittance tables of an earlier schema (REMESAS_VTA and its
    // dependants): their foreign keys first, then the tables. The first object that
    // does not exist ends it; what was dropped before stays dropped.
    void RemoveOldRemittances();

private:
    void RemoveOldConstraints();
    void RemoveOldTables();
    void RunWhenDialect(const QStringList& statements);
};
