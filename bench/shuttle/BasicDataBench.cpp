// Time of the basic rows of a new enterprise on embedded Firebird, each run on a copy
// of an enterprise database with its tables, generators and keys but no rows:
// the whole step (each announced step one transaction) and the time and rows of each
// announced step. Several runs; the mean.
#include "BasicDataDatabase.h"
#include "Corvelan.ProgressMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

namespace {

const int Runs = 3;

// Milliseconds spent under each announced step, and the statements it ran.
class TStepClock : public TProgressMonitor {
public:
    TStepClock() { FClock.start(); }
    void SetMax(int) override {}
    void StepUp(const QString& text) override {
        Account();
        if (text.startsWith(QLatin1String("Inserting")) || text.startsWith(QLatin1String("Altering"))) {
            FCurrent = text;
            Order << text;
        } else {
            ++Rows[FCurrent];
        }
    }
    // The end of a run: the last step's time, and no step open until the next run.
    void Close() {
        Account();
        FCurrent.clear();
    }

    QStringList Order;
    QMap<QString, double> Milliseconds;
    QMap<QString, int> Rows;

private:
    void Account() {
        const double now = FClock.nsecsElapsed() / 1e6;
        if (!FCurrent.isEmpty()) Milliseconds[FCurrent] += now - FSince;
        FSince = now;
    }

    QElapsedTimer FClock;
    QString FCurrent;
    double FSince = 0;
};

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    double whole = 0;
    TStepClock steps;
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
