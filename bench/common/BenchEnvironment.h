#pragma once

// The environment of a benchmark program on embedded databases: the tests' engine root and
// settings, and every database the program makes waiting for the disk on each commit, as a
// workshop's database does. The program says so before its first figure and, with what it
// found in each database, after its last.
#include "Corvelan.FirebirdEnvironment.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <ibase.h>
#include <spawn.h>
#include <unistd.h>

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

// The folder removed by a process of its own once this one has ended (at most five seconds
// later), so that nothing this one still runs meanwhile finds its files gone.
inline void RemoveOnceEnded(const QString& AFolder) {
    const QByteArray process = QByteArray::number(::getpid());
    const QByteArray folder = QFile::encodeName(AFolder);
    const char* const arguments[] = {
        "sh",
        "-c",
        "n=0; while kill -0 \"$1\" 2>/dev/null && [ $n -lt 100 ]; do sleep 0.05; n=$((n + 1)); done; "
        "rm -rf \"$2\"",
        "sh",
        process.constData(),
        folder.constData(),
        nullptr};
    pid_t remover = 0;
    posix_spawn(&remover, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ);
}

// SIGTERM or SIGINT ends the program at once, says so, and the folder that holds its
// databases and files goes after it; a program that stops on them by itself keeps its own
// way. The embedded engine's own answer, shutting its connections down under the benchmark
// that runs (which then fails, or waits for ever for what it measures), is refused.
inline void EndOnTerminationSignals(const QString& AFolder) {
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(
        status, [](const int AReason, const int, void*) { return AReason == fb_shutrsn_signal ? 1 : 0; },
        fb_shut_confirmation, nullptr);
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN) return;
    static int wakeUp[2] = {-1, -1};
    if (::pipe(wakeUp) != 0) return;
    struct sigaction action {};
    action.sa_handler = [](int ASignal) {
        const auto signal = static_cast<unsigned char>(ASignal);
        [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &signal, 1);
    };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
    std::thread([folder = AFolder] {
        unsigned char signal = 0;
        while (::read(wakeUp[0], &signal, 1) < 0 && errno == EINTR) {
        }
        std::printf("ended by signal %d before its end\n", signal);
        std::fflush(stdout);
        RemoveOnceEnded(folder);
        std::_Exit(128 + signal);
    }).detach();
}

inline void PrepareBenchEnvironment() {
    PrepareTestEnvironment();
    EndOnTerminationSignals(TestProgramFolder());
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
