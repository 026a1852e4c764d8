// Time of each step of the enterprise general tables on a fresh embedded Firebird
// database, with the statements the step issues: DDL statements and label upserts
// (each upsert is one lookup and one write). Several runs; the mean per step.
#include "BenchEnvironment.h"
#include "Corvelan.ProgressMonitor.h"
#include "DB_Invoicing_Create.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const int Runs = 3;

// Milliseconds from the start of the run at each step's advance.
class TTimingProgress : public TProgressMonitor {
public:
    TTimingProgress() { FClock.start(); }
    void SetMax(int) override {}
    void StepUp(const QString&) override { Marks << FClock.nsecsElapsed() / 1e6; }
    double Now() const { return FClock.nsecsElapsed() / 1e6; }

    QList<double> Marks;

private:
    QElapsedTimer FClock;
};

// Per step, milliseconds from its advance to the next one (or the end).
QList<double> TimeOneRun() {
    TestDatabase database;
    TTimingProgress progress;
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &database.DB();
    builder.FProgress = &progress;
    builder.Execute();
    const QList<double> marks = progress.Marks + QList<double>{progress.Now()};
    QList<double> durations;
    for (qsizetype i = 0; i + 1 < marks.size(); ++i)
        durations << marks[i + 1] - marks[i];
    return durations;
}

int DDLStatements(const TInvoicingStep& step) {
    const TCollateClause collate = [](bool last) {
        return last ? QStringLiteral("COLLATE UTF8  ") : QStringLiteral("COLLATE UTF8, ");
    };
    int count = 0;
    for (const TTableDef* table : step.Tables)
        count += static_cast<int>(SplitStatements(TableScript(*table, TDBType::dbtFirebird, collate)).size());
    return count;
}

int LabelUpserts(const TInvoicingStep& step) {
    int count = 0;
    for (const TTableDef* table : step.Tables)
        count += (table->En.isEmpty() && table->Es.isEmpty() ? 0 : 1) +
                 static_cast<int>(table->FieldLabels().size());
    return count;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    const QList<TInvoicingStep>& steps = TDB_Invoicing_Create::Steps();
    QList<double> total(steps.size(), 0.0);
    for (int run = 0; run < Runs; ++run) {
        const QList<double> durations = TimeOneRun();
        for (qsizetype i = 0; i < steps.size(); ++i)
            total[i] += durations.value(i);
    }
    std::printf("%-36s %9s %5s %8s\n", "step", "ms", "ddl", "upserts");
    double sum = 0;
    int ddl = 0, upserts = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const double ms = total[i] / Runs;
        sum += ms;
        ddl += DDLStatements(steps[i]);
        upserts += LabelUpserts(steps[i]);
        std::printf("%-36s %9.1f %5d %8d\n", qPrintable(steps[i].Text), ms, DDLStatements(steps[i]),
                    LabelUpserts(steps[i]));
    }
    std::printf("%-36s %9.1f %5d %8d  (mean of %d runs)\n", "total", sum, ddl, upserts, Runs);
    return 0;
}
