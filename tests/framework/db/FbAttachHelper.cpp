// Attaches to the database named on the command line and inserts one row into T,
// while the test process holds the same file open.
//   fb_attach_helper <database>            inserts the row and ends
//   fb_attach_helper <database> --wait     attaches, then inserts once a line arrives on its input
//   fb_attach_helper <database> --die      attaches, takes the engine's lock-table mutex and is
//                                          killed while it holds it
//   fb_attach_helper <database> --hold     the same, but stops instead: every attachment to the
//                                          database waits until the test kills it
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

// The engine maps the first page of the lock table's file on its own: its mutex lies
// 16 bytes in, behind the header's type, versions and time stamp.
pthread_mutex_t* LockTableMutex() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return nullptr;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 6 || !parts[5].contains("/fb_lock_") || parts[2].toULongLong(nullptr, 16) != 0)
            continue;
        const QList<QByteArray> range = parts[0].split('-');
        const quintptr start = range[0].toULongLong(nullptr, 16);
        if (range[1].toULongLong(nullptr, 16) - start != 4096) continue;
        auto* mutex = reinterpret_cast<pthread_mutex_t*>(start + 16);
        constexpr int ProcessShared = 128; // the C library's mark of a process-shared mutex
        if (mutex->__data.__kind & ProcessShared) return mutex;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 2) return 2;
    const QString mode = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    try {
        TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db.SetDataFolder(file.absolutePath());
        db.SetDatabase(file.completeBaseName());
        db.SetUserName(QStringLiteral("SYSDBA"));
        db.OpenConnection();
        if (mode == QLatin1String("--die") || mode == QLatin1String("--hold")) {
            pthread_mutex_t* mutex = LockTableMutex();
            if (!mutex) return 3;
            pthread_mutex_lock(mutex);
            std::printf("holding\n");
            std::fflush(stdout);
            std::raise(mode == QLatin1String("--die") ? SIGKILL : SIGSTOP);
        }
        if (mode == QLatin1String("--wait")) {
            std::printf("attached\n");
            std::fflush(stdout);
            QTextStream(stdin).readLine();
        }
        db.ExecuteDirect(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
        db.Disconnect();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
