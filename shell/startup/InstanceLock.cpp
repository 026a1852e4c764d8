#include "InstanceLock.h"

#include <QDir>
#include <QFileInfo>

TInstanceLock::TInstanceLock(const QString& AFolder)
    : FFolder(AFolder), FFileName(QDir(AFolder).filePath(QStringLiteral("Corvelan.lock"))) {}

QString TInstanceLock::DatabaseLockFile(const QString& ADatabaseFile) {
    const QFileInfo real(QFileInfo(ADatabaseFile).canonicalFilePath());
    return real.dir().filePath(QLatin1Char('.') + real.fileName() + QStringLiteral(".lock"));
}

QStringList TInstanceLock::DatabaseFiles() const {
    QStringList files;
    const QFileInfoList found = QDir(FFolder).entryInfoList(
        {QStringLiteral("*.fdb"), QStringLiteral("*.gdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : found) {
        const QString real = file.canonicalFilePath();
        if (!real.isEmpty() && !files.contains(real)) files << real;
    }
    return files;
}

bool TInstanceLock::TakeAll() {
    auto folder = std::make_unique<TFileLock>(FFileName);
    if (!folder->TryLock()) return false;
    FLocks.push_back(std::move(folder));
    for (const QString& database : DatabaseFiles()) {
        auto lock = std::make_unique<TFileLock>(DatabaseLockFile(database));
        if (lock->TryLock()) {
            FLocks.push_back(std::move(lock));
            continue;
        }
        // A folder where no lock file can be made is no sign of another program.
        if (QFileInfo::exists(lock->FileName())) {
            FTakenDatabase = database;
            return false;
        }
    }
    return true;
}

bool TInstanceLock::TryLock() {
    if (!FLocks.empty()) return true;
    QDir().mkpath(FFolder);
    FTakenDatabase.clear();
    if (TakeAll()) return true;
    FLocks.clear();
    return false;
}

QString TInstanceLock::RefusalMessage() const {
    if (!FTakenDatabase.isEmpty())
        return QStringLiteral(
                   "Corvelan is already running with the database \"%1\". Use that window, or close "
                   "it before starting Corvelan again.")
            .arg(QDir::toNativeSeparators(FTakenDatabase));
    return QStringLiteral("Corvelan is already running with the data in \"%1\". Use that window, or close it "
                          "before starting Corvelan again.")
        .arg(QDir::toNativeSeparators(FFolder));
}
