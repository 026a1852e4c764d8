#include "Corvelan.FileLock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool LockWhole(int AHandle) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // Tied to the open file itself, not to the process: closing another handle of the
    // same file elsewhere in the program leaves it held.
    int result;
    do
        result = ::fcntl(AHandle, F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// The name may have been removed (and made anew) by the owner that released it between
// our open and our lock: then the lock taken is on a file nobody else will look at.
bool StillTheNamedFile(int AHandle, const QByteArray& AName) {
    struct stat held {
    }, named{};
    return ::fstat(AHandle, &held) == 0 && ::stat(AName.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void WriteOwner(int AHandle) {
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n' +
                             QFile::encodeName(QCoreApplication::applicationName()) + '\n';
    if (::ftruncate(AHandle, 0) == 0 && ::pwrite(AHandle, owner.constData(), size_t(owner.size()), 0) > 0)
        ::fsync(AHandle);
}

} // namespace

TFileLock::TFileLock(QString AFileName) : FFileName(std::move(AFileName)) {}

TFileLock::~TFileLock() {
    Unlock();
}

bool TFileLock::TryLock() {
    if (IsLocked()) return true;
    const QByteArray name = QFile::encodeName(FFileName);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (handle < 0) return false;
        if (!LockWhole(handle)) {
            ::close(handle);
            return false;
        }
        if (StillTheNamedFile(handle, name)) {
            FHandle = handle;
            WriteOwner(handle);
            return true;
        }
        ::close(handle);
    }
    return false;
}

void TFileLock::Unlock() {
    if (!IsLocked()) return;
    // Removed while still held, so nobody locks the old file after we let it go.
    ::unlink(QFile::encodeName(FFileName).constData());
    ::close(FHandle);
    FHandle = -1;
}
