#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.Query.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EFirebirdError;
class TDBController;

// The collation clause the schema scripts put behind a text column.
using TCollateFunc = QString (*)(const TDBController&, bool IsTheLast);

// One connection to one database of the system (the system database or an
// enterprise database). Passwords travel in and out only in encoded form.
class TDBController {
public:
    // How the program waits for a database that does not let it in at once (another
    // program holds what an attachment needs): given a test of the end of the wait, it
    // keeps the user informed, with a way to give up, until the test is true. Without
    // one (the database program, the tests) the program just waits.
    using TWaitForDatabase = std::function<void(const std::function<bool()>& AAnswered)>;
    static void SetWaitForDatabase(TWaitForDatabase AWait);
    // How long an attachment runs before the wait is shown.
    static constexpr int QuietWaitMs = 700;

    TDBController(TDBType dbType, TDBSubtype dbSubtype);
    ~TDBController();
    TDBController(const TDBController&) = delete;
    TDBController& operator=(const TDBController&) = delete;

    void OpenConnection();
    bool IsConnected() const;
    bool Disconnect();

    std::unique_ptr<TDBController> Clone(const QString& ADBName) const;
    std::unique_ptr<TQuery> GetQuery(const QStringList& SQL = {}) const;

    bool DatabaseExists() const;
    bool DatabaseExists(const QString& ADatabaseName) const;
    QString GetCurrentDBVersion() const;
    void SetSandboxedValues();

    QString DBFileExtension() const;
    QString Collate(bool IsTheLast) const;
    // Full path (with host for a server) of the database the controller opens.
    QString DatabasePath() const;
    // The database as a damage is reported and marked: the file, on a server with its host.
    QString DamageName() const;
    // Firebird: the engine's validation of the whole database (ValidateDatabase); raises
    // EDatabaseDamaged, and marks it, when the engine finds it damaged. A validation that
    // cannot run (no right to it on a server) finds nothing.
    void RefuseIfDamaged();
    // That validation as a call of its own, runnable on another thread: the engine's error
    // lines, none for a sound database (or another engine).
    std::function<QStringList()> Validation() const;

    // Runs one statement as it stands (no parameters); for DDL and trigger bodies.
    void ExecuteDirect(const QString& sql);
    // Ends the reading of the connection now (it ends by itself once the program is idle):
    // the next read sees the data in a transaction of its own.
    void EndReading();
    // Frees the statements the connection keeps prepared for their next run, so that
    // another connection may change or drop what they use.
    void ReleaseStatements();

    // Runs `statements`; on Firebird the engine cancels the statement still running
    // after `msec` (a lock wait), and ELockWaitTimeout is raised. The transaction is
    // then only fit for a rollback.
    void RunWithTimeout(int msec, const std::function<void()>& statements);

    // Embedded Firebird only: whether every page the engine writes into the file waits
    // until it is on the disk. Setting it waits first until the file is on the disk, and
    // opens an open connection again so that it writes the new way; outside a transaction.
    bool ForcedWrites() const;
    void SetForcedWrites(bool AOn);

    void StartTransaction(TIsolation AIsolation = TIsolation::Snapshot);
    void Commit();
    void Rollback();
    bool InTransaction() const { return FInTransaction; }

    TDBType DBType() const { return FDBType; }
    TDBSubtype DBSubtype() const { return FDBSubtype; }
    QSqlDatabase DBConnection() const { return FDBConnection; }
    QString DataFolder() const { return FDataFolder; }
    void SetDataFolder(const QString& v) { FDataFolder = v; }
    QString HostName() const { return FHostName; }
    void SetHostName(const QString& v) { FHostName = v; }
    QString DataBase() const { return FDataBase; }
    void SetDatabase(const QString& v) { FDataBase = v; }
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& v) { FUserName = v; }
    // Encoded form in and out; the plain form stays inside.
    QString GetPassword() const;
    void SetPassword(const QString& encoded);
    void SetPlainPassword(const QString& plain) { FPassword = plain; }
    QString ClientLibrary() const { return FClientLibrary; }
    void SetClientLibrary(const QString& v) { FClientLibrary = v; }
    QString VendorHome() const { return FVendorHome; }
    void SetVendorHome(const QString& v) { FVendorHome = v; }
    QString UserLogged() const { return FUserLogged; }
    void SetUserLogged(const QString& v) { FUserLogged = v; }

private:
    bool HasConnection() const { return FDBConnection.isValid(); }
    // With a wait set, a first attachment on a thread of its own shows whether the
    // database lets the program in; the wait is shown while it does not, and raises when
    // the user gave up on it.
    void AwaitAttachable() const;
    bool AskServerForDatabase(const TDBController& on, const QString& name) const;
    [[noreturn]] void RollbackAndRaise(const QSqlError& error);
    // Opens the connection anew after a rollback the engine refused, and ends the former
    // attachment with what it still held. When the opening fails, the next transaction
    // tries again.
    void Reconnect() noexcept;

    TDBType FDBType;
    TDBSubtype FDBSubtype;
    QSqlDatabase FDBConnection;
    QString FConnectionName;
    QString FDataFolder;
    QString FHostName;
    QString FDataBase;
    QString FUserName;
    QString FPassword;
    QString FClientLibrary;
    QString FVendorHome;
    QString FUserLogged;
    bool FInTransaction = false;
    bool FReopenPending = false;
    qint64 FAttachment = 0;
};

// Rolls back on scope exit unless committed; every multi-statement write uses one.
class TTransaction {
public:
    // Joins the connection's running transaction, whatever its isolation; otherwise
    // starts one of AIsolation.
    explicit TTransaction(TDBController& db, TIsolation AIsolation = TIsolation::Snapshot);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void Commit();

private:
    TDBController& FDB;
    bool FDone = false;
};

// True when a Firebird error text means the database file does not exist (as opposed
// to a refused login or an unreachable server).
bool IsFirebirdFileMissingError(const QString& errorText);
// The server refused the user name or the password.
bool IsFirebirdLoginRefusedError(const QString& errorText);
// No Firebird server answers at the host and port.
bool IsFirebirdServerUnreachableError(const QString& errorText);

// A Firebird server as the client library names it: "host" or "host/port". The
// "host:port" that users are used to is taken as well; blanks around are dropped.
QString FirebirdServerHost(const QString& AHostName);
// A database file on a Firebird server: "host/port:/folder/FILE.FDB".
QString FirebirdServerPath(const QString& AHostName, const QString& AFile);

// Why the engine refuses an attachment to APath, with the codes Qt's driver does not keep:
// the client library attaches once more and tells its failure; Qt's words (ADriverError)
// when it succeeds.
EFirebirdError AttachFailure(const QByteArray& APath, const QString& AUser, const QString& APassword,
                             const QSqlError& ADriverError);

// Starts the explicit transaction of an open connection; raises the engine's refusal.
// AIsolation is Firebird's; SQL Server's reads and locks stay its own.
void StartConnectionTransaction(QSqlDatabase& AConnection, TDBType ADBType,
                                TIsolation AIsolation = TIsolation::Snapshot);
// Commits the explicit transaction of an open connection; false with the engine's
// refusal, the transaction then still running for a rollback.
bool CommitConnection(QSqlDatabase& AConnection, TDBType ADBType, QSqlError& ARefusal);
// Rolls the explicit transaction of an open connection back; false when the engine
// refused, the transaction then still running in the engine.
bool RollbackConnection(QSqlDatabase& AConnection, TDBType ADBType);
// Ends what an open connection holds in the engine (cursors, transactions, prepared
// statements); every connection does so before it closes.
void EndConnectionWork(const QSqlDatabase& AConnection) noexcept;

// A query factory for any connection (the same as TDBController::GetQuery).
std::unique_ptr<TQuery> CreateQuery(const QSqlDatabase& connection, const QStringList& prmSQL);
