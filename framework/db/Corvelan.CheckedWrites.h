#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.StoredRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>

// A write of rows a save read (a bulk tool's list, a record): each by one conditional
// statement on the row's key and the values read, which tells whether it applied, so that it
// applies only while the stored row still holds what was read of the compared columns (or is
// still absent, for a row read as absent). It is correct in a transaction of any isolation,
// and a row another user changed is left as he left it. Names are upper-case; the key is the
// table's primary key as the schema defines it (CheckedWriteOf).
struct TCheckedWrite {
    QString Table;
    QStringList Key;
    QStringList Compared; // the key aside
    QStringList Written;
    bool NullKeepsStored = false; // a null value leaves the stored one
};

// What a save does with a row it read.
enum class TCheckedChange : quint8 {
    Update,      // the row read takes the written values
    Delete,      // the row read goes
    Insert,      // a row read as absent comes, with its key and the written values
    StaysAbsent, // a row read as absent is left absent: nothing is written
};

struct TCheckedRow {
    QHash<QString, QVariant> Read;   // the version read, the key among it (of an absent row, its key)
    QHash<QString, QVariant> Values; // of the written columns
    TCheckedChange Change = TCheckedChange::Update;
};

struct TCheckedRowResult {
    // Unchanged when written; Changed or Missing when another user's change or delete came
    // first (or his change is pending), Changed when he stored a row read as absent; NotRead
    // for a version without its key, or a row the write did not reach.
    TStoredRowState State = TStoredRowState::NotRead;
    // What the written row holds now over Read's columns; empty once deleted.
    QHash<QString, QVariant> Version;
};

// The write of the row at ARow failed for a reason of its own (the engine refused its values,
// a trigger refused it): told with the failure, which goes on unless the teller throws another.
using TCheckedRowFailed = std::function<void(qsizetype ARow, const std::exception& AFailure)>;

// Writes ARows in the caller's transaction (refused outside one), each result at its row's place. On Firebird
// one EXECUTE BLOCK of up to RowsPerCheckedWrite rows of one change per group, one round trip each; only the
// columns some row changes are sent and set. Rows whose versions hold RecordPlaceColumn go in the order they
// lie in the table. AWritten is told after each group how many of ARows are done and stops the write when it
// answers false (the rows not reached stay NotRead). A group another user's change or a row's own failure
// refuses goes again row by row, so that only his rows are left out and a failure is the failing row's;
// AFailed is told of it. Failures of the connection throw at once.
QList<TCheckedRowResult> WriteCheckedRows(const TDBController& ADB, const TCheckedWrite& AWrite,
                                          const QList<TCheckedRow>& ARows,
                                          const std::function<bool(qsizetype)>& AWritten = {},
                                          const TCheckedRowFailed& AFailed = {});
constexpr int RowsPerCheckedWrite = 32;

// The item of a list's select that reads where each row lies in the table of AAlias (or of
// the only table read), under RecordPlaceColumn; on Firebird only, empty elsewhere. A checked
// write of rows whose versions hold it changes each page of the table once, where any other
// order has the engine read and write the same pages again once they outgrow its cache.
QString RecordPlaceItem(TDBType AType, const QString& AAlias = QString());
inline constexpr const char* RecordPlaceColumn = "RECORD_PLACE";
