#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>

#include <sys/stat.h>

TInstanceLock::TInstanceLock(const QString& AFolder)
    : FFolder(AFolder), FFileName(QDir(AFolder).filePath(QStringLiteral("Corvelan.lock"))) {}

QStringList TInstanceLock::DatabaseFiles() const {
    QStringList files;
    QSet<QPair<quint64, quint64>> seen;
    const QFileInfoList found = QDir(FFolder).entryInfoList(
        {QStringLiteral("*.fdb"), QStringLiteral("*.gdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : found) {
        struct stat identity {};
        if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &identity) != 0) continue;
        if (seen.contains({quint64(identity.st_dev), quint64(identity.st_ino)})) continue;
        seen.insert({quint64(identity.st_dev), quint64(identity.st_ino)});
        // A symbolic link is named by the file it leads to, a hard link by its own name.
        files << file.canonicalFilePath();
    }
    return files;
}

bool TInstanceLock::TakeAll() {
    auto folder = std::make_unique<TFileLock>(FFileName);
    if (!folder->TryLock()) return false;
    std::vector<std::unique_ptr<TFileIdentityLock>> databases;
    for (const QString& database : DatabaseFiles()) {
        auto lock = std::make_unique<TFileIdentityLock>(database);
        switch (lock->TryLock()) {
        case TFileIdentityLock::TResult::Taken:
            databases.push_back(std::move(lock));
            break;
        case TFileIdentityLock::TResult::Held:
            FTakenDatabase = database;
            return false;
        case TFileIdentityLock::TResult::Unavailable:
            // A file this user cannot write is no sign of another program.
            break;
        }
    }
    FFolderLock = std::move(folder);
    FDatabaseLocks = std::move(databases);
    return true;
}

bool TInstanceLock::TryLock() {
    if (FFolderLock) return true;
    QDir().mkpath(FFolder);
    FTakenDatabase.clear();
    return TakeAll();
}

QString TInstanceLock::RefusalMessage(TLanguageLocation ALanguage) const {
    const bool spanish = IsSpanishLanguage(ALanguage);
    if (!FTakenDatabase.isEmpty())
        return (spanish
                    ? QStringLiteral("Corvelan ya está abierto con la base de datos «%1». Use esa ventana, o "
                                     "ciérrela antes de abrir Corvelan de nuevo.")
                    : QStringLiteral("Corvelan is already running with the database \"%1\". Use that window, "
                                     "or close it before starting Corvelan again."))
            .arg(QDir::toNativeSeparators(FTakenDatabase));
    return (spanish
                ? QStringLiteral("Corvelan ya está abierto con los datos de «%1». Use esa ventana, o "
                                 "ciérrela antes de abrir Corvelan de nuevo.")
                : QStringLiteral("Corvelan is already running with the data in \"%1\". Use that window, or "
                                 "close it before starting Corvelan again."))
        .arg(QDir::toNativeSeparators(FFolder));
}
