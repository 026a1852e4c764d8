#pragma once

#include "DB_CreationStep.h"

class TDB_CorvelanSetup;
struct TShuttleDataChoices;

// The operation driver of the database program: knows the steps of each operation
// and their order, builds each step, hands it the run's values and frees it. The
// program sets the fields; the driver owns none of them.
class TDB_Methods : public TCreationRun {
public:
    QString FDataPath; // the request file

    // Builds the whole system database in an open database that holds nothing yet:
    // sequences (SQL Server), tables, generators (Firebird/InterBase), first rows and
    // the administrator's rights, logging each step's line once it has succeeded, and
    // marks the database complete last. A database holding any object of its own is
    // refused untouched; after a failure what the run created is removed again so that
    // a second run can succeed, and the log says so.
    void CreateEmpty_Corvelan();

    // Builds the reports database of the run's language (see TDB_ReportsCatalogue) in an
    // open database that holds nothing yet; a database holding anything is refused untouched.
    void CreateReportsCatalogue();

    // The manufacturing catalogue of the basic-data folder beside the request file
    // (INSERT_MNF_DATA), every progress text in the log.
    void InsertManufacturingData();
    // The optional catalogues the request's flags ask for (INSERT_AUX_DATA).
    void InsertAuxiliaryData(const TShuttleDataChoices& Choices);
    // The sample master data the request's flags and counts ask for (INSERT_SHEET_DATA).
    void InsertSheetData(const TShuttleDataChoices& Choices);
    // The sample documents the request's flags and counts ask for (INSERT_DOCUMS_DATA).
    void InsertDocumentsData(const TShuttleDataChoices& Choices);

    // Rewrite the option rights of one profile from a built-in profile type.
    void InsertINVProfileADMINISTRATOR(const QString& ACD_PROFILE);
    void InsertINVProfileUSER(const QString& ACD_PROFILE);
    void InsertINVProfileOBSERVER(const QString& ACD_PROFILE);

private:
    // The steps of this driver write nothing to the log: only the driver's lines go there.
    void Prepare(TDB_CreationStep& step) const { Hand(step, false); }
    void BuildSystemDatabase();
    void RemoveIncompleteSystemDatabase();
    void RewriteProfile(void (TDB_CorvelanSetup::*routine)(const QString&), const QString& profile);
    TDBController& DB() const;
};
