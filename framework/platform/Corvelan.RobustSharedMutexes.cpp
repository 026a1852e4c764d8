#include "Corvelan.RobustSharedMutexes.h"

#include <QStringList>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

// The embedded engine keeps the lock table of a database in shared memory, guarded by
// process-shared mutexes, one program per process on the same table. Debian's engine
// makes them ordinary mutexes: a program killed while it holds one leaves the mutex
// locked for ever, and every other program attached to that database (and any program
// that attaches later) waits on it without end. The engine is written for a robust
// mutex: the next owner learns that the previous one died, and the lock table keeps
// the dead owner's unfinished work so that it can be completed. So this program's
// process-shared mutexes are made robust here, and the news of a dead owner is taken
// as a normal lock once the mutex is marked consistent again.
//
// These definitions take the place of the C library's for the whole process (the
// engine's library included): the executable comes first in the symbol lookup. Each
// passes the call on to the C library's own function.

namespace {

template <class TFunction>
TFunction Next(std::atomic<void*>& ASlot, const char* AName, const char* AVersion) {
    void* function = ASlot.load(std::memory_order_acquire);
    if (!function) {
        function = AVersion ? dlvsym(RTLD_NEXT, AName, AVersion) : dlsym(RTLD_NEXT, AName);
        ASlot.store(function, std::memory_order_release);
    }
    return reinterpret_cast<TFunction>(function);
}

std::atomic<void*> NextSetPShared;
std::atomic<void*> NextLock;
std::atomic<void*> NextTryLock;
std::atomic<void*> NextTimedLock;
std::atomic<void*> NextCondWait;
std::atomic<void*> NextCondTimedWait;
std::atomic<int> RecoveryCount;

// The lock is held either way; after its owner's death the data it guards is the
// engine's to check, and the mutex must be made consistent before it is released.
int Recovered(pthread_mutex_t* AMutex, int AResult) {
    if (AResult != EOWNERDEAD) return AResult;
    pthread_mutex_consistent(AMutex);
    RecoveryCount.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

} // namespace

extern "C" {

int pthread_mutexattr_setpshared(pthread_mutexattr_t* attr, int pshared) {
    using TSetPShared = int (*)(pthread_mutexattr_t*, int);
    const int result =
        Next<TSetPShared>(NextSetPShared, "pthread_mutexattr_setpshared", nullptr)(attr, pshared);
    if (result == 0 && pshared == PTHREAD_PROCESS_SHARED)
        pthread_mutexattr_setrobust(attr, PTHREAD_MUTEX_ROBUST);
    return result;
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
    using TLock = int (*)(pthread_mutex_t*);
    return Recovered(mutex, Next<TLock>(NextLock, "pthread_mutex_lock", nullptr)(mutex));
}

int pthread_mutex_trylock(pthread_mutex_t* mutex) {
    using TLock = int (*)(pthread_mutex_t*);
    return Recovered(mutex, Next<TLock>(NextTryLock, "pthread_mutex_trylock", nullptr)(mutex));
}

int pthread_mutex_timedlock(pthread_mutex_t* mutex, const struct timespec* abstime) {
    using TTimedLock = int (*)(pthread_mutex_t*, const struct timespec*);
    return Recovered(mutex,
                     Next<TTimedLock>(NextTimedLock, "pthread_mutex_timedlock", nullptr)(mutex, abstime));
}

// A wait takes its mutex again before it returns, and may find its owner dead too.
int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
    using TWait = int (*)(pthread_cond_t*, pthread_mutex_t*);
    return Recovered(mutex, Next<TWait>(NextCondWait, "pthread_cond_wait", "GLIBC_2.3.2")(cond, mutex));
}

int pthread_cond_timedwait(pthread_cond_t* cond, pthread_mutex_t* mutex, const struct timespec* abstime) {
    using TTimedWait = int (*)(pthread_cond_t*, pthread_mutex_t*, const struct timespec*);
    return Recovered(mutex, Next<TTimedWait>(NextCondTimedWait, "pthread_cond_timedwait",
                                             "GLIBC_2.3.2")(cond, mutex, abstime));
}

} // extern "C"

namespace RobustSharedMutexes {

const QStringList& FunctionNames() {
    static const QStringList names{
        "pthread_mutexattr_setpshared", "pthread_mutex_lock", "pthread_mutex_trylock",
        "pthread_mutex_timedlock",      "pthread_cond_wait",  "pthread_cond_timedwait"};
    return names;
}

bool Active() {
    const void* const own[] = {reinterpret_cast<void*>(&pthread_mutexattr_setpshared),
                               reinterpret_cast<void*>(&pthread_mutex_lock),
                               reinterpret_cast<void*>(&pthread_mutex_trylock),
                               reinterpret_cast<void*>(&pthread_mutex_timedlock),
                               reinterpret_cast<void*>(&pthread_cond_wait),
                               reinterpret_cast<void*>(&pthread_cond_timedwait)};
    // What the engine's library finds when it looks the names up.
    for (qsizetype i = 0; i < FunctionNames().size(); ++i)
        if (dlsym(RTLD_DEFAULT, FunctionNames()[i].toLatin1().constData()) != own[i]) return false;
    return true;
}

int Recoveries() {
    return RecoveryCount.load(std::memory_order_relaxed);
}

} // namespace RobustSharedMutexes
