#include "Corvelan.DBLiteController.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

QString SqliteError(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

void Check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw Exception(SqliteError(db));
}

// Applies the key and the connection settings; the first read proves the key.
void Configure(sqlite3* db, const QString& key) {
    const QByteArray k = key.toUtf8();
    Check(db, sqlite3_key(db, k.constData(), static_cast<int>(k.size())));
    Check(db, sqlite3_busy_timeout(db, 10000));
    Check(db, sqlite3_exec(db,
                           "PRAGMA cipher = 'aes-256-cbc';"
                           "SELECT count(*) FROM sqlite_master;"
                           "PRAGMA locking_mode = EXCLUSIVE;"
                           "PRAGMA synchronous = NORMAL;"
                           "PRAGMA foreign_keys = ON;",
                           nullptr, nullptr, nullptr));
}

void SyncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TLiteQuery::TLiteQuery(sqlite3* db, const QStringList& sql) : FDB(db), FSQL(sql) {}

TLiteQuery::~TLiteQuery() {
    Close();
}

void TLiteQuery::SetSQL(const QStringList& lines) {
    Close();
    FSQL = lines;
}

void TLiteQuery::SetParam(const QString& name, const QVariant& value) {
    const QString key = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (auto& param : FParams)
        if (param.first == key) {
            param.second = value;
            return;
        }
    FParams.append({key, value});
}

void TLiteQuery::Fail() const {
    throw Exception(SqliteError(FDB));
}

void TLiteQuery::Run() {
    Close();
    if (!FDB) throw Exception(QStringLiteral("Database must to be connected."));
    const QByteArray sql = SQLText().toUtf8();
    if (sqlite3_prepare_v2(FDB, sql.constData(), static_cast<int>(sql.size()), &FStatement, nullptr) !=
        SQLITE_OK)
        Fail();
    for (const auto& [name, value] : FParams) {
        const int index = sqlite3_bind_parameter_index(FStatement, name.toUtf8().constData());
        if (index == 0) continue;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(FStatement, index);
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                   value.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(FStatement, index, value.toLongLong());
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(FStatement, index, bytes.constData(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
        } else {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(FStatement, index, text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) Fail();
    }
    const int rc = sqlite3_step(FStatement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail();
    FEof = rc != SQLITE_ROW;
}

void TLiteQuery::Open() {
    Run();
}

void TLiteQuery::ExecSQL() {
    Run();
    Close();
}

void TLiteQuery::Close() {
    if (FStatement) sqlite3_finalize(FStatement);
    FStatement = nullptr;
    FEof = true;
}

void TLiteQuery::Next() {
    if (!FStatement || FEof) return;
    const int rc = sqlite3_step(FStatement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail();
    FEof = rc != SQLITE_ROW;
}

int TLiteQuery::FieldCount() const {
    return FStatement ? sqlite3_column_count(FStatement) : 0;
}

QString TLiteQuery::FieldName(int index) const {
    return FStatement ? QString::fromUtf8(sqlite3_column_name(FStatement, index)) : QString();
}

int TLiteQuery::FieldIndex(const QString& name) const {
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant TLiteQuery::Value(int index) const {
    if (!FStatement || FEof) throw Exception(QStringLiteral("The query has no current row."));
    switch (sqlite3_column_type(FStatement, index)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(FStatement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(FStatement, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(FStatement, index)),
                          sqlite3_column_bytes(FStatement, index));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(FStatement, index)),
                                 sqlite3_column_bytes(FStatement, index));
    }
}

QVariant TLiteQuery::Value(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(name));
    return Value(index);
}

QString TDBLiteController::InstallationKeyFile() {
    return InstallationKey::FileName();
}

QString TDBLiteController::DefaultKey() {
    const QString configured = InstallationSettings::Text(QStringLiteral("ConfigFile/Key"), QString());
    if (!configured.isEmpty()) return configured;
    const QByteArray key = QCryptographicHash::hash(
        "Corvelan configuration file\n" + InstallationKey::Secret(), QCryptographicHash::Sha256);
    return QString::fromLatin1(key.toHex());
}

QString TDBLiteController::FormerKey() {
    return QStringLiteral("tovRimba");
}

TDBLiteController::TDBLiteController() : FPassword(DefaultKey()) {}

TDBLiteController::~TDBLiteController() {
    Disconnect();
}

void TDBLiteController::SetDatabase(const QString& value) {
    if (value != FDatabase) FDatabase = value;
}

void TDBLiteController::SetPassword(const QString& value) {
    if (value != FPassword) FPassword = value;
}

bool TDBLiteController::DatabaseExists() const {
    return QFileInfo::exists(FDatabase);
}

void TDBLiteController::CreateEmptyDBFile() {
    if (QFileInfo::exists(FDatabase))
        throw Exception(QStringLiteral("The file exists previously. Imposible create a new empty DB"));
    const QFileInfo target(FDatabase);
    // Built under a private temporary name, then linked into place in one step so a
    // half-written file never carries the real name.
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    temporary.setAutoRemove(true);
    if (!temporary.open())
        throw Exception(
            QStringLiteral("Cannot create the file %1: %2").arg(FDatabase, temporary.errorString()));
    temporary.close();
    const QString temporaryName = temporary.fileName();

    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(temporaryName).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        Check(db, rc);
        Configure(db, FPassword);
        Check(db, sqlite3_exec(db, "PRAGMA user_version = 1;", nullptr, nullptr, nullptr));
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
    QFile::setPermissions(temporaryName, QFile::ReadOwner | QFile::WriteOwner);
    SyncFile(temporaryName);

    const QByteArray from = QFile::encodeName(temporaryName);
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            throw Exception(QStringLiteral("The file exists previously. Imposible create a new empty DB"));
        if (QFileInfo::exists(FDatabase) || !QFile::rename(temporaryName, target.absoluteFilePath()))
            throw Exception(QStringLiteral("Cannot create the file %1").arg(FDatabase));
    }
}

void TDBLiteController::OpenConnection() {
    if (FDBConnection)
        throw Exception(QStringLiteral("You should disconect the database to try a new connection"));
    int flags = SQLITE_OPEN_READWRITE;
    if (FDatabase == QLatin1String(":memory:")) flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(QFile::encodeName(FDatabase).constData(), &FDBConnection, flags, nullptr);
    // On failure the connection object stays held: the caller disconnects first.
    Check(FDBConnection, rc);
    try {
        Configure(FDBConnection, FPassword);
    } catch (const Exception&) {
        if (!OpenWithFormerKey()) throw;
    }
    FOpen = true;
}

bool TDBLiteController::OpenWithFormerKey() {
    if (FPassword != DefaultKey() || FPassword == FormerKey()) return false;
    sqlite3* former = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(FDatabase).constData(), &former, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(former);
        return false;
    }
    try {
        Configure(former, FormerKey());
    } catch (const Exception&) {
        sqlite3_close_v2(former);
        return false;
    }
    // Written again with the installation's key; a file that cannot be written is still read.
    const QByteArray key = FPassword.toUtf8();
    sqlite3_rekey(former, key.constData(), static_cast<int>(key.size()));
    sqlite3_close_v2(FDBConnection);
    FDBConnection = former;
    return true;
}

void TDBLiteController::Disconnect() {
    if (FDBConnection) sqlite3_close_v2(FDBConnection);
    FDBConnection = nullptr;
    FOpen = false;
}

bool TDBLiteController::IsConnected() const {
    return FDBConnection && FOpen;
}

void TDBLiteController::RequireConnection() const {
    if (!IsConnected()) throw Exception(QStringLiteral("Database must to be connected."));
}

std::unique_ptr<TLiteQuery> TDBLiteController::CreateQuery(const QStringList& lines) const {
    return std::make_unique<TLiteQuery>(FDBConnection, lines);
}

void TDBLiteController::ExecuteScript(const QString& script) {
    RequireConnection();
    char* error = nullptr;
    if (sqlite3_exec(FDBConnection, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "script failed");
        sqlite3_free(error);
        throw Exception(message);
    }
}

std::unique_ptr<TDBLiteController> TDBLiteController::Clone(const QString& prmDBName) const {
    auto clone = std::make_unique<TDBLiteController>();
    clone->FDatabase = prmDBName;
    clone->FPassword = FPassword;
    return clone;
}

QString TDBLiteController::GetCurrentDBVersion() const {
    RequireConnection();
    auto query =
        CreateQuery({QStringLiteral("SELECT VERSION_DB FROM INSTALLATION ORDER BY CD_INSTALLATION DESC")});
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("VERSION_DB"));
}

void TDBLiteController::GetModelInfo() {
    RequireConnection();
    auto catalogue = CreateQuery(
        {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'CONTROL'")});
    catalogue->Open();
    if (catalogue->Eof()) {
        FDataModel = QStringLiteral("NO CONTROL TABLE");
        FDBVersion = QStringLiteral("NO APPLICABLE");
        return;
    }
    catalogue->Close();
    auto control = CreateQuery({QStringLiteral("SELECT DATA_MODEL, VERSION FROM CONTROL LIMIT 1")});
    control->Open();
    if (!control->Eof()) {
        FDataModel = control->AsString(QStringLiteral("DATA_MODEL"));
        FDBVersion = control->AsString(QStringLiteral("VERSION"));
    }
}
