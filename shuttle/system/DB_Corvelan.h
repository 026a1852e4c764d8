#pragma once

#include "DB_CreationStep.h"

// Creates the twelve tables of the system database and registers their names. Run
// without a log: it only advances the progress window.
class TDB_Corvelan : public TDB_CreationStep {
public:
    // The tables in creation order.
    static const QList<TTableDef>& Tables();
    // A table step fails with its progress text in front of the database's message;
    // the tables made before stay.
    void Execute();
};
