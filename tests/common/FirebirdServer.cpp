#include "FirebirdServer.h"

#include "Corvelan.FirebirdEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Attempts = 5;
constexpr int StartTimeoutMs = 20000;
constexpr int StopTimeoutMs = 10000;

[[noreturn]] void Fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

QString RootTemplate() {
    const QString base = QStringLiteral(TEST_FIREBIRD_SERVERS_DIR);
    QDir().mkpath(base);
    return QDir(base).filePath(QStringLiteral("server-XXXXXX"));
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port of 127.0.0.1 that nothing listens on just now.
int FreeLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) Fail(QStringLiteral("no socket for a free port"));
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    if (port == 0) Fail(QStringLiteral("no free port on 127.0.0.1"));
    return port;
}

bool Accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return false;
    const sockaddr_in address = Loopback(port);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

QString Literal(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// The engine's variables for a process working in `root` (the server, or isql on its
// security database).
QStringList EngineEnvironment(const QString& root) {
    QStringList environment;
    for (const QString& variable : QProcessEnvironment::systemEnvironment().toStringList())
        if (!variable.startsWith(QLatin1String("FIREBIRD")) && !variable.startsWith(QLatin1String("ISC_")))
            environment << variable;
    environment << QStringLiteral("FIREBIRD=") + root
                << QStringLiteral("FIREBIRD_LOCK=") + QDir(root).filePath(QStringLiteral("lock"));
    return environment;
}

QString LinkTarget(const QString& link) {
    return QFileInfo(link).symLinkTarget();
}

} // namespace

TFirebirdServer::TFirebirdServer()
    : FRoot(RootTemplate()), FPassword(QUuid::createUuid().toString(QUuid::Id128)) {
    const QString reason = UnavailableReason();
    if (!reason.isEmpty()) Fail(reason);
    if (!FRoot.isValid()) Fail(QStringLiteral("no folder for the Firebird server: ") + FRoot.errorString());
    QDir root(FRoot.path());
    root.mkpath(QStringLiteral("lock"));
    root.mkpath(QStringLiteral("data"));
    // The links to the engine first; building a root writes the program's own settings,
    // which the server's configuration then replaces.
    FirebirdEnvironment::BuildRoot(FRoot.path());
    FPort = FreeLoopbackPort();
    WriteConfiguration();
    CreateSecurityDatabase();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (attempt > 0) {
            FPort = FreeLoopbackPort();
            WriteConfiguration();
        }
        if (Start()) return;
    }
    Fail(QStringLiteral("the Firebird server did not start:\n") + Log());
}

TFirebirdServer::~TFirebirdServer() {
    Stop();
}

QString TFirebirdServer::UnavailableReason() {
    static const QString reason = [] {
        const QString program = QStringLiteral(TEST_FIREBIRD_SERVER_PROGRAM);
        if (!QFileInfo(program).isExecutable())
            return QStringLiteral("the Firebird server program %1 is not installed (Debian package "
                                  "firebird3.0-server, see scripts/packages.txt)")
                .arg(program);
        if (!QFileInfo(QStringLiteral(TEST_FIREBIRD_ISQL)).isExecutable())
            return QStringLiteral("%1 is not installed (Debian package firebird3.0-utils)")
                .arg(QStringLiteral(TEST_FIREBIRD_ISQL));
        QProcess version;
        version.start(program, {QStringLiteral("-z")});
        if (!version.waitForStarted(StartTimeoutMs))
            return QStringLiteral("the Firebird server program %1 cannot run: %2")
                .arg(program, version.errorString());
        if (!version.waitForFinished(StartTimeoutMs) || version.exitCode() != 0) {
            version.kill();
            version.waitForFinished();
            return QStringLiteral("the Firebird server program %1 cannot run: %2")
                .arg(program, QString::fromLocal8Bit(version.readAllStandardError() +
                                                     version.readAllStandardOutput()));
        }
        return QString();
    }();
    return reason;
}

TFirebirdServer& TFirebirdServer::Shared() {
    static const std::unique_ptr<TFirebirdServer> server = std::make_unique<TFirebirdServer>();
    return *server;
}

QString TFirebirdServer::HostName() const {
    return QStringLiteral("127.0.0.1/%1").arg(FPort);
}

QString TFirebirdServer::DataFolder() const {
    return QDir(FRoot.path()).filePath(QStringLiteral("data"));
}

QString TFirebirdServer::RemotePath(const QString& file) const {
    return HostName() + QLatin1Char(':') + file;
}

QString TFirebirdServer::Log() const {
    QFile log(QDir(FRoot.path()).filePath(QStringLiteral("server.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

void TFirebirdServer::WriteConfiguration() const {
    const QString text = QStringLiteral("# A test server: this machine only, its own users.\n"
                                        "ServerMode = Super\n"
                                        "RemoteServicePort = %1\n"
                                        "RemoteBindAddress = 127.0.0.1\n"
                                        "SecurityDatabase = %2\n"
                                        "AuthServer = Srp\n"
                                        "UserManager = Srp\n"
                                        "UdfAccess = None\n")
                             .arg(FPort)
                             .arg(QDir(FRoot.path()).filePath(QStringLiteral("security3.fdb")));
    QFile conf(QDir(FRoot.path()).filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(text.toUtf8()) < 0)
        Fail(QStringLiteral("cannot write the server's firebird.conf: ") + conf.errorString());
}

// Through the engine itself, embedded in isql: a new database becomes the security
// database of the root, and SYSDBA gets the test password there.
void TFirebirdServer::CreateSecurityDatabase() const {
    const QString database = QDir(FRoot.path()).filePath(QStringLiteral("security3.fdb"));
    QProcess isql;
    isql.setEnvironment(EngineEnvironment(FRoot.path()));
    isql.setWorkingDirectory(FRoot.path());
    isql.start(QStringLiteral(TEST_FIREBIRD_ISQL),
               {QStringLiteral("-q"), QStringLiteral("-user"), UserName()});
    isql.write(QStringLiteral("CREATE DATABASE %1;\nCREATE USER %2 PASSWORD %3 USING PLUGIN Srp;\nCOMMIT;\n")
                   .arg(Literal(database), UserName(), Literal(FPassword))
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(StartTimeoutMs) || isql.exitCode() != 0 || !QFile::exists(database))
        Fail(QStringLiteral("the server's security database could not be made: ") +
             QString::fromLocal8Bit(isql.readAllStandardError()));
}

bool TFirebirdServer::Start() {
    const QByteArray program = QByteArrayLiteral(TEST_FIREBIRD_SERVER_PROGRAM);
    const QByteArray root = QFile::encodeName(FRoot.path());
    const QByteArray log = QFile::encodeName(QDir(FRoot.path()).filePath(QStringLiteral("server.log")));
    // Everything the child needs is ready before the fork: after it, only system calls.
    std::vector<QByteArray> environment;
    for (const QString& variable : EngineEnvironment(FRoot.path()))
        environment.push_back(variable.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
    const int output = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The server goes with the test program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        if (::chdir(root.constData()) != 0) ::_exit(127);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execve(program.constData(), argv, envp.data());
        ::_exit(127);
    }
    ::close(output);
    ::close(input);
    if (pid < 0) Fail(QStringLiteral("cannot start the Firebird server: fork failed"));
    FPid = pid;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired()) {
        int status = 0;
        if (::waitpid(FPid, &status, WNOHANG) == FPid) {
            FPid = 0;
            return false;
        }
        if (Accepts(FPort)) return true;
        QThread::msleep(20);
    }
    Stop();
    return false;
}

bool TFirebirdServer::Stop() {
    if (FPid == 0) return true;
    ::kill(FPid, SIGTERM);
    const QDeadlineTimer deadline(StopTimeoutMs);
    int status = 0;
    while (!deadline.hasExpired()) {
        if (::waitpid(FPid, &status, WNOHANG) == FPid) {
            FPid = 0;
            return true;
        }
        QThread::msleep(20);
    }
    ::kill(FPid, SIGKILL);
    const bool ended = ::waitpid(FPid, &status, 0) == FPid;
    FPid = 0;
    return ended;
}

bool TFirebirdServer::Kill() {
    if (FPid == 0) return true;
    ::kill(FPid, SIGKILL);
    int status = 0;
    const bool ended = ::waitpid(FPid, &status, 0) == FPid;
    FPid = 0;
    return ended;
}

bool TFirebirdServer::Restart() {
    Stop();
    return Start();
}

QList<pid_t> LeftFirebirdServers() {
    const QString program = QStringLiteral(TEST_FIREBIRD_SERVER_PROGRAM);
    const QString servers = QDir(QStringLiteral(TEST_FIREBIRD_SERVERS_DIR)).absolutePath() + QLatin1Char('/');
    QList<pid_t> left;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        bool number = false;
        const pid_t pid = QFileInfo(folder).fileName().toInt(&number);
        if (!number) continue;
        // A process that has ended (a zombie) has no program and no folder any more.
        if (LinkTarget(folder + QStringLiteral("/exe")) != program) continue;
        if (!LinkTarget(folder + QStringLiteral("/cwd")).startsWith(servers)) continue;
        left << pid;
    }
    return left;
}
