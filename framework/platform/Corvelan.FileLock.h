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

// An exclusive lock on a file itself, its device and inode, whichever name leads to it (a
// symbolic or a hard link, another mount): a lock on the open file, held while the object
// lives and released by the system however the process ends. It leaves the file's contents
// and the locks other programs take on it alone.
class TFileIdentityLock {
public:
    enum class TResult {
        Taken,
        Held,       // another process holds it
        Unavailable // the file cannot be opened for writing or locked here: no sign of anyone
    };

    explicit TFileIdentityLock(QString AFileName);
    ~TFileIdentityLock();
    TFileIdentityLock(const TFileIdentityLock&) = delete;
    TFileIdentityLock& operator=(const TFileIdentityLock&) = delete;

    TResult TryLock();
    bool IsLocked() const { return FDescriptor >= 0; }
    QString FileName() const { return FFileName; }

private:
    QString FFileName;
    int FDescriptor = -1;
};
