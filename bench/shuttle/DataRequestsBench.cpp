// Time of the optional catalogues (all fourteen) and of the sample master data with the
// quantities of the two data wizards, on copies of a whole enterprise database on
// embedded Firebird: the whole step, and the rows per second of each table.
#include "Corvelan.ProgressMonitor.h"
#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnTables.h"
#include "TestTemplates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

namespace {

// The milliseconds and progress lines under each "Inserting Data Sample into" label.
class TTableClock : public TProgressMonitor {
public:
    TTableClock() { FClock.start(); }
    void SetMax(int) override {}
    void StepUp(const QString& text) override {
        Account();
        if (text.startsWith(QLatin1String("Inserting Data Sample into "))) {
            FCurrent = text.mid(27).trimmed();
            Order << FCurrent;
        } else if (!text.endsWith(QLatin1String(" skipped"))) {
            ++Rows[FCurrent];
        }
    }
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

void Hand(TDB_CreationStep& step, TDBController& db, TProgressMonitor* progress) {
    step.FLanguage = QStringLiteral("es_ES");
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.FDBController = &db;
    step.FProgress = progress;
}

double Catalogues(TDBController& db, TTableClock& clock) {
    TDB_Invoicing_AuxiliaryData step;
    Hand(step, db, &clock);
    std::array<bool, 14> flags{};
    flags.fill(true);
    step.SetSwitches(flags);
    QElapsedTimer whole;
    whole.start();
    step.Execute();
    clock.Close();
    return whole.nsecsElapsed() / 1e6;
}

double SampleData(TDBController& db, const std::array<int, 6>& counts, TTableClock& clock) {
    TDB_Invoicing_DataOnTables step;
    Hand(step, db, &clock);
    std::array<bool, 6> switches{};
    switches.fill(true);
    step.SetChoices(switches, counts);
    QElapsedTimer whole;
    whole.start();
    step.Execute();
    clock.Close();
    return whole.nsecsElapsed() / 1e6;
}

void Print(const char* title, double ms, const TTableClock& clock) {
    std::printf("%s: %.0f ms\n", title, ms);
    for (const QString& table : clock.Order) {
        const double tableMs = clock.Milliseconds.value(table);
        const int rows = clock.Rows.value(table);
        std::printf("  %-18s %6d lines %9.1f ms %9.0f rows/s\n", qPrintable(table), rows, tableMs,
                    tableMs > 0 ? rows * 1000.0 / tableMs : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    struct TCase {
        const char* Title;
        std::array<int, 6> Counts;
    };
    // The first-data wizard's quantities, then the sample-data wizard's defaults.
    const TCase cases[] = {
        {"INSERT_SHEET_DATA, first-data wizard (1000/500/100/100/25/3)", {1000, 500, 100, 100, 25, 3}},
        {"INSERT_SHEET_DATA, sample-data wizard (500/500/200/50/100/10)", {500, 500, 200, 50, 100, 10}}};
    bool first = true;
    for (const TCase& c : cases) {
        EnterpriseCopy database;
        TTableClock catalogues;
        const double auxMs = Catalogues(database.DB(), catalogues);
        if (first) Print("INSERT_AUX_DATA, all fourteen catalogues", auxMs, catalogues);
        first = false;
        TTableClock tables;
        Print(c.Title, SampleData(database.DB(), c.Counts, tables), tables);
    }
    return 0;
}
