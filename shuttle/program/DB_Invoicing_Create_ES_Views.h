#pragma once

// The Spanish-named views of an enterprise database: each shows one table (or
// DEPLOYS, which must exist first) under a Spanish name with Spanish column names.
// Neither program reads them; they are there for people querying the database.

#include "DB_Invoicing_Create_Views.h"

class TDB_Invoicing_Create_ES_Views : public TDB_PlannedStep {
public:
    // The 54 views in the order they are made.
    static const QList<TViewDef>& Views();
    // Fifty announced methods, four of which make two views each.
    static QList<TViewMethod> Methods();
    static QList<TPlannedStep> Plan();

    // Progress maximum 60, so the bar ends the step short of full.
    void Execute();
};
