#pragma once

#include "DB_DataLoadingStep.h"

#include <optional>

class TSeriesOrm;
struct TInitialSeries;

// The first rows of a new enterprise database, in the run's language: control row,
// default user, report groups, the shipped reports, forms, taxes, document states,
// types and workflows, parameters, free-field labels, the default user's configuration,
// drawing parameters, movement types, counters, colour codes and numbering series. Runs
// once after the tables, generators and keys and before the views. A refused statement
// ends the step; each announced step is one transaction, so the steps before it stay.
class TDB_Invoicing_InsertBasicData : public TDB_DataLoadingStep {
public:
    TDB_Invoicing_InsertBasicData() : TDB_DataLoadingStep(TRowFailure::Propagate) {}

    // The progress maximum, then the announced steps, each with its text.
    static constexpr int ProgressMax = 14;
    struct TAnnouncedStep {
        const char* Text;
        void (TDB_Invoicing_InsertBasicData::*Operation)();
    };
    static const QList<TAnnouncedStep>& Steps();

    void Execute();

    // Delete the workflows of the document types, and the types, keeping the states;
    // all or nothing.
    void CleanupWorkflow();
    // Writes the types and their workflows again over the existing states; all or nothing.
    void InsertWorkflowInformation();

    void InsertData_CONTROL();
    void InsertData_USERS();
    void InsertData_REPORT_GROUPS();
    void InsertData_REPORTS();
    void InsertData_FORMS();
    void InsertData_TAXES();
    void InsertData_DOC_STATES();
    void InsertData_DOC_TYPES();
    void AlterData_DOC_TYPES();
    void InsertData_WORKFLOWS();
    void InsertData_WF_CONSTRAINTS();
    void InsertData_WF_NEXT_STATES();
    void InsertData_PARAMETERS();
    void InsertData_FREE_FIELDS();
    void InsertData_CONFIG_USER();
    void InsertData_PARAMS_MNF();
    void InsertData_CONNECT_OLD_ACCOUNTING();
    void InsertData_MOVEMENT_TYPES();
    void InsertData_COUNTERS();
    // Updates the colour of a code already present, inserts the others: safe to repeat.
    void InsertData_PNTN();
    void InsertData_SERIES();

    void DeleteDataFrom_WF_NEXT_STATES();
    void DeleteDataFrom_WF_CONSTRAINTS();
    void DeleteDataFrom_WORKFLOWS();
    void DeleteDataFrom_DOC_TYPES();

private:
    void FillSeries(TSeriesOrm& Record, const TInitialSeries& Series) const;
    // Each row through InsertRow, numbered from 1, or every one with the given number.
    void InsertRows(const QString& Table, const QList<TBoundStatement>& Rows, std::optional<int> Number = {});
    // The workflow steps in one transaction, each announced, under a maximum of 5.
    void RunWorkflowSteps(const QList<TAnnouncedStep>& Steps);
    void RunAnnounced(const QString& Text, void (TDB_Invoicing_InsertBasicData::*Operation)());
};
