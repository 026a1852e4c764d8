#include "Corvelan.Curl.h"

#include "Corvelan.Exceptions.h"

#include <mutex>

namespace Curl {

namespace {

void GlobalInit() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK)
        throw Exception(QStringLiteral("The network library cannot start: %1")
                            .arg(QString::fromUtf8(curl_easy_strerror(result))));
}

struct TUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

void SetUrlPart(CURLU* url, CURLUPart part, const QByteArray& value, const QString& what) {
    if (curl_url_set(url, part, value.constData(), 0) != CURLUE_OK)
        throw Exception(QStringLiteral("The %1 \"%2\" is not valid.").arg(what, QString::fromUtf8(value)));
}

QByteArray HostPart(const QString& host) {
    const QString trimmed = host.trimmed();
    if (trimmed.contains(QLatin1Char(':')) && !trimmed.startsWith(QLatin1Char('[')))
        return ('[' + trimmed + ']').toUtf8();
    return trimmed.toUtf8();
}

} // namespace

TEasyHandle NewEasyHandle() {
    GlobalInit();
    TEasyHandle handle(curl_easy_init());
    if (!handle) throw Exception(QStringLiteral("The network library cannot open a connection handle."));
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    return handle;
}

QByteArray BuildUrl(const QString& scheme, const QString& host, int port, const QString& path) {
    if (host.trimmed().isEmpty()) throw Exception(QStringLiteral("No server is set."));
    if (port < 1 || port > 65535)
        throw Exception(QStringLiteral("The port %1 is not valid (1 to 65535).").arg(port));
    std::unique_ptr<CURLU, TUrlDeleter> url(curl_url());
    if (!url) throw Exception(QStringLiteral("Out of memory."));
    SetUrlPart(url.get(), CURLUPART_SCHEME, scheme.toUtf8(), QStringLiteral("scheme"));
    SetUrlPart(url.get(), CURLUPART_HOST, HostPart(host), QStringLiteral("server name"));
    SetUrlPart(url.get(), CURLUPART_PORT, QByteArray::number(port), QStringLiteral("port"));
    SetUrlPart(url.get(), CURLUPART_PATH, path.toUtf8(), QStringLiteral("path"));
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        throw Exception(QStringLiteral("The server name \"%1\" is not valid.").arg(host));
    const QByteArray result(text);
    curl_free(text);
    return result;
}

void RequireVerifiedTls(CURL* handle, const QString& caFile) {
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.toLocal8Bit().constData());
}

void SetTimeouts(CURL* handle, long connectMs, long responseSeconds) {
    if (connectMs > 0) curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    if (responseSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, responseSeconds);
        // A transfer that stalls this long counts as a lost connection.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, responseSeconds);
    }
}

QString FailureText(CURLcode code, const char* errorBuffer) {
    const QString detail = QString::fromUtf8(errorBuffer ? errorBuffer : "").trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
}

QString HideSecret(QString text, const QString& secret) {
    if (!secret.isEmpty()) text.replace(secret, QStringLiteral("****"));
    return text;
}

} // namespace Curl
