#pragma once

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <memory>

// What every libcurl client of the program shares: one global set-up, an
// owned easy handle, safe URLs, the TLS policy and readable failure texts.
namespace Curl {

struct TEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using TEasyHandle = std::unique_ptr<CURL, TEasyDeleter>;

// A new easy handle; throws when libcurl cannot be set up.
TEasyHandle NewEasyHandle();

// "scheme://host:port/path" built through libcurl's URL parser, so a host text can
// only ever be a host. An IPv6 literal may be given with or without brackets.
QByteArray BuildUrl(const QString& scheme, const QString& host, int port, const QString& path);

// Certificate chain and name checks on, TLS 1.2 at least; an empty CA file keeps the
// system's trusted roots.
void RequireVerifiedTls(CURL* handle, const QString& caFile);

// Connect time-out in milliseconds, server response time-out in seconds (0 leaves
// libcurl's default).
void SetTimeouts(CURL* handle, long connectMs, long responseSeconds);

// libcurl's own description of a failure, preferring the detailed error buffer.
QString FailureText(CURLcode code, const char* errorBuffer);

// The text with every occurrence of the secret masked.
QString HideSecret(QString text, const QString& secret);

} // namespace Curl
