#pragma once

// Several quote savers (quote_saver) at work on one database while one of them is
// killed now and then: how long the others take to save again after each kill, and
// what the database holds afterwards. Shared by the smoke test and the benchmark.

#include "DocumentsDatabase.h"

#include <QString>

#include <functional>
#include <vector>

struct TSurvivorsPlan {
    QString Saver;    // the quote_saver program
    QString Database; // its database file: series A, the quote tables with their number key
    int Programs = 8; // savers at work at once
    int Kills = 10;   // each kills one saver at random and starts another in its place
    int KillEveryMs = 6000;
    int GiveUpMs = 60000; // a survivor that saves nothing for so long counts as stalled
    // Asked while waiting: when it answers yes the savers are stopped and the run ends.
    std::function<bool()> StopRequested = [] { return false; };
};

// One kill: the time from it to the first survivor's next committed save, and to the
// last survivor's (every other program went on); -1 when a survivor never saved again.
struct TKillRecovery {
    qint64 FirstMs = -1;
    qint64 AllMs = -1;
};

struct TSurvivorsOutcome {
    std::vector<TKillRecovery> Kills;
    qint64 Quotes = 0;           // quotes stored
    qint64 DuplicateNumbers = 0; // quotes whose (series, number) another quote holds too
    qint64 MissingNumbers = 0;   // numbers of a series between its first and last that no quote holds
    qint64 IncompleteQuotes = 0; // quotes without exactly their two lines
    qint64 LinesWithoutQuote = 0;
    // The longest time a saver that had saved went on without saving, up to its next save,
    // its kill or the end of the run: whether one of them was kept out of the series.
    qint64 LongestSilenceMs = 0;
    bool NewProgramSaved = false; // a program started afterwards saved a quote
    QString Failures;             // what the savers wrote to their error output
    bool Stopped = false;         // ended on request, the database left unchecked
};

TSurvivorsOutcome RunSurvivors(const TSurvivorsPlan& APlan);

// The savers' database, for as long as it lives: a copy of the documents template with
// the unique key of the quotes' numbers, closed here for the savers to open.
class TSurvivorsDatabase {
public:
    TSurvivorsDatabase();
    TSurvivorsPlan Plan(const QString& ASaver, int APrograms, int AKills, int AKillEveryMs) const;

private:
    DocumentsDatabase FDatabase;
};

// The middle one of the values (the upper of the two middle ones); -1 for none.
qint64 MedianOf(std::vector<qint64> AValues);
