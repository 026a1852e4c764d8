// Eight programs saving quotes into one series, one of them killed at random every six
// seconds for a minute, three times over (30 kills): the time from each kill to the
// survivors' next committed save (the first survivor's and the last one's), median and
// worst, and what the database holds after each round. Prints its figures.
//   bench_survivors [programs] [kills per round] [rounds] [milliseconds between kills]
#include "BenchEnvironment.h"
#include "SurvivorsSupport.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <limits>
#include <vector>

namespace {

int Argument(int argc, char** argv, int AIndex, int ADefault) {
    return argc > AIndex ? QString::fromLatin1(argv[AIndex]).toInt() : ADefault;
}

QString Figure(qint64 AMs) {
    return AMs < 0 ? QStringLiteral("stalled") : QStringLiteral("%1 ms").arg(AMs);
}

volatile std::sig_atomic_t StopSignal = 0;

void RequestStop(int ASignal) {
    StopSignal = ASignal;
}

// Installed before the first attachment: the engine then keeps this handler behind its own
// (alone, its handler leaves the program running).
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // The engine's shared memory of these programs lies in a folder of their own: a
    // program killed inside the engine must never reach another program of the machine.
    QTemporaryDir locks;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    StopOnSignals();
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    QTextStream out(stdout);
    const int rounds = Argument(argc, argv, 3, 3);
    std::vector<qint64> all;
    std::vector<qint64> first;
    bool whole = true;
    for (int round = 1; round <= rounds; ++round) {
        const TSurvivorsDatabase db;
        TSurvivorsPlan plan = db.Plan(QStringLiteral(QUOTE_SAVER), Argument(argc, argv, 1, 8),
                                      Argument(argc, argv, 2, 10), Argument(argc, argv, 4, 6000));
        plan.StopRequested = [] { return StopSignal != 0; };
        const TSurvivorsOutcome outcome = RunSurvivors(plan);
        if (outcome.Stopped) {
            out << "stopped by signal " << StopSignal << " in round " << round << ": the savers ended"
                << Qt::endl;
            return 128 + StopSignal;
        }
        std::vector<qint64> roundAll;
        for (const TKillRecovery& kill : outcome.Kills) {
            roundAll.push_back(kill.AllMs < 0 ? std::numeric_limits<qint64>::max() : kill.AllMs);
            first.push_back(kill.FirstMs < 0 ? std::numeric_limits<qint64>::max() : kill.FirstMs);
        }
        all.insert(all.end(), roundAll.begin(), roundAll.end());
        const qint64 worst = roundAll.empty() ? -1 : *std::max_element(roundAll.begin(), roundAll.end());
        out << "round " << round << ": " << outcome.Kills.size() << " kills, all survivors saved again after "
            << Figure(MedianOf(roundAll)) << " (median), "
            << Figure(worst == std::numeric_limits<qint64>::max() ? -1 : worst) << " (worst); "
            << outcome.Quotes << " quotes, " << outcome.DuplicateNumbers << " numbers twice, "
            << outcome.MissingNumbers << " numbers missing, " << outcome.IncompleteQuotes << " incomplete, "
            << outcome.LinesWithoutQuote << " lines without quote; longest time a saver went without saving "
            << Figure(outcome.LongestSilenceMs) << "; a program started afterwards "
            << (outcome.NewProgramSaved ? "saved" : "did NOT save") << Qt::endl;
        if (!outcome.Failures.isEmpty()) out << "  failures: " << outcome.Failures.trimmed() << Qt::endl;
        whole = whole && outcome.NewProgramSaved && outcome.DuplicateNumbers == 0 &&
                outcome.MissingNumbers == 0 && outcome.IncompleteQuotes == 0 &&
                outcome.LinesWithoutQuote == 0;
    }
    const auto worstOf = [](const std::vector<qint64>& AValues) {
        const qint64 worst = AValues.empty() ? -1 : *std::max_element(AValues.begin(), AValues.end());
        return worst == std::numeric_limits<qint64>::max() ? -1 : worst;
    };
    const auto median = [](const std::vector<qint64>& AValues) {
        const qint64 middle = MedianOf(AValues);
        return middle == std::numeric_limits<qint64>::max() ? -1 : middle;
    };
    out << "kill to the next save of every survivor over " << all.size() << " kills: median "
        << Figure(median(all)) << ", worst " << Figure(worstOf(all)) << " (goals: < 5000 ms, < 15000 ms)"
        << Qt::endl;
    out << "kill to the first survivor's next save: median " << Figure(median(first)) << ", worst "
        << Figure(worstOf(first)) << Qt::endl;
    return whole ? 0 : 1;
}
