#include "TestServers.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int StartTimeoutMs = 10000;

QString ReadPortLine(QProcess& process) {
    QByteArray output;
    static const QRegularExpression portLine(QStringLiteral("^PORT (\\d+)$"),
                                             QRegularExpression::MultilineOption);
    while (process.waitForReadyRead(StartTimeoutMs)) {
        output += process.readAllStandardOutput();
        const QRegularExpressionMatch match = portLine.match(QString::fromUtf8(output));
        if (match.hasMatch()) return match.captured(1);
    }
    return {};
}

} // namespace

TLocalServer::TLocalServer(const QString& script, const QStringList& arguments) {
    FProcess.setProgram(QStringLiteral(TEST_SYSTEM_PYTHON));
    FProcess.setArguments(QStringList{QDir(QStringLiteral(TEST_SERVERS_DIR)).filePath(script)} + arguments);
    FProcess.start();
    if (!FProcess.waitForStarted(StartTimeoutMs))
        throw Exception(QStringLiteral("Cannot start %1: %2").arg(script, FProcess.errorString()));
    FPort = ReadPortLine(FProcess).toInt();
    if (FPort == 0) {
        FProcess.kill();
        FProcess.waitForFinished();
        throw Exception(QStringLiteral("%1 did not start: %2")
                            .arg(script, QString::fromUtf8(FProcess.readAllStandardError())));
    }
}

TLocalServer::~TLocalServer() {
    // The scripts stop when their standard input closes.
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(3000)) {
        FProcess.kill();
        FProcess.waitForFinished();
    }
}

TTestCertificate MakeSelfSignedCertificate(const QString& folder, const QString& subjectAltNames) {
    const QString stem = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::Id128));
    TTestCertificate certificate{stem + QStringLiteral("-cert.pem"), stem + QStringLiteral("-key.pem")};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=Corvelan test"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") + subjectAltNames, QStringLiteral("-keyout"),
                   certificate.KeyFile, QStringLiteral("-out"), certificate.CertFile});
    if (!openssl.waitForFinished(StartTimeoutMs) || openssl.exitCode() != 0)
        throw Exception(QStringLiteral("openssl could not make a certificate: %1")
                            .arg(QString::fromUtf8(openssl.readAllStandardError())));
    return certificate;
}

TScopedSetting::TScopedSetting(const QString& name, const QVariant& value) : FName(name) {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat).setValue(name, value);
}

TScopedSetting::~TScopedSetting() {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat).remove(FName);
}

TSilentServer::TSilentServer() : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(FSocket, 4) != 0 || getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw Exception(QStringLiteral("Cannot listen on 127.0.0.1"));
    FPort = ntohs(address.sin_port);
}

TSilentServer::~TSilentServer() {
    close(FSocket);
}

int ClosedLocalPort() {
    return TSilentServer().Port();
}
