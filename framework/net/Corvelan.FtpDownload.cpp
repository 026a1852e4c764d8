#include "Corvelan.FtpDownload.h"

#include "Corvelan.Curl.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace FtpDownload {

namespace {

constexpr long ConnectTimeoutMs = 1000;
constexpr long ResponseTimeoutSeconds = 30;

struct TServer {
    QString Host;
    int Port = 21;
    QString User;
    QString Password;
    QString CAFile;
    bool ActiveMode = false;
};

TServer ServerFromSettings() {
    TServer server;
    server.Host = InstallationSettings::Text(QStringLiteral("ReportsFtp/Host"), QString()).trimmed();
    server.Port = InstallationSettings::Integer(QStringLiteral("ReportsFtp/Port"), 21);
    server.User = InstallationSettings::Text(QStringLiteral("ReportsFtp/User"), QString());
    server.Password = StoredSecret::ReadSetting(StoredSecret::ReportsFtpPasswordSetting);
    server.CAFile = InstallationSettings::Text(QStringLiteral("ReportsFtp/CAFile"), QString());
    server.ActiveMode = InstallationSettings::Value(QStringLiteral("ReportsFtp/ActiveMode"), false).toBool();
    return server;
}

// What the listing callbacks share while one listing is walked through.
struct TWalk {
    QDir Destination;
    const TProgressEvent* Progress = nullptr;
    int Index = -1;
    std::unique_ptr<QSaveFile> File;
    QString Failure;
    TResult Result;
};

// A name from the server becomes a plain file name in the destination folder.
QString LocalName(const char* serverName) {
    const QString name = QFileInfo(QString::fromUtf8(serverName)).fileName();
    return (name == QStringLiteral(".") || name == QStringLiteral("..")) ? QString() : name;
}

// No exception may cross libcurl: a failing callback ends the walk instead.
bool ReportProgress(TWalk& walk, const QString& name) {
    if (!*walk.Progress) return true;
    try {
        (*walk.Progress)(QStringLiteral("%1 => %2").arg(walk.Index).arg(name));
        return true;
    } catch (const Exception& e) {
        walk.Failure = e.Message();
    } catch (const std::exception& e) {
        walk.Failure = QString::fromUtf8(e.what());
    }
    return false;
}

long BeginEntry(const void* transferInfo, void* walkPointer, int) {
    auto& walk = *static_cast<TWalk*>(walkPointer);
    const auto& info = *static_cast<const curl_fileinfo*>(transferInfo);
    ++walk.Index;
    const QString name = LocalName(info.filename);
    if (info.filetype != CURLFILETYPE_FILE || name.isEmpty()) return CURL_CHUNK_BGN_FUNC_SKIP;
    if (!ReportProgress(walk, name)) return CURL_CHUNK_BGN_FUNC_FAIL;
    const QString path = walk.Destination.filePath(name);
    if (QFileInfo::exists(path)) {
        ++walk.Result.AlreadyPresent;
        return CURL_CHUNK_BGN_FUNC_SKIP;
    }
    walk.File = std::make_unique<QSaveFile>(path);
    if (!walk.File->open(QIODevice::WriteOnly)) {
        walk.Failure = QStringLiteral("Cannot write %1: %2").arg(path, walk.File->errorString());
        walk.File.reset();
        return CURL_CHUNK_BGN_FUNC_FAIL;
    }
    return CURL_CHUNK_BGN_FUNC_OK;
}

long EndEntry(void* walkPointer) {
    auto& walk = *static_cast<TWalk*>(walkPointer);
    if (!walk.File) return CURL_CHUNK_END_FUNC_OK;
    const bool saved = walk.File->commit();
    if (!saved)
        walk.Failure =
            QStringLiteral("Cannot write %1: %2").arg(walk.File->fileName(), walk.File->errorString());
    walk.File.reset();
    if (!saved) return CURL_CHUNK_END_FUNC_FAIL;
    ++walk.Result.Downloaded;
    return CURL_CHUNK_END_FUNC_OK;
}

size_t WriteData(char* data, size_t size, size_t count, void* walkPointer) {
    auto& walk = *static_cast<TWalk*>(walkPointer);
    const qint64 length = static_cast<qint64>(size * count);
    if (!walk.File || walk.File->write(data, length) != length) return 0;
    return size * count;
}

void Configure(CURL* handle, const TServer& server, TWalk& walk, char* errorBuffer) {
    // "%2F/*": change to the server's root "/" and take every entry of its listing.
    const QByteArray url =
        Curl::BuildUrl(QStringLiteral("ftp"), server.Host, server.Port, QStringLiteral("/%2F/*"));
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_USERNAME, server.User.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, server.Password.toUtf8().constData());
    // Passive by default: libcurl cannot take a TLS data connection in active mode.
    if (server.ActiveMode) {
        curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, ResponseTimeoutSeconds * 1000);
    }
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    Curl::RequireVerifiedTls(handle, server.CAFile);
    Curl::SetTimeouts(handle, ConnectTimeoutMs, ResponseTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(handle, CURLOPT_CHUNK_BGN_FUNCTION, BeginEntry);
    curl_easy_setopt(handle, CURLOPT_CHUNK_END_FUNCTION, EndEntry);
    curl_easy_setopt(handle, CURLOPT_CHUNK_DATA, &walk);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &walk);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
}

TResult Download(const QString& destFilePath, const TProgressEvent& progress) {
    const TServer server = ServerFromSettings();
    if (server.Host.isEmpty()) throw Exception(QStringLiteral("No reports server is configured."));
    if (destFilePath.trimmed().isEmpty() || !QDir().mkpath(destFilePath))
        throw Exception(QStringLiteral("Cannot create the folder \"%1\".").arg(destFilePath));
    TWalk walk;
    walk.Destination = QDir(destFilePath);
    walk.Progress = &progress;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Curl::TEasyHandle handle = Curl::NewEasyHandle();
    Configure(handle.get(), server, walk, errorBuffer);
    const CURLcode code = curl_easy_perform(handle.get());
    handle.reset();
    if (!walk.Failure.isEmpty()) throw Exception(walk.Failure);
    if (code != CURLE_OK)
        throw Exception(Curl::HideSecret(Curl::FailureText(code, errorBuffer), server.Password));
    return walk.Result;
}

} // namespace

TResult DownloadReports(const QString& destFilePath, const TProgressEvent& progress) {
    try {
        return Download(destFilePath, progress);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("It was impossible download the reports.\n") + e.Message());
    }
}

} // namespace FtpDownload
