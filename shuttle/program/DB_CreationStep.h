#pragma once

// The frame every creation step of the database program shares: the driver
// constructs a step, sets the fields, calls its Execute and frees it. A step owns
// none of what its fields point to.

#include "Corvelan.DBController.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ProgressMonitor.h"
#include "DB_TableDef.h"

#include <QStringList>

#include <functional>

// The collation clause of a connection, bound to TDBController::Collate.
QString ControllerCollate(const TDBController& db, bool IsTheLast);

// A table step as the database sees it: the text as a "-- " comment line, then each
// table's script in the engine's dialect with the engine's collation clause.
QString TableStepScript(const QString& Text, const QList<const TTableDef*>& Tables, TDBType Type);

class TDB_CreationStep {
public:
    QString FLanguage; // locale name of the run, such as "es_ES"
    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubType = TDBSubtype::dbstNone;
    TDBController* FDB = nullptr;
    TCollateFunc FCollate = &ControllerCollate;
    TProgressMonitor* FProgress = nullptr; // may be absent
    QStringList* FLog = nullptr;           // may be absent
    // Steps that work through models use the connection object; by default FDB.
    TDBController* FDBController = nullptr;
    QString FDataPath; // the request file, for steps that read files beside it

    // The run's language; a name that is no language counts as English.
    TLanguageLocation Language() const;
    bool IsSpanish() const { return IsSpanishLanguage(Language()); }

    void SetMax(int MaxValue);
    // Advances the progress window with the text, then logs it.
    void StepUp(const QString& CurrentProc);
    void Logging(const QString& Text);

protected:
    TDBController& DB() const;
    TDBController& Controller() const { return FDBController ? *FDBController : DB(); }
    // Runs a group of statements separated by ";", each taking effect at once; the
    // first one refused raises and the rest do not run.
    void ExecuteScript(const QString& Statements);
    // StepUp with the text, then the work; a failure leaves with the text in front of its message.
    void RunStep(const QString& text, const std::function<void()>& work);
    // Runs each table's script in the dialect of FDBType, then registers the names
    // of every table and of its columns.
    void CreateTables(const QList<const TTableDef*>& tables);
    void RegisterNames(const TTableDef& table);
    // SetMax, then every step in order with RunStep and CreateTables.
    void RunTableSteps(int max, const QList<TTableStep>& steps);
};

// The values an operation driver of the database program hands to each step it
// builds; the program sets them, the driver owns none of them.
struct TCreationRun {
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
    TDBController* FDB = nullptr;
    TDBController* FDBController = nullptr; // the steps use FDB when unset
    TCollateFunc FCollate = nullptr;        // the steps' own default when unset
    TProgressMonitor* FProgress = nullptr;  // may be absent
    QStringList* FLog = nullptr;            // may be absent

    void Logging(const QString& Text);
    // Copies the values into a step; the log only WithLog.
    void Hand(TDB_CreationStep& Step, bool WithLog = true) const;
    // Runs the work with the database file written without waiting for the disk at
    // every page (an embedded Firebird file that waits; otherwise the work runs as it
    // is): a build writes thousands of pages that nobody reads before it is complete.
    // The file waits again afterwards, also after a failure, once it is all on the disk.
    void WithoutWaitingForTheDisk(const std::function<void()>& Work);

private:
    void SetForcedWrites(bool On);
};
