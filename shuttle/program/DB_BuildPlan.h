#pragma once

// A creation step described as data: the sub-steps it announces, each with the
// statements it runs. The same plan runs on a connection and prints as a script,
// so the text of a build can be read (and compared) without a database.

#include "DB_CreationStep.h"

struct TPlannedStep {
    QString Text;             // announced to the progress window and the log
    QStringList Statements{}; // run one by one, each committed before the next (see below)
    bool Whole = false;       // sent as they stand, semicolons and all (trigger bodies)
    QString LoggedAfter{};    // added to the log once the statements have run
    // Run in one transaction, committed once at the end (a refused statement undoes
    // the sub-step); for statements that refer only to what earlier sub-steps made.
    bool OneTransaction = false;
};

// The plan as the log and the database see it: each log line as a "-- " comment,
// the statements between them, a blank line behind each sub-step that runs any.
QString PlanScript(const QList<TPlannedStep>& plan);

class TDB_PlannedStep : public TDB_CreationStep {
protected:
    // SetMax, then every sub-step in order: StepUp with its text, its statements, its
    // log line. The first refused statement ends the run with the sub-step's text in
    // front of the database's message; what earlier sub-steps made stays.
    void RunPlan(int max, const QList<TPlannedStep>& plan);

private:
    void RunStatements(const TPlannedStep& step);
};
