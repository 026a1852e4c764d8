#include "Corvelan.FileLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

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
