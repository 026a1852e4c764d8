// The database program as the desktop program uses it: a whole system-database
// creation from a request file, and the version check's round trip (write the
// request, start the program, wait for it, read and delete the answer).
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString Program = QStringLiteral(SHUTTLE_PROGRAM);

void CreateCorvelanRequest(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        const QString request = QDir(database->Folder()).filePath(QStringLiteral("Shuttle.INI"));
        CreateShuttleFile(request, EmbeddedRequestKeys(QStringLiteral("CREATE_CORVELAN"), database->Name(),
                                                       database->Folder(), QStringLiteral("es_ES")));
        state.ResumeTiming();
        const TShuttleRunResult result = RunDBShuttle(Program, request, {50, 600000});
        if (!result.Ok) state.SkipWithError(result.Error.toStdString().c_str());
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateCorvelanRequest)->Unit(benchmark::kMillisecond)->Iterations(3);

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
