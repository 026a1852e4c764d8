#include "Corvelan.DBController.h"

#include "Corvelan.DamagedDatabase.h"

#include "Corvelan.ConnectionTransaction.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.FirebirdSession.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.StatementCache.h"
#include "Corvelan.TimedActions.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <chrono>
#include <condition_variable>
#include <ibase.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QString NextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("cvdb_%1").arg(counter.fetchAndAddRelaxed(1));
}

QString EmbeddedClientLibrary() {
    return InstallationSettings::Text(QStringLiteral("Firebird/EmbeddedClientLibrary"),
                                      QStringLiteral("/usr/lib/x86_64-linux-gnu/libfbclient.so.2"));
}

QString ServerClientLibrary() {
    return InstallationSettings::Text(QStringLiteral("Firebird/ServerClientLibrary"),
                                      QStringLiteral("/usr/lib/x86_64-linux-gnu/libfbclient.so.2"));
}

QString ConnectionErrorText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

// The cancels of every watch of the process, sent on one thread when their time is up.
TTimedActions& CancelTimers() {
    static TTimedActions timers;
    return timers;
}

// A watch on the statements of an attachment while it lives.
class TCancelWatch {
public:
    TCancelWatch(isc_db_handle handle, int msec)
        : FHandle(handle), FId(CancelTimers().Arm(msec, [handle] {
              ISC_STATUS_ARRAY status;
              isc_db_handle attachment = handle;
              fb_cancel_operation(status, &attachment, fb_cancel_raise);
          })) {}
    ~TCancelWatch() { Stop(); }
    TCancelWatch(const TCancelWatch&) = delete;
    TCancelWatch& operator=(const TCancelWatch&) = delete;

    // True when the cancel was sent; a cancel that met no statement is withdrawn.
    bool Stop() {
        if (!FStopped) {
            FStopped = true;
            FFired = CancelTimers().Disarm(FId);
            if (FFired) Withdraw();
        }
        return FFired;
    }

private:
    // Disabling and enabling the cancel drops a pending one, which would otherwise end the
    // attachment's next statement.
    void Withdraw() {
        ISC_STATUS_ARRAY status;
        fb_cancel_operation(status, &FHandle, fb_cancel_disable);
        fb_cancel_operation(status, &FHandle, fb_cancel_enable);
    }

    isc_db_handle FHandle;
    quint64 FId;
    bool FStopped = false;
    bool FFired = false;
};

TDBController::TWaitForDatabase& WaitForDatabase() {
    static TDBController::TWaitForDatabase wait;
    return wait;
}

TDBController::TCheckBeforeOpening& CheckBeforeOpening() {
    static TDBController::TCheckBeforeOpening check;
    return check;
}

} // namespace

EFirebirdError AttachFailure(const QByteArray& APath, const QString& AUser, const QString& APassword,
                             const QSqlError& ADriverError) {
    const QByteArray parameters = FirebirdAttachParameters(AUser, APassword);
    ISC_STATUS_ARRAY status{};
    isc_db_handle attachment = 0;
    if (isc_attach_database(status, 0, APath.constData(), &attachment, static_cast<short>(parameters.size()),
                            parameters.constData()) == 0) {
        isc_detach_database(status, &attachment);
        return EFirebirdError(ConnectionErrorText(ADriverError), ADriverError.nativeErrorCode(),
                              TDatabaseFailure::Other, {});
    }
    return FirebirdFailure(status, QStringLiteral("attach"));
}

namespace {

// One attachment made and dropped on a thread of its own. It may block for as long as
// another program holds what it needs; the program can give up on it meanwhile, so it
// shares its state with its thread.
class TAttachProbe {
public:
    TAttachProbe(QByteArray APath, const QString& AUser, const QString& APassword)
        : FPath(std::move(APath)), FParameters(FirebirdAttachParameters(AUser, APassword)) {}

    static void Start(const std::shared_ptr<TAttachProbe>& AProbe) {
        std::thread([AProbe] { AProbe->Run(); }).detach();
    }
    bool WaitFor(int AMsec) {
        std::unique_lock lock(FMutex);
        return FWake.wait_for(lock, std::chrono::milliseconds(AMsec), [this] { return FDone; });
    }
    bool Done() {
        std::lock_guard lock(FMutex);
        return FDone;
    }

private:
    void Run() {
        ISC_STATUS_ARRAY status{};
        isc_db_handle attachment = 0;
        if (!isc_attach_database(status, 0, FPath.constData(), &attachment,
                                 static_cast<short>(FParameters.size()), FParameters.constData()))
            isc_detach_database(status, &attachment);
        {
            std::lock_guard lock(FMutex);
            FDone = true;
        }
        FWake.notify_all();
    }

    const QByteArray FPath;
    const QByteArray FParameters;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FDone = false;
};

// The engine's number of a Firebird attachment; 0 for other engines or when unknown.
// Asked of the client library: a statement would start a transaction on every opening.
qint64 AttachmentId(const QSqlDatabase& connection) {
    return TFirebirdSession::AttachmentIdOf(connection);
}

// Ends an attachment of the same user that its connection could no longer end: the
// engine drops its transactions and their locks.
void EndAttachment(const QSqlDatabase& connection, qint64 AAttachment) {
    if (AAttachment == 0) return;
    try {
        TQuery query(connection,
                     {QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :prmID")});
        query.SetParam(QStringLiteral("prmID"), AAttachment);
        query.ExecSQL();
    } catch (const Exception&) {
        // the attachment went meanwhile
    }
}

isc_db_handle NativeAttachment(const QSqlDatabase& connection) {
    if (!connection.isOpen() || connection.driverName() != QLatin1String("QIBASE")) return 0;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle)) return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

} // namespace

QByteArray FirebirdAttachParameters(const QString& AUser, const QString& APassword) {
    QByteArray parameters(1, char(isc_dpb_version1));
    const auto add = [&parameters](char AItem, const QByteArray& AValue) {
        parameters += AItem;
        parameters += char(AValue.size());
        parameters += AValue;
    };
    add(char(isc_dpb_user_name), AUser.toUtf8().left(255));
    if (!APassword.isEmpty()) add(char(isc_dpb_password), APassword.toUtf8().left(255));
    add(char(isc_dpb_lc_ctype), QByteArrayLiteral("UTF8"));
    return parameters;
}

TDBController::TDBController(TDBType dbType, TDBSubtype dbSubtype) : FDBType(dbType), FDBSubtype(dbSubtype) {
    FVendorHome.clear();
    if (IsInterbaseDialect(FDBType)) {
        if (FDBType == TDBType::dbtInterbase)
            FClientLibrary = EmbeddedClientLibrary();
        else if (FDBSubtype == TDBSubtype::dbstFBServer)
            FClientLibrary = ServerClientLibrary();
        else if (FDBSubtype == TDBSubtype::dbstFBEmbedded || FDBSubtype == TDBSubtype::dbstFBUSB)
            FClientLibrary = EmbeddedClientLibrary();
        FConnectionName = NextConnectionName();
        FDBConnection = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName);
    } else if (FDBType == TDBType::dbtMSSQL) {
        FConnectionName = NextConnectionName();
        FDBConnection = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), FConnectionName);
    }
}

TDBController::~TDBController() {
    if (!HasConnection()) return;
    EndConnectionWork(FDBConnection);
    if (FDBConnection.isOpen()) {
        if (FInTransaction) FDBConnection.rollback();
        FDBConnection.close();
    }
    FDBConnection = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TDBController::SetWaitForDatabase(TWaitForDatabase AWait) {
    WaitForDatabase() = std::move(AWait);
}

void TDBController::AwaitAttachable() const {
    const TWaitForDatabase& wait = WaitForDatabase();
    if (!wait) return;
    auto probe = std::make_shared<TAttachProbe>(QFile::encodeName(DamageName()), FUserName, FPassword);
    TAttachProbe::Start(probe);
    if (probe->WaitFor(QuietWaitMs)) return;
    wait([probe] { return probe->Done(); });
    // A second attachment beside the one still waiting would wait behind it.
    if (!probe->Done())
        throw Exception(QStringLiteral("The wait for the database \"%1\" was given up.").arg(FDataBase));
}

QString TDBController::DatabasePath() const {
    // A name that carries a database file's extension names the file itself.
    for (const QLatin1String extension : {QLatin1String(".gdb"), QLatin1String(".fdb")})
        if (FDataBase.endsWith(extension, Qt::CaseInsensitive)) return QDir(FDataFolder).filePath(FDataBase);
    return QDir(FDataFolder).filePath(FDataBase + DBFileExtension());
}

void TDBController::OpenConnection() {
    if (IsConnected()) return;
    if (FDBType == TDBType::dbtInterbase)
        throw Exception(QStringLiteral("Corvelan.DBController: OpenConnection still not implemented"));
    if (!HasConnection()) throw Exception(QStringLiteral("Corvelan.DBController: engine without connection"));
    if (FDBType == TDBType::dbtFirebird) {
        FDBConnection.setHostName(FDBSubtype == TDBSubtype::dbstFBServer ? FirebirdServerHost(FHostName)
                                                                         : QString());
        if (FDBSubtype == TDBSubtype::dbstFBServer || FDBSubtype == TDBSubtype::dbstFBEmbedded)
            FDBConnection.setDatabaseName(DatabasePath());
    } else {
        const QString driver = InstallationSettings::Text(QStringLiteral("MSSQL/OdbcDriver"),
                                                          QStringLiteral("ODBC Driver 18 for SQL Server"));
        FDBConnection.setDatabaseName(QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;APP=cvInvoicing;"
                                                     "MARS_Connection=yes")
                                          .arg(driver, FHostName, FDataBase));
    }
    FDBConnection.setUserName(FUserName);
    FDBConnection.setPassword(FPassword);
    if (FDBType == TDBType::dbtFirebird && CheckBeforeOpening()) CheckBeforeOpening()(*this);
    if (FDBType == TDBType::dbtFirebird) AwaitAttachable();
    if (!FDBConnection.open()) {
        if (FDBType != TDBType::dbtFirebird) throw Exception(ConnectionErrorText(FDBConnection.lastError()));
        const EFirebirdError failure =
            AttachFailure(QFile::encodeName(DamageName()), FUserName, FPassword, FDBConnection.lastError());
        if (failure.Failure() == TDatabaseFailure::Damage)
            RaiseDamagedDatabase(DamageName(), failure.Message(), failure.NativeCode());
        throw failure;
    }
    FReopenPending = false;
    FAttachment = AttachmentId(FDBConnection);
}

bool TDBController::IsConnected() const {
    return HasConnection() && FDBConnection.isOpen();
}

bool TDBController::Disconnect() {
    FReopenPending = false;
    if (HasConnection() && FDBConnection.isOpen()) {
        if (FInTransaction) RollbackConnection(FDBConnection, FDBType);
        FInTransaction = false;
        EndConnectionWork(FDBConnection);
        FDBConnection.close();
    }
    return !IsConnected();
}

std::unique_ptr<TDBController> TDBController::Clone(const QString& ADBName) const {
    auto clone = std::make_unique<TDBController>(FDBType, FDBSubtype);
    clone->FDataFolder = FDataFolder;
    clone->FHostName = FHostName;
    clone->FUserName = FUserName;
    clone->FPassword = FPassword;
    clone->FDataBase = ADBName;
    return clone;
}

std::unique_ptr<TQuery> TDBController::GetQuery(const QStringList& SQL) const {
    return std::make_unique<TQuery>(FDBConnection, SQL);
}

std::unique_ptr<TQuery> CreateQuery(const QSqlDatabase& connection, const QStringList& prmSQL) {
    return std::make_unique<TQuery>(connection, prmSQL);
}

bool TDBController::AskServerForDatabase(const TDBController& on, const QString& name) const {
    auto query = on.GetQuery({QStringLiteral("SELECT 'YES' AS FOUND FROM master.dbo.sysdatabases"),
                              QStringLiteral("WHERE name = :prmNAME OR '[' + name + ']' = :prmNAME")});
    query->SetParam(QStringLiteral("prmNAME"), name);
    query->Open();
    return !query->Eof() && query->AsString(QStringLiteral("FOUND")) == QLatin1String("YES");
}

bool TDBController::DatabaseExists() const {
    // The files of a server lie on the server: only the server can tell.
    if (FDBType == TDBType::dbtFirebird && FDBSubtype == TDBSubtype::dbstFBServer)
        return DatabaseExists(FDataBase);
    if (IsInterbaseDialect(FDBType)) return QFileInfo::exists(DatabasePath());
    if (FDBType != TDBType::dbtMSSQL) return false;
    auto master = Clone(QStringLiteral("master"));
    try {
        master->OpenConnection();
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Has been impossible to conect to database!"));
    }
    return AskServerForDatabase(*master, FDataBase);
}

bool TDBController::DatabaseExists(const QString& ADatabaseName) const {
    if (IsInterbaseDialect(FDBType)) {
        if (FDBSubtype == TDBSubtype::dbstFBEmbedded)
            return QFileInfo::exists(QDir(FDataFolder).filePath(ADatabaseName + DBFileExtension()));
        if (FDBSubtype != TDBSubtype::dbstFBServer) return false;
        TDBController probe(TDBType::dbtFirebird, TDBSubtype::dbstFBServer);
        probe.FHostName = FHostName;
        probe.FDataFolder = FDataFolder;
        probe.FUserName = FUserName;
        probe.FPassword = FPassword;
        probe.FDataBase = ADatabaseName;
        try {
            probe.OpenConnection();
            return true;
        } catch (const EDatabaseError& e) {
            // Only a missing file means "does not exist"; a refused login or an
            // unreachable server is an error the caller must see.
            if (FailureOf(e) == TDatabaseFailure::FileMissing) return false;
            throw;
        }
    }
    if (FDBType == TDBType::dbtMSSQL) return AskServerForDatabase(*this, ADatabaseName);
    return false;
}

bool IsFirebirdFileMissingError(const QString& errorText) {
    return errorText.contains(QLatin1String("No such file or directory")) ||
           errorText.contains(QLatin1String("The system cannot find the file"));
}

bool IsFirebirdLoginRefusedError(const QString& errorText) {
    return errorText.contains(QLatin1String("user name and password are not defined"));
}

bool IsFirebirdServerUnreachableError(const QString& errorText) {
    return errorText.contains(QLatin1String("Unable to complete network request to host")) ||
           errorText.contains(QLatin1String("Failed to establish a connection"));
}

QString FirebirdServerHost(const QString& AHostName) {
    static const QRegularExpression HostColonPort(QStringLiteral("^([^:/\\[\\]]+):(\\d+)$"));
    const QString host = AHostName.trimmed();
    const QRegularExpressionMatch match = HostColonPort.match(host);
    return match.hasMatch() ? match.captured(1) + QLatin1Char('/') + match.captured(2) : host;
}

QString FirebirdServerPath(const QString& AHostName, const QString& AFile) {
    return FirebirdServerHost(AHostName) + QLatin1Char(':') + AFile;
}

QString TDBController::GetCurrentDBVersion() const {
    if (!IsConnected()) return QStringLiteral("DB not connected");
    auto query = GetQuery({QStringLiteral("SELECT VERSION_DB FROM INSTALLATION"),
                           QStringLiteral("ORDER BY CD_INSTALLATION DESC")});
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("VERSION_DB"));
}

void TDBController::SetSandboxedValues() {
    FDataFolder = QStringLiteral("CorvelanDB");
    FDataBase = QStringLiteral("CORVELAN");
    FUserName = QStringLiteral("SYSDBA");
    FPassword = InstallationSettings::Text(QStringLiteral("Sandbox/Password"), QStringLiteral("plovanite"));
}

QString TDBController::DBFileExtension() const {
    switch (FDBType) {
    case TDBType::dbtInterbase:
        return QStringLiteral(".IB");
    case TDBType::dbtFirebird:
        return QStringLiteral(".FDB");
    default:
        return QString();
    }
}

QString TDBController::Collate(bool IsTheLast) const {
    QString clause;
    if (IsInterbaseDialect(FDBType))
        clause = QStringLiteral("COLLATE UTF8");
    else if (FDBType == TDBType::dbtMSSQL)
        clause = QStringLiteral("COLLATE UNICODE_CI_AI");
    else
        return QString();
    return clause + (IsTheLast ? QStringLiteral("  ") : QStringLiteral(", "));
}

QString TDBController::GetPassword() const {
    return TEncode().Encode(FPassword);
}

void TDBController::SetPassword(const QString& encoded) {
    if (encoded == FPassword) return;
    FPassword = TEncode().Decode(encoded);
}

void TDBController::ExecuteDirect(const QString& sql) {
    RefuseWritesIfDamaged(DamageName());
    if (IsInterbaseDialect(FDBType))
        return TFirebirdSession::Resuming(
            FDBConnection, [&] { TFirebirdSession::OpenOf(FDBConnection).ExecuteImmediate(sql); });
    QSqlQuery query(FDBConnection);
    if (!query.exec(sql)) ThrowDatabaseError(query.lastError(), QStringLiteral("execute"), FDBConnection);
}

void TDBController::EndReading() {
    if (TFirebirdSession* session = TFirebirdSession::Of(FDBConnection)) session->EndReading();
}

void TDBController::ReleaseStatements() {
    if (TFirebirdSession* session = TFirebirdSession::Of(FDBConnection)) session->ReleaseStatements();
    StatementCache::Drop(FDBConnection);
}

bool TDBController::ForcedWrites() const {
    if (FDBType != TDBType::dbtFirebird || FDBSubtype != TDBSubtype::dbstFBEmbedded)
        throw Exception(QStringLiteral("Only an embedded Firebird database has a write mode of its own."));
    return FirebirdForcedWrites(DatabasePath(), FUserName, FPassword);
}

void TDBController::SetForcedWrites(bool AOn) {
    if (FDBType != TDBType::dbtFirebird || FDBSubtype != TDBSubtype::dbstFBEmbedded)
        throw Exception(QStringLiteral("Only an embedded Firebird database has a write mode of its own."));
    if (FInTransaction) throw Exception(QStringLiteral("The write mode cannot change inside a transaction."));
    const bool reopen = IsConnected();
    Disconnect();
    FlushFileToDisk(DatabasePath());
    SetFirebirdForcedWrites(DatabasePath(), AOn, FUserName, FPassword);
    FlushFileToDisk(DatabasePath());
    if (reopen) OpenConnection();
}

void TDBController::RunWithTimeout(int msec, const std::function<void()>& statements) {
    const isc_db_handle attachment = NativeAttachment(FDBConnection);
    if (!attachment || msec <= 0) return statements();
    TCancelWatch watch(attachment, msec);
    std::exception_ptr failure;
    try {
        statements();
    } catch (...) {
        failure = std::current_exception();
    }
    if (watch.Stop() && failure) throw ELockWaitTimeout();
    if (failure) std::rethrow_exception(failure);
}

QString TDBController::DamageName() const {
    return FDBSubtype == TDBSubtype::dbstFBServer ? FirebirdServerPath(FHostName, DatabasePath())
                                                  : DatabasePath();
}

namespace {

// The validation of a Firebird database, in a process of its own (see ValidateDatabaseApart).
std::function<TValidation()> ValidationOf(TDBType ADBType, TDBSubtype ASubtype, const QString& AHost,
                                          const QString& APath, const QString& AUser,
                                          const QString& APassword) {
    if (ADBType != TDBType::dbtFirebird) return [] { return TValidation(); };
    const QString server = ASubtype == TDBSubtype::dbstFBServer ? FirebirdServerHost(AHost) : QString();
    return [server, path = APath, user = AUser, password = APassword] {
        return ValidateDatabaseApart(server, path, user, password);
    };
}

} // namespace

void TDBController::SetCheckBeforeOpening(TCheckBeforeOpening ACheck) {
    CheckBeforeOpening() = std::move(ACheck);
}

QString TDBController::RefuseIfDamaged() {
    RefuseWritesIfDamaged(DamageName());
    const TValidation found = Validation()();
    if (found.Verdict == TValidation::TVerdict::Damaged)
        RaiseDamagedDatabase(DamageName(), found.Text, QString(), found.ReportFile);
    if (found.Verdict == TValidation::TVerdict::Unchecked)
        return UncheckedDatabaseText(MessagesLanguage(), DamageName(), found.Text);
    return QString();
}

std::function<TValidation()> TDBController::Validation() const {
    return ValidationOf(FDBType, FDBSubtype, FHostName, DatabasePath(), FUserName, FPassword);
}

void TDBController::StartTransaction(TIsolation AIsolation) {
    if (FInTransaction)
        throw Exception(QStringLiteral("A transaction is already active on this connection."));
    // A database the engine reported damaged takes no more writes.
    RefuseWritesIfDamaged(DamageName());
    // A reconnection that failed after a failed rollback is tried again first.
    if (FReopenPending) Reconnect();
    StartConnectionTransaction(FDBConnection, FDBType, AIsolation);
    FInTransaction = true;
}

void StartConnectionTransaction(QSqlDatabase& AConnection, TDBType ADBType, TIsolation AIsolation) {
    if (IsInterbaseDialect(ADBType)) {
        TFirebirdSession::Resuming(
            AConnection, [&] { TFirebirdSession::OpenOf(AConnection).StartTransaction(AIsolation); });
    } else if (!AConnection.transaction()) {
        ThrowDatabaseError(AConnection.lastError(), QStringLiteral("start a transaction for"));
    }
    SetConnectionTransaction(AConnection, true);
}

bool RollbackConnection(QSqlDatabase& AConnection, TDBType ADBType) {
    SetConnectionTransaction(AConnection, false);
    if (!IsInterbaseDialect(ADBType)) return AConnection.rollback();
    TFirebirdSession* session = TFirebirdSession::Of(AConnection);
    return !session || session->Rollback();
}

bool CommitConnection(QSqlDatabase& AConnection, TDBType ADBType, QSqlError& ARefusal) {
    if (IsInterbaseDialect(ADBType)) {
        // The engine's refusal is raised with its codes.
        TFirebirdSession::OpenOf(AConnection).Commit();
        SetConnectionTransaction(AConnection, false);
        return true;
    }
    if (AConnection.commit()) {
        SetConnectionTransaction(AConnection, false);
        return true;
    }
    ARefusal = AConnection.lastError();
    return false;
}

void EndConnectionWork(const QSqlDatabase& AConnection) noexcept {
    TFirebirdSession::EndOf(AConnection);
    StatementCache::Drop(AConnection);
}

void TDBController::Commit() {
    if (!FInTransaction) return;
    // A refused commit leaves the transaction open in the engine: it is rolled back
    // before the refusal is raised.
    QSqlError refusal;
    bool committed = false;
    try {
        committed = CommitConnection(FDBConnection, FDBType, refusal);
    } catch (const EDatabaseError&) {
        Rollback();
        throw;
    }
    if (!committed) RollbackAndRaise(refusal);
    FInTransaction = false;
}

void TDBController::RollbackAndRaise(const QSqlError& error) {
    Rollback();
    throw EDatabaseError(ConnectionErrorText(error), error.nativeErrorCode());
}

void TDBController::Rollback() {
    if (!FInTransaction) return;
    FInTransaction = false;
    // A transaction the engine could not end would keep its locks (a series' row) until
    // the program ends: a new attachment ends it.
    if (!RollbackConnection(FDBConnection, FDBType)) Reconnect();
}

void TDBController::Reconnect() noexcept {
    const qint64 abandoned = FAttachment;
    EndConnectionWork(FDBConnection);
    FDBConnection.close();
    FReopenPending = true;
    try {
        OpenConnection();
    } catch (const std::exception&) {
        return; // the next transaction tries again
    }
    EndAttachment(FDBConnection, abandoned);
}

TIsolation RunningIsolation(const TDBController& ADB) {
    const TFirebirdSession* session =
        IsInterbaseDialect(ADB.DBType()) ? TFirebirdSession::Of(ADB.DBConnection()) : nullptr;
    return session ? session->Isolation() : TIsolation::ReadCommitted;
}

TTransaction::TTransaction(TDBController& db, TIsolation AIsolation) : FDB(db) {
    // An inner guard joins the transaction already running; the outer one decides. Work
    // that asks to read committed (numbering, which waits for a series row in turn) would
    // fail inside a snapshot only when another user meets it, so it is refused at once.
    if (!FDB.InTransaction()) {
        FDB.StartTransaction(AIsolation);
        return;
    }
    if (AIsolation == TIsolation::ReadCommitted && RunningIsolation(FDB) != AIsolation)
        throw Exception(QStringLiteral("A read committed transaction was asked for inside a snapshot."));
    FDone = true;
}

TTransaction::~TTransaction() {
    if (!FDone) FDB.Rollback();
}

void TTransaction::Commit() {
    if (FDone) return;
    FDone = true;
    FDB.Commit();
}
