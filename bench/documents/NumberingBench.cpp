// The numbering of documents: the first free number when 10,000 consecutive numbers
// are taken (one query, against the step-by-step count of each number), two
// connections saving 1,000 quotes each in one series, and 1 to 8 programs saving at
// once into one series or into eight (throughput, duplicates, failures), each program
// with the embedded engine (engine 0) or through a Firebird server (engine 1).
#include "ControllerSeries.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "FirebirdServer.h"

#include <QDateTime>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int Taken = 10000;

// Series A holds quotes 1 to 10,000.
struct TTakenNumbers {
    TTakenNumbers() {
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

// `programs` numbering helpers save `SavesEach` quotes each at the same time, all
// into series A or each into one of eight series. The rate counts the saving only,
// from the first program's start to the last one's end (without the programs' start-up).
void ProgramsSaving(benchmark::State& state) {
    constexpr int savesEach = 250;
    const int programs = static_cast<int>(state.range(0));
    const bool eightSeries = state.range(1) == 8;
    const bool onServer = state.range(2) == 1;
    if (onServer && !TFirebirdServer::UnavailableReason().isEmpty()) {
        state.SkipWithError(qPrintable(TFirebirdServer::UnavailableReason()));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onServer) {
        environment.insert(QStringLiteral("NUMBERING_SERVER"), TFirebirdServer::Shared().HostName());
        environment.insert(QStringLiteral("NUMBERING_PASSWORD"), TFirebirdServer::Shared().Password());
    }
    double rate = 0;
    qint64 duplicates = 0;
    int failures = 0;
    double transactionsPerSave = 0;
    for (auto _ : state) {
        const auto database = onServer
                                  ? std::make_unique<DocumentsDatabase>(TFirebirdServer::Shared().Access())
                                  : std::make_unique<DocumentsDatabase>();
        DocumentsDatabase& db = *database;
        db.AddNumberKey(DocumentTypes::BdgSls);
        for (int s = 1; s <= 8; ++s)
            db.Exec(QStringLiteral(
                        "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, ACTIVE, IS_MANUAL, "
                        "COUNTER) SELECT 'N%1', DOCUMENT, DS_SERIES, PRIORITY, ACTIVE, IS_MANUAL, COUNTER "
                        "FROM SERIES WHERE CD_SERIES = 'A'")
                        .arg(s));
        const qint64 transactionsBefore = NextTransaction(db);
        std::vector<std::unique_ptr<QProcess>> running;
        for (int p = 0; p < programs; ++p) {
            const QString series = eightSeries ? QStringLiteral("N%1").arg(p % 8 + 1) : QStringLiteral("A");
            running.push_back(std::make_unique<QProcess>());
            running.back()->setProcessEnvironment(environment);
            running.back()->start(QStringLiteral(NUMBERING_HELPER), {db.Path(), QStringLiteral("P%1-").arg(p),
                                                                     QString::number(savesEach), series});
        }
        qint64 first = std::numeric_limits<qint64>::max();
        qint64 last = 0;
        for (const auto& program : running) {
            program->waitForFinished(600000);
            if (program->exitCode() != 0) ++failures;
            const QStringList times = QString::fromLatin1(program->readAllStandardOutput()).split(u' ');
            if (times.size() != 2) continue;
            first = std::min(first, times[0].toLongLong());
            last = std::max(last, times[1].trimmed().toLongLong());
        }
        const qint64 stored = db.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS"));
        duplicates = stored - db.Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT CD_SERIES, "
                                                      "NM_BDG_SLS FROM BUDGETS_SLS)"));
        failures += programs * savesEach - static_cast<int>(stored);
        transactionsPerSave = stored > 0 ? static_cast<double>(NextTransaction(db) - transactionsBefore) /
                                               static_cast<double>(stored)
                                         : 0;
        rate = last > first ? 1000.0 * static_cast<double>(stored) / static_cast<double>(last - first) : 0;
    }
    state.counters["saves_per_s"] = rate;
    state.counters["duplicates"] = static_cast<double>(duplicates);
    state.counters["failures"] = failures;
    // Every transaction takes the database's header page in turn, in every program.
    state.counters["transactions_per_save"] = transactionsPerSave;
}
BENCHMARK(ProgramsSaving)
    ->ArgNames({"programs", "series", "engine"})
    ->ArgsProduct({{1, 2, 4, 8}, {1, 8}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
