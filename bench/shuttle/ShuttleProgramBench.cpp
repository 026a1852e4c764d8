// The database program as the desktop program uses it: a whole system-database
// creation and a whole enterprise build from a request file, and the version check's
// round trip (write the request, start the program, wait for it, read and delete the
// answer). BENCH_SHUTTLE_PROGRAM names another build of the program to time.
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString Program = qEnvironmentVariable("BENCH_SHUTTLE_PROGRAM", QStringLiteral(SHUTTLE_PROGRAM));

// The operation on a fresh empty database named ADatabase, the program started on its request.
void RunRequest(benchmark::State& state, const QString& AOperation, const QString& ADatabase) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<TestDatabase>(ADatabase);
        const QString request = QDir(database->Folder()).filePath(QStringLiteral("Shuttle.INI"));
        CreateShuttleFile(request, EmbeddedRequestKeys(AOperation, database->Name(), database->Folder(),
                                                       QStringLiteral("es_ES")));
        database->DB().Disconnect(); // as the desktop program, which holds no connection meanwhile
        state.ResumeTiming();
        const TShuttleRunResult result = RunDBShuttle(Program, request, {50, 600000});
        if (!result.Ok) state.SkipWithError(result.Error.toStdString().c_str());
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}

void CreateCorvelanRequest(benchmark::State& state) {
    RunRequest(state, QStringLiteral("CREATE_CORVELAN"), QStringLiteral("CORVELAN"));
}
BENCHMARK(CreateCorvelanRequest)->Unit(benchmark::kMillisecond)->Iterations(3);

void CreateEnterpriseRequest(benchmark::State& state) {
    RunRequest(state, QStringLiteral("CREATE_ENTERPRISE"), QStringLiteral("ENT_01"));
    state.SetLabel("goal < 3 s");
}
BENCHMARK(CreateEnterpriseRequest)->Unit(benchmark::kMillisecond)->Iterations(3);

void CheckVersionRoundTrip(benchmark::State& state) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    for (auto _ : state) {
        const TShuttleVersionCheck check = CheckCorrectShuttleVersion(Program, request);
        if (!check.Matches()) state.SkipWithError(check.Run.Error.toStdString().c_str());
    }
}
BENCHMARK(CheckVersionRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
