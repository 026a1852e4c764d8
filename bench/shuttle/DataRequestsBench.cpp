// Time of the optional catalogues (all fourteen) and of the sample master data with the
// quantities of the two data wizards, on copies of a whole enterprise database on
// embedded Firebird: the whole step, and the rows per second of each table.
#include "BenchEnvironment.h"
#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnTables.h"
#include "StepClock.h"
#include "TestTemplates.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The tables are the headings; the skipped lines are no rows.
QString TableOf(const QString& text) {
    const QLatin1String label("Inserting Data Sample into ");
    return text.startsWith(label) ? text.mid(label.size()).trimmed() : QString();
}

// The milliseconds and progress lines under each table's label.
class TTableClock : public TStepClock {
public:
    TTableClock() : TStepClock(&TableOf, QStringLiteral(" skipped")) {}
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
    PrepareBenchEnvironment();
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
