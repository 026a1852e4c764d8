#pragma once

#include "DB_CreationStep.h"
#include "DB_Invoicing_TableSteps.h"

// Creates the general tables of a new, empty enterprise database and registers
// their names. The sequences that the SQL Server identifier columns draw from must
// exist before; keys beyond the ones a table declares, generators and views come
// from later steps of the enterprise creation.
class TDB_Invoicing_Create : public TDB_CreationStep {
public:
    // Every step in build order.
    static const QList<TInvoicingStep>& Steps();
    // The step of a routine such as "CreateTable_SERIES"; an unknown name fails.
    static const TInvoicingStep& StepOf(const QString& routine);

    // Sets the progress maximum to 60 (fewer than the steps), then runs every step:
    // its text to the progress window and the log, then its tables and their names.
    // The first failure ends the run with the step's text in front of the database's
    // message; the tables made before stay.
    void Execute();
    // One step as Execute runs it: progress, log, tables and names.
    void ExecuteStep(const TInvoicingStep& step);
    // A routine alone: the step's tables and names, no progress or log.
    void CreateTable(const QString& routine);
};
