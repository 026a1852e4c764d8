#pragma once

#include <QString>

#include <functional>

// Download of the report files kept on the reports FTP server.
//
// Installation settings: "ReportsFtp/Host", "ReportsFtp/Port" (21), "ReportsFtp/User",
// "ReportsFtp/Password" (encrypted with the installation's key, StoredSecret; an earlier
// encoded form is read and written again encrypted),
// "ReportsFtp/CAFile" (a CA bundle for a server with its own certificate) and
// "ReportsFtp/ActiveMode" (false: passive data connections; active mode works only
// without TLS).
namespace FtpDownload {

using TProgressEvent = std::function<void(const QString&)>;

struct TResult {
    int Downloaded = 0;
    int AlreadyPresent = 0;
};

// Copies every file of the server's folder "/" into the folder `destFilePath`,
// in listing order, over TLS when the server offers it. A file that already exists
// locally is left as it is and counted as done. `progress` (optional) receives
// "<index in the listing> => <file name>" per file. Throws Exception beginning with
// "It was impossible download the reports." and the cause; a file cut short is
// never left behind.
TResult DownloadReports(const QString& destFilePath, const TProgressEvent& progress = {});

} // namespace FtpDownload
