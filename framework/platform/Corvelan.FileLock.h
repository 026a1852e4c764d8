#pragma once

#include <QString>

#include <memory>

class QLockFile;

// An exclusive lock on a file, held by this process while the object lives. The file
// names its owner (process number, program, host). A lock counts as left behind, and
// is taken over, when its owner no longer runs, when that number now belongs to another
// program, or to a process that started after the lock was written (the number was
// reused); it never counts as left behind by age.
class TFileLock {
public:
    explicit TFileLock(QString AFileName);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // False when another running program holds the lock, or the file cannot be made.
    bool TryLock();
    void Unlock();
    bool IsLocked() const;
    QString FileName() const { return FFileName; }

private:
    bool OwnerStartedAfterTheLock(const QLockFile& ALock) const;

    QString FFileName;
    std::unique_ptr<QLockFile> FLock;
};
