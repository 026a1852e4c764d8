#pragma once

#include "Corvelan.DBController.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// A fresh, empty embedded Firebird database (UTF8, page size 4096) in its own
// temporary folder, removed with the object; or, given a database file, a copy of it
// (a file copy takes milliseconds where building a schema takes seconds). The folder
// of the database is a subfolder of the private one, so that what the programs put
// beside a data folder (the request file, the configuration file) stays private too.
// How a test reaches a Firebird server: "host/port", user and plain password.
struct TServerAccess {
    QString HostName;
    QString UserName;
    QString Password;
};

class TestDatabase {
public:
    explicit TestDatabase(const QString& name = QStringLiteral("TEST"), const QString& copyOf = {});
    // The same, every connection made through a Firebird server on this machine (which
    // then keeps the file for itself).
    TestDatabase(const QString& name, const QString& copyOf, const TServerAccess& server);
    ~TestDatabase();

    QString Folder() const;
    QString Name() const { return FName; }
    QString Path() const;
    // An open controller on the database.
    TDBController& DB() { return *FController; }
    // A second, unopened controller on the same database.
    std::unique_ptr<TDBController> NewController() const;
    // A second connection, open.
    std::unique_ptr<TDBController> OpenController() const;

    // Statements with named parameters on DB().
    void Exec(const QString& sql, const QVariantMap& params = {});
    qint64 Count(const QString& sql, const QVariantMap& params = {});
    // The first column of every row, as trimmed text.
    QStringList Column(const QString& sql, const QVariantMap& params = {});

private:
    void Create(const QString& copyOf);
    // Where a raw attachment finds the file, and the account it attaches with.
    QString AttachPath() const;
    QString AttachUser() const;

    QTemporaryDir FFolder;
    QString FName;
    TServerAccess FServer;
    std::unique_ptr<TDBController> FController;
    bool FForcedWritesKept = false;
    bool FCountedOff = false;
};

class TSetup;
// The settings of a workstation on a new connection to the database, the user logged in.
std::unique_ptr<TSetup> WorkstationSetup(const TestDatabase& database, const QString& user);

// A statement with its named parameters bound, on any connection.
std::unique_ptr<TQuery> BoundQuery(TDBController& db, const QString& sql, const QVariantMap& params = {});
// Runs a statement with named parameters on any connection.
void ExecOn(TDBController& db, const QString& sql, const QVariantMap& params = {});

// Overwrites the first pointer page of the table with 0xFF bytes, the database's own
// connection closed meanwhile and opened again: the engine then refuses to read that
// table ("page appears encrypted") and its validation reports the damage, while the other
// tables read as before.
void DamageTable(TestDatabase& database, const QString& table);

// Shuts the embedded database down at once, every attachment cut off (gfix -shut full
// -force 0), or brings it online again; true when gfix did it.
bool ShutDownDatabase(const QString& path, bool AOnline = false);

// Commits on the database file stop waiting for the disk (the header's forced-writes
// flag, which copies keep): many small transactions are fast, and a test needs no crash
// safety. Not so in a program that keeps forced writes on, except while it builds a
// shared template.
void WriteAsynchronously(const QString& path);

// From this call on, every database made or copied here without a server of its own lives
// on that server (a benchmark run through a server).
void MakeDatabasesOnServer(const TServerAccess& AServer);

// For benchmarks, which measure databases as a workshop has them: from this call on,
// every database made or copied here waits for the disk on each commit, and each one is
// checked when it is made and when it is removed.
void KeepForcedWritesOn();
bool ForcedWritesKept();
struct TForcedWritesTally {
    int Databases = 0; // made or copied since KeepForcedWritesOn
    int Off = 0;       // of them, found writing without waiting for the disk
    int Unread = 0;    // of them, on when made, whose mode could not be read when removed
};
TForcedWritesTally ForcedWritesTally();
// While one lives, the shared template being built may write asynchronously: its copies
// are what KeepForcedWritesOn sets.
class TTemplateBuildScope {
public:
    TTemplateBuildScope();
    ~TTemplateBuildScope();
    TTemplateBuildScope(const TTemplateBuildScope&) = delete;
    TTemplateBuildScope& operator=(const TTemplateBuildScope&) = delete;
};

// Makes sure the embedded engine's root is set up, and gives the program a home and a
// temporary folder of its own, empty at its start, which its configuration, cache and data
// folders follow; called once per test program, before any setting is read.
void PrepareTestEnvironment();
// The folder holding that home and temporary folder, removed when the program ends.
QString TestProgramFolder();
// Names, without a server, no reports database that exists: the shipped ones beside the
// programs stay out of the tests that do not ask for them.
void UnsetReportsDatabases();
