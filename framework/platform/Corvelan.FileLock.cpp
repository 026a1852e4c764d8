#include "Corvelan.FileLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The moment the system started, from /proc/stat's "btime" line.
std::optional<qint64> BootTime() {
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : stat.readAll().split('\n'))
        if (line.startsWith("btime ")) return line.mid(6).trimmed().toLongLong();
    return std::nullopt;
}

// When the process started, in seconds since the epoch; none when it does not run.
std::optional<qint64> ProcessStart(qint64 APid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(APid));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = stat.readAll();
    // The program's name stands in parentheses and may hold blanks: count after its end.
    const qsizetype end = text.lastIndexOf(')');
    const auto boot = BootTime();
    if (end < 0 || !boot) return std::nullopt;
    const QList<QByteArray> fields = text.mid(end + 2).split(' ');
    // Field 22 of the line, the 20th after the name: clock ticks since the system started.
    constexpr qsizetype StartField = 19;
    if (fields.size() <= StartField) return std::nullopt;
    return *boot + fields[StartField].toLongLong() / ::sysconf(_SC_CLK_TCK);
}

} // namespace

TFileLock::TFileLock(QString AFileName) : FFileName(std::move(AFileName)) {}

TFileLock::~TFileLock() = default;

bool TFileLock::IsLocked() const {
    return FLock && FLock->isLocked();
}

bool TFileLock::OwnerStartedAfterTheLock(const QLockFile& ALock) const {
    qint64 pid = 0;
    QString host;
    QString program;
    if (!ALock.getLockInfo(&pid, &host, &program)) return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
    const auto started = ProcessStart(pid);
    const QDateTime written = QFileInfo(FFileName).lastModified();
    // A second of slack: the owner writes its lock after it has started.
    return started && written.isValid() && *started > written.toSecsSinceEpoch() + 1;
}

bool TFileLock::TryLock() {
    if (IsLocked()) return true;
    auto lock = std::make_unique<QLockFile>(FFileName);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // The owner's own lock on the open file keeps a running owner's lock from removal.
        if (lock->error() != QLockFile::LockFailedError || !OwnerStartedAfterTheLock(*lock) ||
            !lock->removeStaleLockFile() || !lock->tryLock(0))
            return false;
    }
    FLock = std::move(lock);
    return true;
}

void TFileLock::Unlock() {
    FLock.reset();
}

// TFileIdentityLock

namespace {

// One byte far past any database's end: the lock guards nothing of the contents.
constexpr off_t IdentityLockOffset = off_t(1) << 62;

struct flock IdentityRange() {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = IdentityLockOffset;
    range.l_len = 1;
    return range;
}

} // namespace

TFileIdentityLock::TFileIdentityLock(QString AFileName) : FFileName(std::move(AFileName)) {}

TFileIdentityLock::~TFileIdentityLock() {
    if (FDescriptor >= 0) ::close(FDescriptor);
}

TFileIdentityLock::TResult TFileIdentityLock::TryLock() {
    if (FDescriptor >= 0) return TResult::Taken;
    const int descriptor = ::open(QFile::encodeName(FFileName).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return TResult::Unavailable;
    // A lock of the open file, not of the process: no other descriptor of the file in this
    // process (the engine's) releases it, and a child never inherits it.
    struct flock range = IdentityRange();
    if (::fcntl(descriptor, F_OFD_SETLK, &range) == 0) {
        FDescriptor = descriptor;
        return TResult::Taken;
    }
    const int error = errno;
    ::close(descriptor);
    return error == EAGAIN || error == EACCES ? TResult::Held : TResult::Unavailable;
}
