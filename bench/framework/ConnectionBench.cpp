// Open/close cycles of an embedded connection: time per cycle, and whether memory
// or file handles grow across 1,000 cycles.
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

long OpenHandles() { return static_cast<long>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size()); }

void OpenCloseCycles(benchmark::State& state) {
    TestDatabase database;
    auto controller = database.NewController();
    controller->OpenConnection();
    controller->Disconnect();
    const long memoryBefore = ResidentKilobytes();
    const long handlesBefore = OpenHandles();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            controller->OpenConnection();
            controller->Disconnect();
        }
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - memoryBefore);
    state.counters["handle_growth"] = static_cast<double>(OpenHandles() - handlesBefore);
}
BENCHMARK(OpenCloseCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
