#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ProgressMonitor.h"

#include <QStringList>

class TDB_CreationStep;
class TDB_CorvelanSetup;

// The operation driver of the database program: knows the steps of each operation
// and their order, builds each step, hands it the run's values and frees it. The
// program sets the fields; the driver owns none of them.
class TDB_Methods {
public:
    QString FDataPath; // the request file
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
    TDBController* FDB = nullptr;
    TDBController* FDBController = nullptr;
    TCollateFunc FCollate = nullptr;       // the steps' own default when unset
    TProgressMonitor* FProgress = nullptr; // may be absent
    QStringList* FLog = nullptr;           // may be absent

    void Logging(const QString& Text);

    // Builds the whole system database in an open database that holds nothing yet:
    // sequences (SQL Server), tables, generators (Firebird/InterBase), first rows and
    // the administrator's rights, logging each step's line once it has succeeded. A
    // database that is not empty is refused untouched; after a failure what the run
    // created is removed again so that a second run can succeed, and the log says so.
    void CreateEmpty_Corvelan();

    // Rewrite the option rights of one profile from a built-in profile type.
    void InsertINVProfileADMINISTRATOR(const QString& ACD_PROFILE);
    void InsertINVProfileUSER(const QString& ACD_PROFILE);
    void InsertINVProfileOBSERVER(const QString& ACD_PROFILE);

private:
    void Prepare(TDB_CreationStep& step) const;
    void BuildSystemDatabase();
    void RemoveIncompleteSystemDatabase();
    void RewriteProfile(void (TDB_CorvelanSetup::*routine)(const QString&), const QString& profile);
    TDBController& DB() const;
};
