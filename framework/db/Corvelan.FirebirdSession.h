#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdStatement.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <deque>
#include <exception>
#include <ibase.h>
#include <memory>
#include <set>

class TDBController;

// The isolation of the connection's running transaction. SQL Server's reads and locks
// stay its own: its transactions count as read committed.
TIsolation RunningIsolation(const TDBController& ADB);

// What one Firebird connection of Qt's driver runs in the engine, through the client
// library on the connection's attachment (Qt's driver has no transaction options):
// - reading outside an explicit transaction runs in one read-only read-committed
//   transaction, which holds back neither the garbage collector nor any writer, waits for
//   nothing and writes nothing at its end; it ends once the program is idle again (open
//   lists keep it a little longer, then their remaining rows are kept in memory);
// - the explicit transaction (read-write, waiting for locks, a snapshot unless the caller
//   asks for read committed) holds a write of
//   several statements; a write outside one runs in a transaction of its own, committed
//   at once;
// - statements stay prepared across transactions: a text run again takes the statement
//   already prepared on the connection.
class TFirebirdSession : public QObject {
public:
    // The session of an open Firebird connection; null for another driver or a closed one.
    static TFirebirdSession* Of(const QSqlDatabase& AConnection);
    // The same, for a connection that must be open: throws EDatabaseError where it is not.
    // A connection whose server went away is opened again first, once no transaction of
    // the former attachment is left to roll back; while the server does not answer, that
    // is raised as the lost connection.
    static TFirebirdSession& OpenOf(const QSqlDatabase& AConnection);
    // Runs AWork, one action on the connection (a statement, the start of a transaction).
    // Where it finds the attachment lost outside a transaction of the caller's and before a
    // write of its own reached the engine, the connection is opened again and AWork runs
    // once more: after an outage the first action of any kind works again.
    template <class TWork>
    static auto Resuming(const QSqlDatabase& AConnection, TWork&& AWork) -> decltype(AWork()) {
        try {
            return AWork();
        } catch (const EDatabaseError& e) {
            if (!ReopenedAfter(AConnection, e)) throw;
        }
        return AWork();
    }
    // Ends what the connection holds in the engine (cursors, transactions, statements):
    // called before it closes, as the engine refuses to detach with a transaction open.
    static void EndOf(const QSqlDatabase& AConnection) noexcept;
    // The engine's number of the connection's attachment, asked without a statement or a
    // transaction; 0 for another driver, a closed connection or when the engine won't say.
    static qint64 AttachmentIdOf(const QSqlDatabase& AConnection) noexcept;

    ~TFirebirdSession() override;

    isc_db_handle Attachment() const { return FAttachment; }
    // The database a damage found is said of: its file, or server and file.
    const QString& DamageName() const { return FDamageName; }

    // The explicit transaction.
    void StartTransaction(TIsolation AIsolation = TIsolation::Snapshot);
    // Raises the engine's refusal; the transaction then still runs, for a rollback.
    void Commit();
    // False when the engine refused: the transaction still runs in the engine.
    bool Rollback();
    bool InTransaction() const { return FWrite != 0; }
    // The server or the network went away during the work of this attachment.
    bool ConnectionLost() const { return FLost; }
    // The isolation the explicit transaction was started in.
    TIsolation Isolation() const { return FIsolation; }

    // A statement of that text, prepared: one the connection keeps idle, or a new one.
    // APrepared tells which.
    std::unique_ptr<TFirebirdStatement> Statement(const QString& AText, bool& APrepared);
    // Keeps a statement its user is done with, for the next one of its text.
    void Keep(std::unique_ptr<TFirebirdStatement> AStatement);
    // Frees the statements kept idle (the engine's objects they use can change).
    void DropIdleStatements();
    // Data definition waits for every statement and transaction that used the objects it
    // changes: every session of this thread ends its reading and frees its idle statements.
    static void MakeWayForDataDefinition(const TFirebirdStatement* ARunning = nullptr);
    int IdleStatements() const { return static_cast<int>(FIdle.size()); }
    // Frees every statement kept idle or held by a query with no cursor open (but
    // ARunning): each is prepared again at its next run, on the tables as they are then.
    void ReleaseStatements(const TFirebirdStatement* ARunning = nullptr);
    // Another program may have changed tables: at most once a SchemaCheckMs the catalogue's
    // stamp is read; once it moved, the idle statements go and every held one is outdated.
    void FollowSchema();
    // Prepared before the tables changed: its holder prepares it again before its next run.
    bool Outdated(const TFirebirdStatement* AStatement) const { return FOutdated.count(AStatement) > 0; }

    // Runs the statement in the transaction it belongs in; a select then has its cursor
    // open and its first row read (true) or none (false).
    bool Open(TFirebirdStatement& AStatement, const QVariantList& AValues);
    // Runs a statement for its effect; a select's cursor is closed unread.
    void Execute(TFirebirdStatement& AStatement, const QVariantList& AValues);
    // A statement as it stands, without parameters (DDL, savepoints, blocks).
    void ExecuteImmediate(const QString& AText);

    // Whether the read transaction runs, and how many the session started.
    bool Reading() const { return FRead != 0; }
    int ReadTransactionsStarted() const { return FReadStarts; }
    // Ends the read transaction now; open cursors keep their remaining rows in memory.
    void EndReading();

    // How long the read transaction may stay open for a list left unread while the program
    // is idle, and how often that is looked at.
    static constexpr int HeldReadingMs = 20000;
    static constexpr int ReadingCheckMs = 5000;
    // The rows an open cursor reads ahead once the program is idle, to see whether it ends.
    static constexpr int ReadAheadRows = 500;
    // A statement kept idle this long is freed, so that another program may change what
    // it uses.
    static constexpr int IdleStatementMs = 60000;
    // How soon a change of the tables by another program is followed.
    static constexpr int SchemaCheckMs = 1000;

private:
    TFirebirdSession(QObject* ADriver, isc_db_handle AAttachment);

    friend class TFirebirdStatement;
    static TFirebirdSession* Existing(const QSqlDatabase& AConnection);
    static void ReconnectIfLost(const QSqlDatabase& AConnection);
    // True when AFailure found the connection lost where AWork may run again, and it has
    // been opened again.
    static bool ReopenedAfter(const QSqlDatabase& AConnection, const EDatabaseError& AFailure);
    // An engine call failed: a lost connection is noted, and whether a write was on its way.
    void NoteFailure(const ISC_STATUS* AStatus);
    // Raises the failure of an engine call of the session's own, noted.
    [[noreturn]] void Fail(const ISC_STATUS* AStatus, const QString& AAction);
    template <size_t N> void Start(isc_tr_handle& ATransaction, const char (&AParameters)[N]);
    void Register(TFirebirdStatement* AStatement) { FLive.insert(AStatement); }
    void Forget(TFirebirdStatement* AStatement) {
        FLive.erase(AStatement);
        FOutdated.erase(AStatement);
    }

    isc_tr_handle* ReadTransaction();
    // Runs AWork in a transaction of its own (read-write unless told), committed at once.
    void InOwnTransaction(const std::function<void(isc_tr_handle*)>& AWork, bool AWrites = true);
    void EndReadingWhenIdle();
    void DropStatementsIdleTooLong();
    // The cursors still open in a transaction that ends: committed, they keep their rows.
    void SettleCursors(isc_tr_handle* ATransaction, bool AKeepRows);
    bool CursorsOpenIn(isc_tr_handle* ATransaction) const;
    // AAbandoned: the attachment is given up, and open cursors raise it past the rows they
    // have read ahead.
    void End(const std::exception_ptr& AAbandoned = nullptr) noexcept;
    // True when the catalogue's stamp moved since it was read last (read now); the idle
    // statements are then dropped and the held ones outdated.
    bool SchemaMoved();
    // Runs AWork (an execute, and the first fetch of a select); a failure of a statement
    // prepared on tables another program has changed since prepares it again and runs once more.
    template <class TWork>
    auto FollowingSchema(TFirebirdStatement& AStatement, isc_tr_handle* ATransaction, const TWork& AWork)
        -> decltype(AWork());

    isc_db_handle FAttachment;
    QString FDamageName;
    bool FLost = false;
    bool FLostWriting = false; // the loss came while a write was on its way
    int FOwnWrites = 0;        // writes in transactions of their own now running
    isc_tr_handle FWrite = 0;
    TIsolation FIsolation = TIsolation::Snapshot;
    isc_tr_handle FRead = 0;
    QElapsedTimer FReadAge;
    int FReadStarts = 0;
    bool FIdlePosted = false;     // the reading ends once the program is idle again
    bool FRecheckPending = false; // a list left open: looked at again later
    bool FStatementSweepPending = false;
    struct TIdleStatement {
        std::unique_ptr<TFirebirdStatement> Statement;
        QElapsedTimer Since;
    };
    std::deque<TIdleStatement> FIdle;    // the last kept at the back
    std::set<TFirebirdStatement*> FLive; // every statement of the session
    std::set<const TFirebirdStatement*> FOutdated;
    std::unique_ptr<TFirebirdStatement> FStampStatement;
    QString FSchemaStamp; // empty until first read
    QElapsedTimer FSchemaChecked;
};
