#pragma once

// The integer keys of an enterprise database that the database numbers itself: a
// generator and a before-insert trigger per column on Firebird/InterBase (made
// after the tables, since the triggers belong to them), a sequence on SQL Server
// (made before the tables, whose column defaults name it). Other engines get none.

#include "DB_BuildPlan.h"
#include "DB_GeneratorDef.h"

class TDB_Invoicing_Sequencers : public TDB_PlannedStep {
public:
    // The numbered columns in the order they are handled: the 33 of the general and
    // document tables, then those of remittances, batches, load sheets and shipments.
    static const QList<TGeneratorDef>& Generators();
    // Per column: its announcement, then each statement announced with its number
    // ("Creating FOREIGN KEY Number: 1501", "SQ_ID_FILE_BDG_SLS: 1503"), a trigger or
    // sequence followed by its name alone in the log.
    static QList<TPlannedStep> Plan(TDBType type);

    // Progress maximum 59 (fewer than the sub-steps: the bar stays full at the end).
    void Execute();
};
