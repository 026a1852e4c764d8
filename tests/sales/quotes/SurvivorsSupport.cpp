#include "SurvivorsSupport.h"

#include "Corvelan.DBController.h"
#include "DocumentTypes.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

qint64 Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// One saver at work: its program and the saves it logged.
struct TSaver {
    std::unique_ptr<QProcess> Process;
    QString Log;
    qint64 Started = 0;
    qint64 Ended = 0; // killed or stopped; 0 while it runs

    // The times of its committed saves.
    std::vector<qint64> Saves() const {
        QFile file(Log);
        std::vector<qint64> times;
        if (!file.open(QIODevice::ReadOnly)) return times;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (const qint64 time = line.split(' ').value(0).toLongLong(); time > 0) times.push_back(time);
        return times;
    }
    // The longest time between two of its saves, or from its last save to its end.
    qint64 LongestSilence() const {
        const std::vector<qint64> times = Saves();
        if (times.empty()) return 0;
        qint64 longest = std::max<qint64>(Ended - times.back(), 0);
        for (size_t i = 1; i < times.size(); ++i)
            longest = std::max(longest, times[i] - times[i - 1]);
        return longest;
    }
    qint64 FirstSaveAfter(qint64 ATime) const {
        for (const qint64 time : Saves())
            if (time > ATime) return time;
        return -1;
    }
};

// The engine's shared memory of the savers lies in a folder of their own unless the
// caller chose one: a saver killed inside the engine must never reach other programs.
QProcessEnvironment SaverEnvironment(const QString& AFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(QStringLiteral("FIREBIRD_LOCK"))) return environment;
    const QString locks = QDir(AFolder).filePath(QStringLiteral("locks"));
    QDir().mkpath(locks);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    return environment;
}

class TSavers {
public:
    TSavers(const TSurvivorsPlan& APlan, const QString& AFolder) : FPlan(APlan), FFolder(AFolder) {}
    ~TSavers() {
        for (TSaver& saver : FAll)
            Stop(saver);
    }

    TSaver& Start() {
        const int number = static_cast<int>(FAll.size()) + 1;
        TSaver& saver = FAll.emplace_back();
        saver.Log = QDir(FFolder).filePath(QStringLiteral("saver%1.log").arg(number));
        saver.Process = std::make_unique<QProcess>();
        saver.Process->setStandardOutputFile(QProcess::nullDevice());
        saver.Process->setStandardErrorFile(saver.Log + QStringLiteral(".err"));
        saver.Process->setProcessEnvironment(SaverEnvironment(FFolder));
        saver.Started = Now();
        saver.Process->start(FPlan.Saver, {FPlan.Database, saver.Log, QStringLiteral("P%1-").arg(number)});
        saver.Process->waitForStarted();
        return saver;
    }
    static void Stop(TSaver& ASaver) {
        if (ASaver.Process->state() == QProcess::NotRunning) return;
        if (!ASaver.Ended) ASaver.Ended = Now();
        ASaver.Process->kill();
        ASaver.Process->waitForFinished();
    }
    // The savers running now (one that failed has ended by itself).
    std::vector<TSaver*> Running() {
        std::vector<TSaver*> running;
        for (TSaver& saver : FAll)
            if (!saver.Ended && saver.Process->state() != QProcess::NotRunning) running.push_back(&saver);
        return running;
    }
    std::vector<TSaver>& All() { return FAll; }

private:
    const TSurvivorsPlan& FPlan;
    QString FFolder;
    std::vector<TSaver> FAll; // reserved for every saver of the run: the pointers handed out stay valid
};

// Sleeps for that long, or less when the run is asked to stop; false then.
bool Wait(const TSurvivorsPlan& APlan, int AMs) {
    const QDeadlineTimer limit(AMs);
    while (!APlan.StopRequested()) {
        if (limit.hasExpired()) return true;
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(limit.remainingTime(), 0, 20)));
    }
    return false;
}

// Every saver has saved once: the programs are at work.
bool AllAtWork(TSavers& ASavers, const TSurvivorsPlan& APlan) {
    const QDeadlineTimer limit(APlan.GiveUpMs);
    for (TSaver* saver : ASavers.Running())
        while (saver->Saves().empty()) {
            if (limit.hasExpired() || saver->Process->state() == QProcess::NotRunning) return false;
            if (!Wait(APlan, 20)) return false;
        }
    return true;
}

TKillRecovery Recovery(const std::vector<TSaver*>& ASurvivors, qint64 AKilledAt) {
    TKillRecovery recovery;
    for (const TSaver* saver : ASurvivors) {
        const qint64 next = saver->FirstSaveAfter(AKilledAt);
        // A survivor killed itself before it saved again says nothing about this kill.
        if (next < 0 && saver->Ended) continue;
        if (next < 0) return {recovery.FirstMs, -1};
        const qint64 took = next - AKilledAt;
        recovery.FirstMs = recovery.FirstMs < 0 ? took : std::min(recovery.FirstMs, took);
        recovery.AllMs = std::max(recovery.AllMs, took);
    }
    return recovery;
}

// Waits until every survivor saved after the kill, or gives up.
void AwaitRecovery(const std::vector<TSaver*>& ASurvivors, qint64 AKilledAt, const TSurvivorsPlan& APlan) {
    const QDeadlineTimer limit(APlan.GiveUpMs);
    while (!limit.hasExpired() && Recovery(ASurvivors, AKilledAt).AllMs < 0 && Wait(APlan, 20)) {
    }
}

qint64 Count(TDBController& ADB, const QString& ASQL) {
    auto query = ADB.GetQuery({ASQL});
    query->Open();
    return query->Value(0).toLongLong();
}

void CheckDatabase(const TSurvivorsPlan& APlan, TSurvivorsOutcome& AOutcome) {
    const QFileInfo file(APlan.Database);
    TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    db.SetDataFolder(file.absolutePath());
    db.SetDatabase(file.completeBaseName());
    db.SetUserName(QStringLiteral("SYSDBA"));
    db.OpenConnection();
    AOutcome.Quotes = Count(db, QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS"));
    AOutcome.DuplicateNumbers =
        AOutcome.Quotes -
        Count(db, QStringLiteral(
                      "SELECT COUNT(*) FROM (SELECT DISTINCT CD_SERIES, NM_BDG_SLS FROM BUDGETS_SLS)"));
    AOutcome.MissingNumbers = Count(
        db, QStringLiteral("SELECT COALESCE(SUM(MAX_NM - MIN_NM + 1 - TAKEN), 0) FROM (SELECT CD_SERIES, "
                           "MIN(NM_BDG_SLS) AS MIN_NM, MAX(NM_BDG_SLS) AS MAX_NM, COUNT(DISTINCT NM_BDG_SLS) "
                           "AS TAKEN FROM BUDGETS_SLS GROUP BY CD_SERIES)"));
    // Headers and lines grouped by quote in one sorted pass (no index on the lines'
    // quote here: a subquery per quote grows with the square of a long run).
    const QString byQuote = QStringLiteral("SELECT ID, SUM(1 - Q) AS HEADERS, SUM(Q) AS LINES FROM ("
                                           "SELECT ID_BDG_SLS AS ID, 0 AS Q FROM BUDGETS_SLS UNION ALL "
                                           "SELECT ID_BDG_SLS, 1 FROM LIN_BDG_SLS) GROUP BY ID");
    AOutcome.IncompleteQuotes =
        Count(db, QStringLiteral("SELECT COUNT(*) FROM (%1) WHERE HEADERS > 0 AND LINES <> 2").arg(byQuote));
    AOutcome.LinesWithoutQuote =
        Count(db, QStringLiteral("SELECT COALESCE(SUM(LINES), 0) FROM (%1) WHERE HEADERS = 0").arg(byQuote));
}

} // namespace

TSurvivorsOutcome RunSurvivors(const TSurvivorsPlan& APlan) {
    TSurvivorsOutcome outcome;
    QTemporaryDir folder;
    {
        TSavers savers(APlan, folder.path());
        savers.All().reserve(static_cast<size_t>(APlan.Programs + APlan.Kills + 1));
        for (int i = 0; i < APlan.Programs; ++i)
            savers.Start();
        if (!AllAtWork(savers, APlan)) {
            outcome.Stopped = APlan.StopRequested();
            if (!outcome.Stopped) outcome.Failures = QStringLiteral("The savers did not start saving.");
            return outcome;
        }
        QRandomGenerator random(130);
        for (int kill = 0; kill < APlan.Kills; ++kill) {
            if (!Wait(APlan, APlan.KillEveryMs)) break;
            std::vector<TSaver*> running = savers.Running();
            TSaver* victim = running[random.bounded(static_cast<quint32>(running.size()))];
            const qint64 killedAt = Now();
            TSavers::Stop(*victim);
            running.erase(std::find(running.begin(), running.end(), victim));
            savers.Start();
            AwaitRecovery(running, killedAt, APlan);
            if (APlan.StopRequested()) break;
            outcome.Kills.push_back(Recovery(running, killedAt));
        }
        for (TSaver& saver : savers.All()) {
            TSavers::Stop(saver);
            outcome.LongestSilenceMs = std::max(outcome.LongestSilenceMs, saver.LongestSilence());
            QFile errors(saver.Log + QStringLiteral(".err"));
            if (errors.open(QIODevice::ReadOnly)) outcome.Failures += QString::fromUtf8(errors.readAll());
        }
    }
    outcome.Stopped = APlan.StopRequested();
    if (outcome.Stopped) return outcome;
    // A program that starts afterwards attaches and saves.
    QProcess last;
    last.setProcessEnvironment(SaverEnvironment(folder.path()));
    last.start(APlan.Saver, {APlan.Database, QDir(folder.path()).filePath(QStringLiteral("last.log")),
                             QStringLiteral("LAST-"), QStringLiteral("1")});
    outcome.NewProgramSaved = last.waitForFinished(APlan.GiveUpMs) && last.exitCode() == 0;
    if (!outcome.NewProgramSaved) {
        last.kill();
        last.waitForFinished();
        outcome.Failures += QString::fromUtf8(last.readAllStandardError());
    }
    CheckDatabase(APlan, outcome);
    return outcome;
}

qint64 MedianOf(std::vector<qint64> AValues) {
    if (AValues.empty()) return -1;
    std::sort(AValues.begin(), AValues.end());
    return AValues[AValues.size() / 2];
}

TSurvivorsDatabase::TSurvivorsDatabase() {
    FDatabase.AddNumberKey(DocumentTypes::BdgSls);
    FDatabase.DB().Disconnect();
}

TSurvivorsPlan TSurvivorsDatabase::Plan(const QString& ASaver, int APrograms, int AKills,
                                        int AKillEveryMs) const {
    TSurvivorsPlan plan;
    plan.Saver = ASaver;
    plan.Database = FDatabase.Path();
    plan.Programs = APrograms;
    plan.Kills = AKills;
    plan.KillEveryMs = AKillEveryMs;
    return plan;
}
