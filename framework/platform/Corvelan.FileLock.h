#pragma once

#include <QString>

// An exclusive lock on a file, held by this process while the object lives. The system
// keeps it with the open file and drops it when the process ends in any way, so a lock
// can never outlive its owner, whatever process later takes the owner's number. The
// file names the owner (its process number, then the program) for the people who look
// at it, and is removed when the lock is released.
class TFileLock {
public:
    explicit TFileLock(QString AFileName);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // False when another process holds the lock, or the file cannot be made.
    bool TryLock();
    void Unlock();
    bool IsLocked() const { return FHandle >= 0; }
    QString FileName() const { return FFileName; }

private:
    QString FFileName;
    int FHandle = -1;
};
