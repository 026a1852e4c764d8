// Time of the basic rows of a new enterprise on embedded Firebird, each run on a copy
// of an enterprise database with its tables, generators and keys but no rows:
// the whole step (each announced step one transaction) and the time and rows of each
// announced step. Several runs; the mean.
#include "BasicDataDatabase.h"
#include "Milliseconds.h"
#include "StepClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

namespace {

const int Runs = 3;

// The announced steps are the headings.
QString Announced(const QString& text) {
    const bool heading =
        text.startsWith(QLatin1String("Inserting")) || text.startsWith(QLatin1String("Altering"));
    return heading ? text : QString();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    double whole = 0;
    TStepClock steps(&Announced);
    for (int run = 0; run < Runs; ++run) {
        const auto database = std::make_unique<EnterpriseWithoutRowsCopy>();
        TDB_Invoicing_InsertBasicData step;
        Prepare(step, database->DB(), QStringLiteral("es_ES"), nullptr, &steps);
        whole += Milliseconds([&] { step.Execute(); });
        steps.Close();
    }
    std::printf("%-42s %9s %6s\n", "basic-data step", "ms", "rows");
    int rows = 0;
    for (qsizetype i = 0; i < steps.Order.size() / Runs; ++i) {
        const QString& text = steps.Order[i];
        rows += steps.Rows[text] / Runs;
        std::printf("%-42s %9.1f %6d\n", qPrintable(text), steps.Milliseconds[text] / Runs,
                    steps.Rows[text] / Runs);
    }
    std::printf("%-42s %9.1f %6d\n", "whole step (one transaction per step)", whole / Runs, rows);
    return 0;
}
