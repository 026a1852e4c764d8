#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second copy of the program away from the same data: a lock file in the
// folder, held for the life of the object. A lock left by a program that ended
// abnormally is taken over.
class TInstanceLock {
public:
    explicit TInstanceLock(const QString& AFolder);
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // False when another running program holds the folder.
    bool TryLock();
    QString FileName() const { return FFileName; }
    QString Folder() const { return FFolder; }
    // The text shown when the folder is taken.
    QString RefusalMessage() const;

private:
    QString FFolder;
    QString FFileName;
    std::unique_ptr<QLockFile> FLock;
};
