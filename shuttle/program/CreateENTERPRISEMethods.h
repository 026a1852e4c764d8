#pragma once

// Builds a whole enterprise database into an existing, empty database: the
// sequences (SQL Server), the tables step by step, the generators and triggers
// (Firebird/InterBase), the keys and indexes, the basic rows and the views. Every
// step is constructed, handed the driver's fields, executed and freed in turn; the
// log lines all come from the steps.

#include "DB_CreationStep.h"

class TEnterprise_Methods : public TCreationRun {
public:
    // One step of the build: the class it runs, the engines it runs on, how it runs
    // on a driver and the text of what it runs (log lines as comments, statements).
    struct TStep {
        QString StepClass;
        bool (*RunsOn)(TDBType);
        void (*Run)(TEnterprise_Methods&);
        QString (*Script)(TDBType);
    };
    static const QList<TStep>& BuildOrder();
    // The DDL of a whole build on the engine, in build order, with its log lines.
    static QString BuildScript(TDBType type);

    // A database that already holds any object of its own is refused before anything
    // is made, and kept as it is. Otherwise every step runs in order, the file written
    // without waiting for the disk until it is all there, and the database is marked
    // complete last. The first failure ends the build; the database is left as
    // it is (the program did not create it and removes no file), unmarked, and the
    // failure travels on with PartialBuildNote.
    void CreateEmpty_Enterprise();
    static QString PartialBuildNote();

private:
    void RefuseUnlessEmpty();
    void RunSteps();
};
