#pragma once

#include "Corvelan.FileLock.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

#include <memory>
#include <vector>

// Keeps a second copy of the program away from the same data: a lock on the folder and
// one on each database file in it, taken on the file itself (its device and inode), so
// that a folder of symbolic or hard links to the same files meets the same locks. The
// locks are held for the life of the object and end with the program, however it ends.
class TInstanceLock {
public:
    explicit TInstanceLock(const QString& AFolder);
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // False when another running program holds the folder or one of its databases.
    bool TryLock();
    QString FileName() const { return FFileName; }
    QString Folder() const { return FFolder; }
    // The text shown when the folder or a database is taken, in the language given.
    QString RefusalMessage(TLanguageLocation ALanguage = TLanguageLocation::en_GB) const;

private:
    // The folder's databases, each once whatever names lead to it.
    QStringList DatabaseFiles() const;
    bool TakeAll();

    QString FFolder;
    QString FFileName;
    QString FTakenDatabase;
    std::unique_ptr<TFileLock> FFolderLock;
    std::vector<std::unique_ptr<TFileIdentityLock>> FDatabaseLocks;
};
