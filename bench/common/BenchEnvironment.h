#pragma once

// The environment of a benchmark program on embedded databases: the tests' engine root and
// settings, and every database the program makes waiting for the disk on each commit, as a
// workshop's database does. The program says so before its first figure and, with what it
// found in each database, after its last.
#include "Corvelan.FirebirdEnvironment.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

// With CORVELAN_BENCH_SERVER=1 every database of the run lives on a private Firebird server
// of this machine (started as the server tests start theirs), reached through 127.0.0.1.
inline void PlaceBenchDatabases() {
    if (qEnvironmentVariable("CORVELAN_BENCH_SERVER") != QLatin1String("1")) {
        std::printf("databases: embedded\n");
        return;
    }
    const QString unavailable = TFirebirdServer::UnavailableReason();
    if (!unavailable.isEmpty()) {
        std::printf("databases: no server can run here (%s)\n", qPrintable(unavailable));
        std::exit(2);
    }
    MakeDatabasesOnServer(TFirebirdServer::Shared().Access());
    std::printf("databases: on a private Firebird server at %s\n",
                qPrintable(TFirebirdServer::Shared().HostName()));
}

inline void PrepareBenchEnvironment() {
    PrepareTestEnvironment();
    KeepForcedWritesOn();
    PlaceBenchDatabases();
    std::printf("forced writes: on in every database of this run\n");
    std::fflush(stdout);
    // Registered before any database of the program exists: it runs after the last is gone.
    std::atexit([] {
        const TForcedWritesTally tally = ForcedWritesTally();
        if (tally.Off == 0 && tally.Unread == 0)
            std::printf("forced writes: on in all %d databases of this run\n", tally.Databases);
        else if (tally.Off == 0)
            std::printf("forced writes: on in all %d databases of this run when made; %d of them could "
                        "not be read again when removed\n",
                        tally.Databases, tally.Unread);
        else
            std::printf("forced writes: OFF in %d of the %d databases of this run\n", tally.Off,
                        tally.Databases);
        std::fflush(stdout);
    });
}

// For a database the program's own creation road made: whether it waits for the disk.
inline void PrintForcedWritesOf(const QString& APath) {
    const bool on = FirebirdForcedWrites(APath, QStringLiteral("SYSDBA"));
    std::printf("forced writes: %s in %s\n", on ? "on" : "OFF", qPrintable(QFileInfo(APath).fileName()));
    std::fflush(stdout);
}

// The fixtures a program keeps for all its benchmarks, freed by FreeBenchFixtures before its
// main ends: freed after it, when the application and the database driver are gone, they
// crash the program on its way out and leave their databases behind.
inline std::vector<std::function<void()>>& BenchFixtureFrees() {
    static std::vector<std::function<void()>> frees;
    return frees;
}

inline void FreeAtBenchEnd(std::function<void()> AFree) {
    BenchFixtureFrees().push_back(std::move(AFree));
}

// The last kept, the first freed.
inline void FreeBenchFixtures() {
    std::vector<std::function<void()>> frees = std::exchange(BenchFixtureFrees(), {});
    for (auto free = frees.rbegin(); free != frees.rend(); ++free)
        (*free)();
}
