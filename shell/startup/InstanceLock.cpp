#include "InstanceLock.h"

#include <QDir>

TInstanceLock::TInstanceLock(const QString& AFolder)
    : FFolder(AFolder), FFileName(QDir(AFolder).filePath(QStringLiteral("Corvelan.lock"))) {}

bool TInstanceLock::TryLock() {
    if (FLock && FLock->isLocked()) return true;
    QDir().mkpath(FFolder);
    FLock = std::make_unique<QLockFile>(FFileName);
    // A lock is stale only when its owner no longer runs, never by age.
    FLock->setStaleLockTime(0);
    return FLock->tryLock(0);
}

QString TInstanceLock::RefusalMessage() const {
    return QStringLiteral("Corvelan is already running with the data in \"%1\". Use that window, or close it "
                          "before starting Corvelan again.")
        .arg(QDir::toNativeSeparators(FFolder));
}
