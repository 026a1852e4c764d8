// The whole enterprise build on embedded Firebird: time of each step (mean of a few
// runs, the file written as the build writes it), the keys step with one commit per statement against one per
// group, the general tables' label upserts committed per table against in one transaction, two builds in
// parallel in two processes, and the peak memory of one build.
#include "BenchEnvironment.h"
#include "CreateENTERPRISEMethods.h"
#include "DB_IntlNames.h"
#include "DB_Invoicing_Create.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "ProcessUsage.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

const int Runs = 3;

TEnterprise_Methods Driver(TDBController& db) {
    TEnterprise_Methods driver;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &db;
    return driver;
}

// Milliseconds of each step of one build, in build order, written as the build writes
// the file; then the file made safe again.
QList<double> TimeOneBuild() {
    TestDatabase database;
    TEnterprise_Methods driver = Driver(database.DB());
    QList<double> times;
    QElapsedTimer clock;
    clock.start();
    driver.WithoutWaitingForTheDisk([&] {
        times << clock.nsecsElapsed() / 1e6;
        for (const TEnterprise_Methods::TStep& step : TEnterprise_Methods::BuildOrder()) {
            if (!step.RunsOn(driver.FDBType)) continue;
            clock.start();
            step.Run(driver);
            times << clock.nsecsElapsed() / 1e6;
        }
        clock.start();
    });
    times << clock.nsecsElapsed() / 1e6;
    return times;
}

void PrintStepTimes() {
    QStringList names{QStringLiteral("(write without waiting for the disk)")};
    for (const TEnterprise_Methods::TStep& step : TEnterprise_Methods::BuildOrder())
        if (step.RunsOn(TDBType::dbtFirebird)) names << step.StepClass;
    names << QStringLiteral("(the file on the disk, waiting again)");
    QList<double> total(names.size(), 0.0);
    for (int run = 0; run < Runs; ++run) {
        const QList<double> times = TimeOneBuild();
        for (qsizetype i = 0; i < names.size(); ++i)
            total[i] += times.value(i);
    }
    double sum = 0;
    std::printf("%-44s %9s\n", "step (whole build)", "ms");
    for (qsizetype i = 0; i < names.size(); ++i) {
        sum += total[i] / Runs;
        std::printf("%-44s %9.1f\n", qPrintable(names[i]), total[i] / Runs);
    }
    std::printf("%-44s %9.1f  (mean of %d runs)\n\n", "total", sum, Runs);
}

// Every step before the keys, so the keys can be timed alone.
void BuildUpToTheKeys(TEnterprise_Methods& driver) {
    for (const TEnterprise_Methods::TStep& step : TEnterprise_Methods::BuildOrder()) {
        if (step.StepClass == QLatin1String("TDB_Invoicing_Constraints")) return;
        if (step.RunsOn(driver.FDBType)) step.Run(driver);
    }
}

// Milliseconds of the keys step, written as the build writes the file.
double TimeKeys(bool oneTransactionPerGroup) {
    TestDatabase database;
    TEnterprise_Methods driver = Driver(database.DB());
    double time = 0;
    driver.WithoutWaitingForTheDisk([&] {
        BuildUpToTheKeys(driver);
        QElapsedTimer clock;
        clock.start();
        for (const TPlannedStep& group : TDB_Invoicing_Constraints::Plan(TDBType::dbtFirebird)) {
            if (oneTransactionPerGroup) {
                TTransaction transaction(database.DB());
                for (const QString& statement : group.Statements)
                    database.DB().ExecuteDirect(statement);
                transaction.Commit();
            } else {
                TDBScript script(database.DB());
                for (const QString& statement : group.Statements)
                    script.AddWhole(statement);
                script.Execute();
            }
        }
        time = clock.nsecsElapsed() / 1e6;
    });
    return time;
}

void CreateGeneralTables(TDBController& db) {
    const TCollateClause collate = [&](bool last) { return db.Collate(last); };
    for (const TInvoicingStep& step : TDB_Invoicing_Create::Steps())
        for (const TTableDef* table : step.Tables) {
            TDBScript script(db);
            script.Add(TableScript(*table, TDBType::dbtFirebird, collate));
            script.Execute();
        }
}

int UpsertLabels(TDBController& db, const TTableDef& table) {
    TIntlNamesWriter names(db);
    names.TableName(table.Name, table.En, table.Es);
    const QList<TFieldLabel> fields = table.FieldLabels();
    for (const TFieldLabel& field : fields)
        names.FieldName(table.Name, field.Field, field.En, field.Es);
    return 1 + static_cast<int>(fields.size());
}

// Milliseconds of the general tables' DDL, then of their label upserts, written as the
// build writes the file.
std::pair<double, double> TimeGeneralTables(bool labelsInOneTransaction) {
    TestDatabase database;
    TDBController& db = database.DB();
    TEnterprise_Methods driver = Driver(db);
    double ddl = 0;
    double labels = 0;
    driver.WithoutWaitingForTheDisk([&] {
        QElapsedTimer clock;
        clock.start();
        CreateGeneralTables(db);
        ddl = clock.nsecsElapsed() / 1e6;
        clock.restart();
        std::unique_ptr<TTransaction> whole;
        if (labelsInOneTransaction) whole = std::make_unique<TTransaction>(db);
        int count = 0;
        for (const TInvoicingStep& step : TDB_Invoicing_Create::Steps())
            for (const TTableDef* table : step.Tables) {
                TTransaction perTable(db); // joins the whole one when there is one
                count += UpsertLabels(db, *table);
                perTable.Commit();
            }
        if (whole) whole->Commit();
        labels = clock.nsecsElapsed() / 1e6;
        static bool told = false;
        if (!told) std::printf("(%d labels of the general tables)\n", count);
        told = true;
    });
    return {ddl, labels};
}

void PrintCommitComparisons() {
    double each = 0, grouped = 0;
    for (int run = 0; run < Runs; ++run) {
        each += TimeKeys(false);
        grouped += TimeKeys(true);
    }
    std::printf("keys step, one commit per statement        %9.1f ms\n", each / Runs);
    std::printf("keys step, one commit per group (built)    %9.1f ms\n\n", grouped / Runs);
    double ddl = 0, perTable = 0, batched = 0;
    for (int run = 0; run < Runs; ++run) {
        const auto [d, labels] = TimeGeneralTables(false);
        ddl += d;
        perTable += labels;
        batched += TimeGeneralTables(true).second;
    }
    std::printf("general tables, DDL committed per statement %9.1f ms\n", ddl / Runs);
    std::printf("  label upserts, one commit per table (built) %7.1f ms\n", perTable / Runs);
    std::printf("  label upserts, one commit for all           %7.1f ms\n\n", batched / Runs);
}

const char* const OneBuildTag = "one build:";

// One build in this process; prints its milliseconds and the peak resident memory.
int OneBuild() {
    TestDatabase database;
    TEnterprise_Methods driver = Driver(database.DB());
    QElapsedTimer clock;
    clock.start();
    driver.CreateEmpty_Enterprise();
    std::printf("%s %.1f %ld\n", OneBuildTag, clock.nsecsElapsed() / 1e6, PeakResidentKilobytes());
    return 0;
}

// The words after the tag on the child's result line; the child's environment lines come
// before and after it.
QList<QByteArray> OneBuildResult(const QByteArray& AOutput) {
    for (const QByteArray& line : AOutput.split('\n'))
        if (line.startsWith(OneBuildTag)) return line.mid(qstrlen(OneBuildTag)).trimmed().split(' ');
    return {};
}

void PrintParallelBuilds(const QString& program) {
    QElapsedTimer clock;
    clock.start();
    QList<QProcess*> builds;
    for (int i = 0; i < 2; ++i) {
        auto* process = new QProcess;
        process->start(program, {QStringLiteral("--one-build")});
        builds << process;
    }
    for (QProcess* process : builds) {
        if (!process->waitForFinished(300000) || process->exitCode() != 0)
            std::printf("a parallel build failed: %s\n", process->readAllStandardError().constData());
        const QList<QByteArray> result = OneBuildResult(process->readAllStandardOutput());
        std::printf("parallel build: %9s ms, peak memory %s kB\n", result.value(0).constData(),
                    result.value(1).constData());
        delete process;
    }
    std::printf("two builds in parallel, wall time          %9.1f ms\n", clock.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    if (app.arguments().contains(QStringLiteral("--one-build"))) return OneBuild();
    PrintStepTimes();
    PrintCommitComparisons();
    PrintParallelBuilds(app.applicationFilePath());
    return 0;
}
