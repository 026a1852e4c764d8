// The numbering of documents: the first free number when 10,000 consecutive numbers
// are taken (one query, against the step-by-step count of each number), two
// connections saving 1,000 quotes each in one series, and 1 to 8 programs saving at
// once into one series or into eight (throughput, duplicates, failures), each program
// with the embedded engine (engine 0) or through a Firebird server (engine 1); eight
// programs against one in one series, beside the engine alone doing the same. Every
// database has forced writes on.
#include "ControllerSeries.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "FirebirdServer.h"

#include <QDateTime>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int Taken = 10000;

// Series A holds quotes 1 to 10,000.
struct TTakenNumbers {
    TTakenNumbers() {
        Db.DB().SetForcedWrites(true);
        Db.AddNumberKey(DocumentTypes::BdgSls);
        Db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, "
                           "CD_CUSTOMER, ACCOUNT_BLOCKED, "
                           "SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE) VALUES ('Q' "
                           "|| :I, 'A', :I, "
                           "CURRENT_TIMESTAMP, 'C1', 'N', 'N', 'N', 'READY', 'N', 'N'); I = I + 1; END END")
                .arg(Taken));
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
};

void FixNumberOver10000Taken(benchmark::State& state) {
    TTakenNumbers taken;
    int number = 0;
    for (auto _ : state)
        number = taken.Series.FixNumber(QStringLiteral("A"), 1);
    state.counters["number"] = number;
}
BENCHMARK(FixNumberOver10000Taken)->Unit(benchmark::kMillisecond);

// The same search one number at a time, as a counting query per number.
void StepByStepOver10000Taken(benchmark::State& state) {
    TTakenNumbers taken;
    int number = 0;
    for (auto _ : state)
        for (number = 1; taken.Series.Model().ExistsNumber(QStringLiteral("A"), number);)
            ++number;
    state.counters["number"] = number;
    state.counters["queries"] = number;
}
BENCHMARK(StepByStepOver10000Taken)->Unit(benchmark::kMillisecond)->Iterations(1);

void TwoConnectionsSaving1000Each(benchmark::State& state) {
    constexpr int each = 1000;
    qint64 stored = 0;
    qint64 distinct = 0;
    qsizetype failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DocumentsDatabase db;
        db.DB().SetForcedWrites(true);
        db.AddNumberKey(DocumentTypes::BdgSls);
        state.ResumeTiming();
        failures = SaveQuotesFromTwoConnections(db, each).size();
        state.PauseTiming();
        stored = db.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS"));
        distinct = db.Count(QStringLiteral("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS"));
        state.ResumeTiming();
    }
    state.counters["saves_per_s"] =
        benchmark::Counter(2.0 * each, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["stored"] = static_cast<double>(stored);
    state.counters["duplicates"] = static_cast<double>(stored - distinct);
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(TwoConnectionsSaving1000Each)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

qint64 NextTransaction(DocumentsDatabase& ADb) {
    return ADb.Count(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"));
}

QProcessEnvironment HelperEnvironment(bool AOnServer) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (AOnServer) {
        environment.insert(QStringLiteral("NUMBERING_SERVER"), TFirebirdServer::Shared().HostName());
        environment.insert(QStringLiteral("NUMBERING_PASSWORD"), TFirebirdServer::Shared().Password());
    }
    return environment;
}

// A documents database with series A and N1 to N8 (copies of A), forced writes on, as
// a workshop's database has them.
std::unique_ptr<DocumentsDatabase> NumberingDatabase(bool AOnServer) {
    auto db = AOnServer ? std::make_unique<DocumentsDatabase>(TFirebirdServer::Shared().Access())
                        : std::make_unique<DocumentsDatabase>();
    if (AOnServer)
        SetFirebirdForcedWrites(TFirebirdServer::Shared().RemotePath(db->Path()), true,
                                TFirebirdServer::UserName(), TFirebirdServer::Shared().Password());
    else
        db->DB().SetForcedWrites(true);
    db->AddNumberKey(DocumentTypes::BdgSls);
    for (int s = 1; s <= 8; ++s)
        db->Exec(
            QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, ACTIVE, IS_MANUAL, "
                           "COUNTER) SELECT 'N%1', DOCUMENT, DS_SERIES, PRIORITY, ACTIVE, IS_MANUAL, COUNTER "
                           "FROM SERIES WHERE CD_SERIES = 'A'")
                .arg(s));
    return db;
}

bool ForcedWritesOn(DocumentsDatabase& ADb) {
    return ADb.Count(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")) == 1;
}

// Programs run at once; the span from the first one's start to the last one's end as
// each prints them, and the programs that failed.
struct TProgramsRun {
    qint64 First = std::numeric_limits<qint64>::max();
    qint64 Last = 0;
    int Failures = 0;
    qint64 Refusals = 0;

    double Rate(qint64 AWork) const {
        return Last > First ? 1000.0 * static_cast<double>(AWork) / static_cast<double>(Last - First) : 0;
    }
};

TProgramsRun RunPrograms(const QString& AProgram, const std::vector<QStringList>& AArguments,
                         const QProcessEnvironment& AEnvironment) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QStringList& arguments : AArguments) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->setProcessEnvironment(AEnvironment);
        running.back()->start(AProgram, arguments);
    }
    TProgramsRun run;
    for (const auto& program : running) {
        program->waitForFinished(600000);
        if (program->exitCode() != 0) ++run.Failures;
        const QStringList times = QString::fromLatin1(program->readAllStandardOutput()).trimmed().split(u' ');
        if (times.size() < 2) continue;
        run.First = std::min(run.First, times[0].toLongLong());
        run.Last = std::max(run.Last, times[1].toLongLong());
        if (times.size() > 2) run.Refusals += times[2].toLongLong();
    }
    return run;
}

constexpr int SavesEach = 250;

// `programs` numbering helpers saving `SavesEach` quotes each into series A, or each
// into one of eight series.
TProgramsRun SaveFromPrograms(DocumentsDatabase& ADb, int APrograms, bool AEightSeries, bool AOnServer) {
    std::vector<QStringList> arguments;
    for (int p = 0; p < APrograms; ++p)
        arguments.push_back({ADb.Path(), QStringLiteral("P%1-").arg(p), QString::number(SavesEach),
                             AEightSeries ? QStringLiteral("N%1").arg(p % 8 + 1) : QStringLiteral("A")});
    return RunPrograms(QStringLiteral(NUMBERING_HELPER), arguments, HelperEnvironment(AOnServer));
}

// `programs` raw engine programs incrementing series A's counter `SavesEach` times each.
TProgramsRun IncrementFromPrograms(DocumentsDatabase& ADb, int APrograms, bool AOnServer) {
    const std::vector<QStringList> arguments(static_cast<size_t>(APrograms),
                                             {ADb.Path(), QString::number(SavesEach)});
    return RunPrograms(QStringLiteral(RAW_COUNTER_HELPER), arguments, HelperEnvironment(AOnServer));
}

bool SkipWithoutServer(benchmark::State& AState, bool AOnServer) {
    if (!AOnServer || TFirebirdServer::UnavailableReason().isEmpty()) return false;
    AState.SkipWithError(qPrintable(TFirebirdServer::UnavailableReason()));
    return true;
}

// `programs` numbering helpers save `SavesEach` quotes each at the same time, all
// into series A or each into one of eight series. The rate counts the saving only,
// from the first program's start to the last one's end (without the programs' start-up).
void ProgramsSaving(benchmark::State& state) {
    const int programs = static_cast<int>(state.range(0));
    const bool eightSeries = state.range(1) == 8;
    const bool onServer = state.range(2) == 1;
    if (SkipWithoutServer(state, onServer)) return;
    double rate = 0;
    qint64 duplicates = 0;
    int failures = 0;
    double transactionsPerSave = 0;
    bool forcedWrites = false;
    for (auto _ : state) {
        const auto database = NumberingDatabase(onServer);
        DocumentsDatabase& db = *database;
        forcedWrites = ForcedWritesOn(db);
        const qint64 transactionsBefore = NextTransaction(db);
        const TProgramsRun run = SaveFromPrograms(db, programs, eightSeries, onServer);
        failures += run.Failures;
        const qint64 stored = db.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS"));
        duplicates = stored - db.Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT CD_SERIES, "
                                                      "NM_BDG_SLS FROM BUDGETS_SLS)"));
        failures += programs * SavesEach - static_cast<int>(stored);
        transactionsPerSave = stored > 0 ? static_cast<double>(NextTransaction(db) - transactionsBefore) /
                                               static_cast<double>(stored)
                                         : 0;
        rate = run.Rate(stored);
    }
    state.counters["saves_per_s"] = rate;
    state.counters["duplicates"] = static_cast<double>(duplicates);
    state.counters["failures"] = failures;
    // Every transaction takes the database's header page in turn, in every program.
    state.counters["transactions_per_save"] = transactionsPerSave;
    state.SetLabel(forcedWrites ? "forced writes on" : "forced writes OFF");
}
BENCHMARK(ProgramsSaving)
    ->ArgNames({"programs", "series", "engine"})
    ->ArgsProduct({{1, 2, 4, 8}, {1, 8}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// One series numbered by eight programs against one program, by our saving and by the
// engine alone (each program locking and incrementing the series row, no program
// code), in the same run: the engine's ratio is the bound of ours. The two are run
// in turn, `rounds` times, each on a fresh database; the rates are the medians.
void EightProgramsOverOne(benchmark::State& state) {
    const bool onServer = state.range(0) == 1;
    if (SkipWithoutServer(state, onServer)) return;
    constexpr int rounds = 3;
    std::vector<double> ours1, ours8, raw1, raw8;
    int failures = 0;
    qint64 refusals = 0;
    bool forcedWrites = true;
    const auto measure = [&](auto&& AWork, int APrograms, std::vector<double>& ARates) {
        const auto database = NumberingDatabase(onServer);
        forcedWrites = forcedWrites && ForcedWritesOn(*database);
        const TProgramsRun run = AWork(*database, APrograms);
        failures += run.Failures;
        refusals += run.Refusals;
        ARates.push_back(run.Rate(static_cast<qint64>(APrograms) * SavesEach));
    };
    const auto ours = [onServer](DocumentsDatabase& ADb, int APrograms) {
        return SaveFromPrograms(ADb, APrograms, false, onServer);
    };
    const auto raw = [onServer](DocumentsDatabase& ADb, int APrograms) {
        return IncrementFromPrograms(ADb, APrograms, onServer);
    };
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round) {
            measure(raw, 1, raw1);
            measure(ours, 1, ours1);
            measure(raw, 8, raw8);
            measure(ours, 8, ours8);
        }
    const auto median = [](std::vector<double> AValues) {
        std::sort(AValues.begin(), AValues.end());
        return AValues.empty() ? 0.0 : AValues[AValues.size() / 2];
    };
    const auto ratio = [](double AEight, double AOne) { return AOne > 0 ? AEight / AOne : 0.0; };
    state.counters["ours_1_per_s"] = median(ours1);
    state.counters["ours_8_per_s"] = median(ours8);
    state.counters["engine_1_per_s"] = median(raw1);
    state.counters["engine_8_per_s"] = median(raw8);
    state.counters["ours_ratio"] = ratio(median(ours8), median(ours1));
    state.counters["engine_ratio"] = ratio(median(raw8), median(raw1));
    state.counters["engine_refusals"] = static_cast<double>(refusals);
    state.counters["failures"] = failures;
    state.SetLabel(forcedWrites ? "forced writes on" : "forced writes OFF");
}
BENCHMARK(EightProgramsOverOne)
    ->ArgName("engine")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
