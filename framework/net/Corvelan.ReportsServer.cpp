#include "Corvelan.ReportsServer.h"

#include "Corvelan.DBController.h"
#include "Corvelan.InstallationSettings.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

QString Setting(const char* name, const QString& defaultValue) {
    return InstallationSettings::Text(QStringLiteral("ReportsServer/") + QLatin1String(name), defaultValue);
}

int IntegerSetting(const char* name, int defaultValue) {
    return InstallationSettings::Integer(QStringLiteral("ReportsServer/") + QLatin1String(name),
                                         defaultValue);
}

QString Host() {
    return Setting("Host", QString()).trimmed();
}

bool IsLocalCatalogue(const QString& database) {
    return QFileInfo(database).isAbsolute() && QFileInfo::exists(database);
}

QString NextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("cvreports_%1").arg(counter.fetchAndAddRelaxed(1));
}

// Waits for a non-blocking connect on `fd`; true when it succeeded in time.
bool ConnectedInTime(int fd, int timeoutMs) {
    pollfd watch{fd, POLLOUT, 0};
    if (poll(&watch, 1, timeoutMs) != 1) return false;
    int error = 0;
    socklen_t length = sizeof(error);
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool TryAddress(const addrinfo& address, int timeoutMs) {
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK, address.ai_protocol);
    if (fd < 0) return false;
    const int result = connect(fd, address.ai_addr, address.ai_addrlen);
    const bool ok = result == 0 || (errno == EINPROGRESS && ConnectedInTime(fd, timeoutMs));
    close(fd);
    return ok;
}

} // namespace

bool HostAnswers(const QString& host, int port, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found) != 0) return false;
    bool ok = false;
    for (const addrinfo* address = found; address && !ok; address = address->ai_next)
        ok = TryAddress(*address, timeoutMs);
    freeaddrinfo(found);
    return ok;
}

TReportsServer::TReportsServer() : FConnectionName(NextConnectionName()) {}

TReportsServer::~TReportsServer() {
    Disconnect();
    if (FDB.isValid()) {
        FDB = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
    }
}

namespace {

QString CatalogueName(TLanguageLocation language) {
    return IsSpanishLanguage(language) ? QStringLiteral("REPORTS_ES") : QStringLiteral("REPORTS_EN");
}

// Firebird opens a database for writing: a catalogue the user may not write is copied to his
// own cache when it is missing there or differs, and read from there.
QString UsableCatalogue(const QString& path) {
    const QFileInfo installed(path);
    if (installed.isWritable()) return path;
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    if (!cache.mkpath(QStringLiteral("reports"))) return path;
    const QString copy = cache.filePath(QStringLiteral("reports/") + installed.fileName());
    const QFileInfo held(copy);
    if (held.exists() && held.size() == installed.size() && held.lastModified() >= installed.lastModified())
        return copy;
    const QString partial = copy + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(path, partial)) return path;
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(copy);
    return QFile::rename(partial, copy) ? copy : path;
}

} // namespace

QString TReportsServer::InstalledCatalogue(TLanguageLocation language) {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("reports/") + CatalogueName(language) + QStringLiteral(".FDB"));
}

QString TReportsServer::DatabaseFor(TLanguageLocation language) {
    const QString fallback = Host().isEmpty() ? InstalledCatalogue(language) : CatalogueName(language);
    return Setting(IsSpanishLanguage(language) ? "DatabaseES" : "DatabaseEN", fallback);
}

bool TReportsServer::IsConfigured() {
    return !Host().isEmpty() || IsLocalCatalogue(DatabaseFor(TLanguageLocation::es_ES)) ||
           IsLocalCatalogue(DatabaseFor(TLanguageLocation::en_GB));
}

bool TReportsServer::Fail(const QString& reason) {
    FLastError = reason;
    Disconnect();
    return false;
}

bool TReportsServer::Connect(TLanguageLocation language) {
    Disconnect();
    FLastError.clear();
    if (language == TLanguageLocation::n___n)
        return Fail(QStringLiteral("No language is set for the reports"));
    const QString host = Host();
    const QString database = DatabaseFor(language);
    if (host.isEmpty() && !IsLocalCatalogue(database))
        return Fail(QStringLiteral("No reports server is configured"));
    const int port = IntegerSetting("Port", 3050);
    if (!host.isEmpty() && !HostAnswers(host, port, 1000 * IntegerSetting("ConnectTimeoutSeconds", 3)))
        return Fail(QStringLiteral("The reports server %1:%2 does not answer").arg(host).arg(port));
    if (!FDB.isValid()) FDB = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName);
    FDB.setHostName(host);
    FDB.setPort(host.isEmpty() ? -1 : port);
    FDB.setDatabaseName(host.isEmpty() ? UsableCatalogue(database) : database);
    FDB.setUserName(Setting("User", QStringLiteral("SYSDBA")));
    FDB.setPassword(Setting("Password", QStringLiteral("3A7D-92CE-51F0-BD2094C7A3E8")));
    if (!FDB.open()) {
        const QSqlError error = FDB.lastError();
        return Fail(error.databaseText().trimmed().isEmpty() ? error.text() : error.databaseText().trimmed());
    }
    return true;
}

void TReportsServer::Disconnect() {
    if (!FDB.isValid() || !FDB.isOpen()) return;
    EndConnectionWork(FDB);
    FDB.close();
}

bool TReportsServer::IsConnected() const {
    return FDB.isValid() && FDB.isOpen();
}

std::unique_ptr<TQuery> TReportsServer::GetQuery(const QStringList& sql) const {
    return std::make_unique<TQuery>(FDB, sql);
}
