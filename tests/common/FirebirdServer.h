#pragma once

#include "TestDatabase.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include <sys/types.h>

// A private Firebird server (Debian's firebird3.0-server) for the tests that connect
// through a server: its own root folder, configuration, lock folder and security
// database with a test SYSDBA password, listening on a free port of 127.0.0.1 only.
// Never the system's service. Stopped with the object, and killed with the test
// program if that dies first. Failures to start throw std::runtime_error.
class TFirebirdServer {
public:
    TFirebirdServer();
    ~TFirebirdServer();
    TFirebirdServer(const TFirebirdServer&) = delete;
    TFirebirdServer& operator=(const TFirebirdServer&) = delete;

    // Empty when the server program can run here; otherwise the reason it cannot, which a
    // server test fails with: the set-up installs the server, so a missing one is no pass.
    static QString UnavailableReason();
    // One server per test program: started at the first call, stopped at the exit.
    static TFirebirdServer& Shared();

    int Port() const { return FPort; }
    // As the programs take it: "127.0.0.1/<port>".
    QString HostName() const;
    static QString UserName() { return QStringLiteral("SYSDBA"); }
    QString Password() const { return FPassword; }
    TServerAccess Access() const { return {HostName(), UserName(), FPassword}; }
    // A folder for the databases the server keeps (the server runs on this machine).
    QString DataFolder() const;
    // The connection string of a database file on this server.
    QString RemotePath(const QString& file) const;
    pid_t Pid() const { return FPid; }
    // The server's own log (startup failures, refused logins).
    QString Log() const;

    // Stops the server and waits for its end; true when it has ended.
    bool Stop();
    // Kills the server at once, as a power loss would; true when it has ended.
    bool Kill();
    // Starts a stopped server again on its port; true when it answers.
    bool Restart();

private:
    void WriteConfiguration() const;
    void CreateSecurityDatabase() const;
    // False when the server ended at once (its port taken meanwhile).
    bool Start();

    QTemporaryDir FRoot;
    QString FPassword;
    int FPort = 0;
    pid_t FPid = 0;
};

// Server processes started by this build's tests that are still running.
QList<pid_t> LeftFirebirdServers();

// A fresh database, every connection through the shared server when AOnServer; null when no
// server can run here, AReason then telling why (the test fails with it).
inline std::unique_ptr<TestDatabase> FreshDatabase(const QString& AName, bool AOnServer, QString& AReason) {
    if (!AOnServer) return std::make_unique<TestDatabase>(AName);
    AReason = TFirebirdServer::UnavailableReason();
    if (!AReason.isEmpty()) return nullptr;
    return std::make_unique<TestDatabase>(AName, QString(), TFirebirdServer::Shared().Access());
}
