#include "Corvelan.FirebirdSession.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "Corvelan.StatementCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <vector>

namespace {
// A timer runs only in a thread with an event loop; in any other (a worker's own thread) it
// would never fire and never be freed.
bool HasEventLoop(const QObject* AObject) {
    return QCoreApplication::instance() && AObject->thread() && AObject->thread()->eventDispatcher();
}

const char* const SessionProperty = "corvelanFirebirdSession";

// Reading: sees every commit as it comes, never waits, holds back no garbage collection.
const char ReadParameters[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_nowait};
// Writing: the engine's default (a snapshot that waits for the rows it must lock).
const char WriteParameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
// Writing what a locked row holds now: waits for the rows it must lock and then takes
// their latest committed version.
const char ReadCommittedWriteParameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                             isc_tpb_rec_version, isc_tpb_wait};

isc_db_handle NativeAttachmentOf(const QSqlDriver* ADriver) {
    const QVariant handle = ADriver->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle)) return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

// Data definition changes objects that prepared statements may hold.
bool IsDataDefinitionText(const QString& AText) {
    static const QStringList Words{
        QStringLiteral("CREATE"),   QStringLiteral("ALTER"),   QStringLiteral("DROP"),
        QStringLiteral("RECREATE"), QStringLiteral("DECLARE"), QStringLiteral("COMMENT"),
        QStringLiteral("GRANT"),    QStringLiteral("REVOKE"),  QStringLiteral("SET")};
    const QString first = AText.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return Words.contains(first);
}

// What changes with the columns of any table: each change of a table's columns gives it a
// new format, a table dropped or made anew changes the count or the ids.
const char SchemaStampText[] = "SELECT COUNT(*), SUM(RDB$FORMAT), SUM(RDB$RELATION_ID) FROM RDB$RELATIONS";

// The engine refused a value for the type a statement was prepared with (a conversion, or
// an arithmetic exception, numeric overflow or string truncation): what a statement
// prepared before another program widened a column meets. Taken as such only once the
// catalogue's stamp shows the change.
bool IsStaleDefinitionFailure(const EDatabaseError& AFailure) {
    const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure);
    if (!firebird) return false;
    for (const long code : firebird->EngineCodes())
        if (code == isc_arith_except || code == isc_convert_error || code == isc_string_truncation)
            return true;
    return false;
}

// Every session of the program, for data definition that must wait for none of them.
std::mutex SessionsGuard;
std::set<TFirebirdSession*>& Sessions() {
    static std::set<TFirebirdSession*> sessions;
    return sessions;
}

} // namespace

void TFirebirdSession::NoteFailure(const ISC_STATUS* AStatus) {
    if (FirebirdFailureOf(AStatus) != TDatabaseFailure::ConnectionLost) return;
    FLost = true;
    if (FWrite || FOwnWrites > 0) FLostWriting = true;
}

void TFirebirdSession::Fail(const ISC_STATUS* AStatus, const QString& AAction) {
    NoteFailure(AStatus);
    ThrowFirebirdError(AStatus, AAction, FDamageName);
}

template <size_t N> void TFirebirdSession::Start(isc_tr_handle& ATransaction, const char (&AParameters)[N]) {
    ISC_STATUS_ARRAY status{};
    if (isc_start_transaction(status, &ATransaction, 1, &FAttachment, static_cast<unsigned short>(N),
                              AParameters)) {
        ATransaction = 0;
        Fail(status, QStringLiteral("start a transaction for"));
    }
}

TFirebirdSession::TFirebirdSession(QObject* ADriver, isc_db_handle AAttachment)
    : QObject(ADriver), FAttachment(AAttachment) {
    const std::lock_guard lock(SessionsGuard);
    Sessions().insert(this);
}

TFirebirdSession::~TFirebirdSession() {
    {
        const std::lock_guard lock(SessionsGuard);
        Sessions().erase(this);
    }
    End();
}

void TFirebirdSession::MakeWayForDataDefinition(const TFirebirdStatement* ARunning) {
    std::vector<TFirebirdSession*> here;
    {
        const std::lock_guard lock(SessionsGuard);
        for (TFirebirdSession* session : Sessions())
            if (session->thread() == QThread::currentThread()) here.push_back(session);
    }
    for (TFirebirdSession* session : here) {
        session->EndReading();
        session->ReleaseStatements(ARunning);
        // Its own change is no other program's: the stamp is read afresh.
        session->FSchemaStamp.clear();
        session->FSchemaChecked.invalidate();
    }
}

void TFirebirdSession::ReleaseStatements(const TFirebirdStatement* ARunning) {
    FIdle.clear();
    // A statement with a cursor open in the write transaction stays for its reader.
    for (TFirebirdStatement* statement : FLive)
        if (statement != ARunning && !statement->CursorOpen()) statement->Free();
}

bool TFirebirdSession::SchemaMoved() {
    if (!FStampStatement || !FStampStatement->Prepared()) {
        FStampStatement = std::make_unique<TFirebirdStatement>(*this, QString::fromLatin1(SchemaStampText));
        FStampStatement->Prepare(ReadTransaction());
    }
    // The catalogue as committed now, whatever the write transaction sees.
    FStampStatement->Execute(ReadTransaction(), {});
    QString stamp;
    if (FStampStatement->Fetch())
        for (const QVariant& value : FStampStatement->Row())
            stamp += value.toString() + QLatin1Char('/');
    FStampStatement->CloseCursor();
    FSchemaChecked.start();
    const bool moved = !FSchemaStamp.isEmpty() && stamp != FSchemaStamp;
    FSchemaStamp = stamp;
    if (!moved) return false;
    // A held statement may hold a row its query still reads: it goes at its next run.
    FIdle.clear();
    for (const TFirebirdStatement* statement : FLive)
        if (statement != FStampStatement.get()) FOutdated.insert(statement);
    return true;
}

void TFirebirdSession::FollowSchema() {
    if (FSchemaChecked.isValid() && !FSchemaChecked.hasExpired(SchemaCheckMs)) return;
    SchemaMoved();
}

template <class TWork>
auto TFirebirdSession::FollowingSchema(TFirebirdStatement& AStatement, isc_tr_handle* ATransaction,
                                       const TWork& AWork) -> decltype(AWork()) {
    try {
        return AWork();
    } catch (const EDatabaseError& e) {
        if (!IsStaleDefinitionFailure(e) || !SchemaMoved()) throw;
    }
    AStatement.Free();
    FOutdated.erase(&AStatement);
    AStatement.Prepare(ATransaction);
    return AWork();
}

TFirebirdSession* TFirebirdSession::Of(const QSqlDatabase& AConnection) {
    QSqlDriver* driver = AConnection.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !driver->isOpen()) return nullptr;
    const isc_db_handle attachment = NativeAttachmentOf(driver);
    if (!attachment) return nullptr;
    auto* session = static_cast<TFirebirdSession*>(driver->property(SessionProperty).value<QObject*>());
    if (!session) {
        session = new TFirebirdSession(driver, attachment);
        session->FDamageName = DamageNameOf(AConnection);
        driver->setProperty(SessionProperty, QVariant::fromValue(static_cast<QObject*>(session)));
    } else if (session->FAttachment != attachment) {
        // Opened again: what it held belonged to the former attachment.
        session->End();
        session->FAttachment = attachment;
        session->FDamageName = DamageNameOf(AConnection);
        session->FLost = false;
    }
    return session;
}

TFirebirdSession* TFirebirdSession::Existing(const QSqlDatabase& AConnection) {
    QSqlDriver* driver = AConnection.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase) return nullptr;
    return static_cast<TFirebirdSession*>(driver->property(SessionProperty).value<QObject*>());
}

namespace {

// What a list still open on an attachment given up meets past the rows it has read.
std::exception_ptr CutOffReading() {
    const QString text = QStringLiteral("The connection was opened again before every row was read.");
    return std::make_exception_ptr(EFirebirdError(EngineFailureText(text, TDatabaseFailure::ConnectionLost),
                                                  QString(), TDatabaseFailure::ConnectionLost, {}));
}

// Why the connection could not be opened again: a server that does not answer yet is the
// connection still lost; a database shut down, gone or damaged meanwhile is said as such.
[[noreturn]] void RaiseReopenFailure(const QSqlDatabase& AConnection) {
    const QString name = DamageNameOf(AConnection);
    const EFirebirdError failure = AttachFailure(QFile::encodeName(name), AConnection.userName(),
                                                 AConnection.password(), AConnection.lastError());
    switch (failure.Failure()) {
    case TDatabaseFailure::Damage:
        RaiseDamagedDatabase(name, failure.Message(), failure.NativeCode());
    case TDatabaseFailure::Shutdown:
    case TDatabaseFailure::FileMissing:
    case TDatabaseFailure::LoginRefused:
        throw failure;
    default:
        break;
    }
    throw EFirebirdError(EngineFailureText(failure.EngineText(), TDatabaseFailure::ConnectionLost),
                         failure.NativeCode(), TDatabaseFailure::ConnectionLost, failure.EngineCodes());
}

} // namespace

void TFirebirdSession::ReconnectIfLost(const QSqlDatabase& AConnection) {
    TFirebirdSession* session = Existing(AConnection);
    // A transaction still running is rolled back by its owner first.
    if (!session || !session->FLost || session->FWrite) return;
    session->End(CutOffReading());
    StatementCache::Drop(AConnection);
    QSqlDatabase connection(AConnection);
    if (connection.isOpen()) connection.close();
    if (!connection.open()) RaiseReopenFailure(connection);
    session->FLost = false;
    session->FLostWriting = false;
}

bool TFirebirdSession::ReopenedAfter(const QSqlDatabase& AConnection, const EDatabaseError& AFailure) {
    // A reopening that failed already (the connection stays closed) is not tried twice.
    if (FailureOf(AFailure) != TDatabaseFailure::ConnectionLost || !AConnection.isOpen()) return false;
    const TFirebirdSession* session = Existing(AConnection);
    // A write that may have reached the engine, or the caller's transaction, is never replayed.
    if (!session || !session->FLost || session->FWrite || session->FLostWriting) return false;
    ReconnectIfLost(AConnection);
    return true;
}

TFirebirdSession& TFirebirdSession::OpenOf(const QSqlDatabase& AConnection) {
    ReconnectIfLost(AConnection);
    TFirebirdSession* session = Of(AConnection);
    if (!session) throw EDatabaseError(QStringLiteral("The database connection is not open."), QString());
    return *session;
}

void TFirebirdSession::EndOf(const QSqlDatabase& AConnection) noexcept {
    const QSqlDriver* driver = AConnection.driver();
    if (!driver) return;
    if (auto* session = static_cast<TFirebirdSession*>(driver->property(SessionProperty).value<QObject*>()))
        session->End();
}

qint64 TFirebirdSession::AttachmentIdOf(const QSqlDatabase& AConnection) noexcept {
    const QSqlDriver* driver = AConnection.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !driver->isOpen()) return 0;
    isc_db_handle attachment = NativeAttachmentOf(driver);
    if (!attachment) return 0;
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char answer[32]{};
    ISC_STATUS_ARRAY status{};
    if (isc_database_info(status, &attachment, sizeof items, items, sizeof answer, answer) ||
        answer[0] != isc_info_attachment_id)
        return 0;
    const short length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    if (length <= 0 || length > 8) return 0;
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(answer + 3), length);
}

void TFirebirdSession::End(const std::exception_ptr& AAbandoned) noexcept {
    FIdle.clear();
    FStampStatement.reset();
    FOutdated.clear();
    FSchemaStamp.clear();
    FSchemaChecked.invalidate();
    // The statements still held by their queries are freed now; they prepare again.
    for (TFirebirdStatement* statement : FLive)
        if (AAbandoned)
            statement->Abandon(AAbandoned);
        else
            statement->Free();
    ISC_STATUS_ARRAY status{};
    if (FRead && isc_commit_transaction(status, &FRead)) isc_rollback_transaction(status, &FRead);
    FRead = 0;
    if (FWrite) isc_rollback_transaction(status, &FWrite);
    FWrite = 0;
}

void TFirebirdSession::StartTransaction(TIsolation AIsolation) {
    if (FWrite) throw Exception(QStringLiteral("A transaction is already active on this connection."));
    if (AIsolation == TIsolation::ReadCommitted)
        Start(FWrite, ReadCommittedWriteParameters);
    else
        Start(FWrite, WriteParameters);
    FIsolation = AIsolation;
}

void TFirebirdSession::Commit() {
    if (!FWrite) return;
    SettleCursors(&FWrite, true);
    ISC_STATUS_ARRAY status{};
    if (isc_commit_transaction(status, &FWrite)) Fail(status, QStringLiteral("commit"));
    FWrite = 0;
}

bool TFirebirdSession::Rollback() {
    if (!FWrite) return true;
    SettleCursors(&FWrite, false);
    ISC_STATUS_ARRAY status{};
    if (isc_rollback_transaction(status, &FWrite)) return false;
    FWrite = 0;
    return true;
}

isc_tr_handle* TFirebirdSession::ReadTransaction() {
    if (FRead) return &FRead;
    Start(FRead, ReadParameters);
    FReadAge.start();
    ++FReadStarts;
    // Once the program waits for the user again, the reading has ended.
    if (!FIdlePosted && HasEventLoop(this)) {
        FIdlePosted = true;
        QTimer::singleShot(0, this, [this] {
            FIdlePosted = false;
            EndReadingWhenIdle();
        });
    }
    return &FRead;
}

void TFirebirdSession::EndReadingWhenIdle() {
    if (!FRead) return;
    // A lookup's cursor left open has a row or two more: read, it lets the reading end now.
    for (TFirebirdStatement* statement : std::vector<TFirebirdStatement*>(FLive.begin(), FLive.end()))
        if (statement->CursorOpen() && statement->CursorTransaction() == &FRead)
            statement->KeepRemainingRows(ReadAheadRows);
    if (CursorsOpenIn(&FRead) && FReadAge.elapsed() < HeldReadingMs) {
        // A list read as it is scrolled: its cursor keeps the transaction for a while.
        if (FRecheckPending) return;
        FRecheckPending = true;
        QTimer::singleShot(ReadingCheckMs, this, [this] {
            FRecheckPending = false;
            EndReadingWhenIdle();
        });
        return;
    }
    EndReading();
}

void TFirebirdSession::EndReading() {
    if (!FRead) return;
    SettleCursors(&FRead, true);
    ISC_STATUS_ARRAY status{};
    if (isc_commit_transaction(status, &FRead)) isc_rollback_transaction(status, &FRead);
    FRead = 0;
}

bool TFirebirdSession::CursorsOpenIn(isc_tr_handle* ATransaction) const {
    for (const TFirebirdStatement* statement : FLive)
        if (statement->CursorOpen() && statement->CursorTransaction() == ATransaction) return true;
    return false;
}

void TFirebirdSession::SettleCursors(isc_tr_handle* ATransaction, bool AKeepRows) {
    // Copied: keeping rows reads blobs, which touches no statement list, but stays safe.
    const std::vector<TFirebirdStatement*> live(FLive.begin(), FLive.end());
    for (TFirebirdStatement* statement : live) {
        if (!statement->CursorOpen() || statement->CursorTransaction() != ATransaction) continue;
        if (AKeepRows)
            statement->KeepRemainingRows();
        else
            statement->CloseCursor();
    }
}

std::unique_ptr<TFirebirdStatement> TFirebirdSession::Statement(const QString& AText, bool& APrepared) {
    for (auto it = FIdle.rbegin(); it != FIdle.rend(); ++it) {
        if (it->Statement->Text() != AText) continue;
        std::unique_ptr<TFirebirdStatement> found = std::move(it->Statement);
        FIdle.erase(std::next(it).base());
        APrepared = false;
        return found;
    }
    auto statement = std::make_unique<TFirebirdStatement>(*this, AText);
    statement->Prepare(FWrite ? &FWrite : ReadTransaction());
    APrepared = true;
    return statement;
}

void TFirebirdSession::Keep(std::unique_ptr<TFirebirdStatement> AStatement) {
    if (!AStatement || !AStatement->Prepared() || AStatement->Attachment() != FAttachment ||
        Outdated(AStatement.get()))
        return;
    AStatement->CloseCursor();
    TIdleStatement idle{std::move(AStatement), {}};
    idle.Since.start();
    FIdle.push_back(std::move(idle));
    if (FIdle.size() > static_cast<size_t>(StatementCache::Capacity)) FIdle.pop_front();
    if (!FStatementSweepPending && HasEventLoop(this)) {
        FStatementSweepPending = true;
        QTimer::singleShot(IdleStatementMs, this, [this] { DropStatementsIdleTooLong(); });
    }
}

void TFirebirdSession::DropStatementsIdleTooLong() {
    FStatementSweepPending = false;
    while (!FIdle.empty() && FIdle.front().Since.hasExpired(IdleStatementMs - 1))
        FIdle.pop_front();
    if (FIdle.empty()) return;
    FStatementSweepPending = true;
    QTimer::singleShot(IdleStatementMs, this, [this] { DropStatementsIdleTooLong(); });
}

void TFirebirdSession::DropIdleStatements() {
    FIdle.clear();
}

void TFirebirdSession::InOwnTransaction(const std::function<void(isc_tr_handle*)>& AWork, bool AWrites) {
    isc_tr_handle transaction = 0;
    if (AWrites)
        Start(transaction, WriteParameters);
    else
        Start(transaction, ReadParameters);
    // From here the write may reach the engine: a loss met now is never run again.
    if (AWrites) ++FOwnWrites;
    const auto ended = qScopeGuard([&] {
        if (AWrites) --FOwnWrites;
    });
    ISC_STATUS_ARRAY status{};
    try {
        AWork(&transaction);
    } catch (...) {
        isc_rollback_transaction(status, &transaction);
        throw;
    }
    if (isc_commit_transaction(status, &transaction)) {
        NoteFailure(status);
        const EDatabaseError refusal = FirebirdFailure(status, QStringLiteral("commit"));
        isc_rollback_transaction(status, &transaction);
        throw refusal;
    }
}

bool TFirebirdSession::Open(TFirebirdStatement& AStatement, const QVariantList& AValues) {
    if (FWrite) {
        if (AStatement.IsDataDefinition()) MakeWayForDataDefinition(&AStatement);
        return FollowingSchema(AStatement, &FWrite, [&] {
            AStatement.Execute(&FWrite, AValues);
            return AStatement.Fetch();
        });
    }
    if (!AStatement.IsSelect()) {
        // Its one row, if any, is read within its own transaction.
        Execute(AStatement, AValues);
        return AStatement.Fetch();
    }
    if (AStatement.ReadsMonitoring()) {
        // The engine as it is now: a transaction sees the monitoring tables as at its first look.
        InOwnTransaction(
            [&](isc_tr_handle* ATransaction) {
                AStatement.Execute(ATransaction, AValues);
                AStatement.KeepRemainingRows();
            },
            false);
        return AStatement.Fetch();
    }
    try {
        return FollowingSchema(AStatement, ReadTransaction(), [&] {
            AStatement.Execute(ReadTransaction(), AValues);
            return AStatement.Fetch();
        });
    } catch (const EDatabaseError& e) {
        // A select that writes (a procedure's, a lock) runs in a transaction that may write.
        const auto* firebird = dynamic_cast<const EFirebirdError*>(&e);
        if (!firebird || !firebird->EngineCodes().contains(long(isc_read_only_trans))) throw;
    }
    AStatement.CloseCursor();
    InOwnTransaction([&](isc_tr_handle* ATransaction) {
        AStatement.Execute(ATransaction, AValues);
        AStatement.KeepRemainingRows();
    });
    return AStatement.Fetch();
}

void TFirebirdSession::Execute(TFirebirdStatement& AStatement, const QVariantList& AValues) {
    if (AStatement.IsDataDefinition()) MakeWayForDataDefinition(&AStatement);
    if (FWrite) {
        FollowingSchema(AStatement, &FWrite, [&] { AStatement.Execute(&FWrite, AValues); });
    } else if (AStatement.IsSelect()) {
        FollowingSchema(AStatement, ReadTransaction(),
                        [&] { AStatement.Execute(ReadTransaction(), AValues); });
    } else {
        InOwnTransaction([&](isc_tr_handle* ATransaction) {
            FollowingSchema(AStatement, ATransaction, [&] { AStatement.Execute(ATransaction, AValues); });
        });
        return;
    }
    // A statement run for its effect: a select's cursor goes unread, as Qt's driver left it.
    if (AStatement.IsSelect()) AStatement.CloseCursor();
}

void TFirebirdSession::ExecuteImmediate(const QString& AText) {
    if (IsDataDefinitionText(AText)) MakeWayForDataDefinition();
    const QByteArray text = AText.toUtf8();
    const auto run = [&](isc_tr_handle* ATransaction) {
        ISC_STATUS_ARRAY status{};
        if (isc_dsql_execute_immediate(status, &FAttachment, ATransaction, 0, text.constData(),
                                       SQL_DIALECT_V6, nullptr))
            Fail(status, QStringLiteral("execute"));
    };
    if (FWrite)
        run(&FWrite);
    else
        InOwnTransaction(run);
}
