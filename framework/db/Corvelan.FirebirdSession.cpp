#include "Corvelan.FirebirdSession.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "Corvelan.StatementCache.h"

#include <QCoreApplication>
#include <QSqlDriver>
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

template <size_t N>
void StartIn(isc_db_handle& AAttachment, isc_tr_handle& ATransaction, const char (&AParameters)[N],
             const QString& ADamageName) {
    ISC_STATUS_ARRAY status{};
    if (isc_start_transaction(status, &ATransaction, 1, &AAttachment, static_cast<unsigned short>(N),
                              AParameters)) {
        ATransaction = 0;
        ThrowFirebirdError(status, QStringLiteral("start a transaction for"), ADamageName);
    }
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

// Every session of the program, for data definition that must wait for none of them.
std::mutex SessionsGuard;
std::set<TFirebirdSession*>& Sessions() {
    static std::set<TFirebirdSession*> sessions;
    return sessions;
}

} // namespace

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

void TFirebirdSession::MakeWayForDataDefinition() {
    std::vector<TFirebirdSession*> here;
    {
        const std::lock_guard lock(SessionsGuard);
        for (TFirebirdSession* session : Sessions())
            if (session->thread() == QThread::currentThread()) here.push_back(session);
    }
    for (TFirebirdSession* session : here) {
        session->EndReading();
        session->DropIdleStatements();
    }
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
    }
    return session;
}

TFirebirdSession& TFirebirdSession::OpenOf(const QSqlDatabase& AConnection) {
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

void TFirebirdSession::End() noexcept {
    FIdle.clear();
    // The statements still held by their queries are freed now; they prepare again.
    for (TFirebirdStatement* statement : FLive)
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
        StartIn(FAttachment, FWrite, ReadCommittedWriteParameters, FDamageName);
    else
        StartIn(FAttachment, FWrite, WriteParameters, FDamageName);
    FIsolation = AIsolation;
}

bool TFirebirdSession::Commit(QString& ARefusal, QString& ACode) {
    if (!FWrite) return true;
    SettleCursors(&FWrite, true);
    ISC_STATUS_ARRAY status{};
    if (isc_commit_transaction(status, &FWrite)) {
        ARefusal = FirebirdErrorText(status);
        ACode = FirebirdErrorCode(status);
        return false;
    }
    FWrite = 0;
    return true;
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
    StartIn(FAttachment, FRead, ReadParameters, FDamageName);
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
    if (!AStatement || !AStatement->Prepared() || AStatement->Attachment() != FAttachment) return;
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
        StartIn(FAttachment, transaction, WriteParameters, FDamageName);
    else
        StartIn(FAttachment, transaction, ReadParameters, FDamageName);
    ISC_STATUS_ARRAY status{};
    try {
        AWork(&transaction);
    } catch (...) {
        isc_rollback_transaction(status, &transaction);
        throw;
    }
    if (isc_commit_transaction(status, &transaction)) {
        const EDatabaseError refusal(EngineFailureText(FirebirdErrorText(status)), FirebirdErrorCode(status));
        isc_rollback_transaction(status, &transaction);
        throw refusal;
    }
}

bool TFirebirdSession::Open(TFirebirdStatement& AStatement, const QVariantList& AValues) {
    if (FWrite) {
        if (AStatement.IsDataDefinition()) MakeWayForDataDefinition();
        AStatement.Execute(&FWrite, AValues);
        return AStatement.Fetch();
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
        AStatement.Execute(ReadTransaction(), AValues);
        return AStatement.Fetch();
    } catch (const EDatabaseError& e) {
        // A select that writes (a procedure's, a lock) runs in a transaction that may write.
        if (e.NativeCode() != QLatin1String("-817")) throw;
    }
    AStatement.CloseCursor();
    InOwnTransaction([&](isc_tr_handle* ATransaction) {
        AStatement.Execute(ATransaction, AValues);
        AStatement.KeepRemainingRows();
    });
    return AStatement.Fetch();
}

void TFirebirdSession::Execute(TFirebirdStatement& AStatement, const QVariantList& AValues) {
    if (AStatement.IsDataDefinition()) MakeWayForDataDefinition();
    if (FWrite) {
        AStatement.Execute(&FWrite, AValues);
    } else if (AStatement.IsSelect()) {
        AStatement.Execute(ReadTransaction(), AValues);
    } else {
        InOwnTransaction([&](isc_tr_handle* ATransaction) { AStatement.Execute(ATransaction, AValues); });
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
            ThrowFirebirdError(status, QStringLiteral("execute"), FDamageName);
    };
    if (FWrite)
        run(&FWrite);
    else
        InOwnTransaction(run);
}
