#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.StoredRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// A write of many rows a list read (a bulk tool's save): each an UPDATE of the row its key
// names that applies only while the row still holds what the list read of the compared
// columns, so it is correct in a transaction of any isolation and a row another user
// changed is left as he left it. Names are upper-case.
struct TCheckedWrite {
    QString Table;
    QStringList Key;
    QStringList Compared; // the key aside
    QStringList Written;
    bool NullKeepsStored = false; // a null value leaves the stored one
};
struct TCheckedRow {
    QHash<QString, QVariant> Read;   // the version the list read, the key among it
    QHash<QString, QVariant> Values; // of the written columns
};
struct TCheckedRowResult {
    // Unchanged when written; Changed or Missing when another user's change or delete came
    // first (or his change is pending); NotRead for a version without its key.
    TStoredRowState State = TStoredRowState::NotRead;
    QHash<QString, QVariant> Version; // what the written row holds now over Read's columns
};

// Writes ARows in the caller's transaction, each result at its row's place. On Firebird one
// EXECUTE BLOCK of up to RowsPerCheckedWrite rows per group, one round trip each; only the
// columns some row changes are sent and set. AWritten is told after each group how many of
// ARows are done and stops the write when it answers false (the rows not reached stay NotRead).
// Other failures throw.
QList<TCheckedRowResult> WriteCheckedRows(const TDBController& ADB, const TCheckedWrite& AWrite,
                                          const QList<TCheckedRow>& ARows,
                                          const std::function<bool(qsizetype)>& AWritten = {});
constexpr int RowsPerCheckedWrite = 32;
