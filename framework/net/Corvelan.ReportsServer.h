#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.Query.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

// The remote reports database: a Firebird server holding the reference catalogue of report
// templates (REPORT_GROUPS and REPORTS), one database per language. It is only read.
//
// Installation settings: "ReportsServer/Host" (none: the catalogue on this machine),
// "ReportsServer/Port" (3050), "ReportsServer/User" ("SYSDBA"), "ReportsServer/Password",
// "ReportsServer/DatabaseES" and "ReportsServer/DatabaseEN" ("REPORTS_ES" and "REPORTS_EN" on
// a server; without a host, the files reports/REPORTS_ES.FDB and reports/REPORTS_EN.FDB beside
// the programs, which the build makes from the shipped templates) and
// "ReportsServer/ConnectTimeoutSeconds" (3). Without a host, a database setting that names an
// existing file opens that file on this machine; one the user may not write (an installation
// of the administrator's) is read from a private copy.
class TReportsServer {
public:
    TReportsServer();
    ~TReportsServer();
    TReportsServer(const TReportsServer&) = delete;
    TReportsServer& operator=(const TReportsServer&) = delete;

    // Closes any open connection and opens the database of the language. False, with the
    // reason in LastError(), when no server is configured, the language is not set, the host
    // does not answer in time or the login fails; nothing is raised.
    bool Connect(TLanguageLocation language);
    void Disconnect();
    bool IsConnected() const;
    const QString& LastError() const { return FLastError; }

    // A query on the open connection; queries go before the server object.
    std::unique_ptr<TQuery> GetQuery(const QStringList& sql) const;

    // The database name (or file) of a language: the Spanish one for every Spanish code.
    static QString DatabaseFor(TLanguageLocation language);
    // The reports database file of a language installed beside the programs.
    static QString InstalledCatalogue(TLanguageLocation language);
    // Whether a host, or a local catalogue file, is set.
    static bool IsConfigured();

private:
    bool Fail(const QString& reason);

    QString FConnectionName;
    QSqlDatabase FDB;
    QString FLastError;
};

// Whether a TCP connection to host:port opens within the time; for a quick answer before a
// database client that would wait much longer.
bool HostAnswers(const QString& host, int port, int timeoutMs);
