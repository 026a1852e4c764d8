#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// A test server script from tests/common/servers, run by the system's Python on
// 127.0.0.1 with a free port of its choosing; stopped with the object.
class TLocalServer {
public:
    TLocalServer(const QString& script, const QStringList& arguments);
    ~TLocalServer();
    TLocalServer(const TLocalServer&) = delete;
    TLocalServer& operator=(const TLocalServer&) = delete;

    int Port() const { return FPort; }

private:
    QProcess FProcess;
    int FPort = 0;
};

// A self-signed certificate and its key, written into `folder` by the openssl
// program, valid for the given names (e.g. "DNS:localhost,IP:127.0.0.1").
struct TTestCertificate {
    QString CertFile;
    QString KeyFile;
};
TTestCertificate MakeSelfSignedCertificate(const QString& folder, const QString& subjectAltNames);

// Sets an installation setting for the life of the object, then removes it.
class TScopedSetting {
public:
    TScopedSetting(const QString& name, const QVariant& value);
    ~TScopedSetting();
    TScopedSetting(const TScopedSetting&) = delete;
    TScopedSetting& operator=(const TScopedSetting&) = delete;

private:
    QString FName;
};

// A port on 127.0.0.1 that takes connections and never answers.
class TSilentServer {
public:
    TSilentServer();
    ~TSilentServer();
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;

    int Port() const { return FPort; }

private:
    int FSocket = -1;
    int FPort = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedLocalPort();
