#pragma once

// The unique keys, primary keys, foreign keys and indexes of an enterprise database,
// added once every table exists (and, on Firebird/InterBase, its generators). Tables
// that make their own keys when they are created are not named here; the foreign
// keys that point at them rely on those keys.

#include "DB_BuildPlan.h"
#include "DB_TableKeys.h"

class TDB_Invoicing_Constraints : public TDB_PlannedStep {
public:
    // In the order they are added. The primary keys are the schema's
    // (EnterpriseAddedPrimaryKeys).
    static const QList<TTableKey>& UniqueConstraints();
    static const QList<TTableKey>& PrimaryKeys();
    static const QList<TTableKey>& ForeignKeys();
    static const QList<TTableKey>& Indexes();

    // Four sub-steps: unique keys, primary keys, foreign keys, indexes. The two
    // descending indexes take each dialect's form and are left out without one.
    static QList<TPlannedStep> Plan(TDBType type);

    void Execute();
};
