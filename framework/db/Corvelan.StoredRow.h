#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.ORMClasses.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a save finds of the row a record was read from.
enum class TStoredRowState {
    Unchanged, // every column the record read holds what it read
    Changed,   // another user changed it (or holds it in a change of his own)
    Missing,   // another user deleted it
    NotRead,   // the record was not read from the table: nothing to compare
};

// The stored columns (computed ones left out) and the primary key of a table, as the
// database describes them; asked once per database and table. On Firebird also the width
// in characters of each CHAR and VARCHAR column and the bytes a value of any other takes.
struct TTableShape {
    QStringList Columns;
    QStringList Key;
    QHash<QString, int> TextWidth;
    QHash<QString, int> Bytes;
};
const TTableShape& TableShape(const TDBController& ADB, const QString& ATable);

// Reads, and locks for the transaction the caller holds, the row of ATable that ARead
// was read from (its key as ARead read it), and compares it with ARead's stored version,
// column by column over the columns both know (of them only AOnly, when given: the
// columns a save writes). AKey names the key when the table's own primary key is not the
// one (empty: the primary key).
TStoredRowState StoredRowState(const TDBController& ADB, const QString& ATable, const TCustomOrm& ARead,
                               const QStringList& AKey = {}, const QStringList& AOnly = {});
// A row a list read without a record: AVersion holds, by upper-case column name, each value
// as the query gave it, the AKey columns among them. Locks and compares as above, over AOnly
// (empty: every column of AVersion the table stores); NotRead for a version that lacks a key
// column. A list's save writes its rows through WriteCheckedRows instead, which needs no lock.
TStoredRowState StoredRowState(const TDBController& ADB, const QString& ATable,
                               const QHash<QString, QVariant>& AVersion, const QStringList& AKey,
                               const QStringList& AOnly = {});
// What the rows of ATable whose keys the AKeys hold hold now over AColumns (the key among
// them), read as CurrentVersion reads one, each at its key's place (empty when gone).
QList<QHash<QString, QVariant>> CurrentVersions(const TDBController& ADB, const QString& ATable,
                                                const QList<QHash<QString, QVariant>>& AKeys,
                                                const QStringList& AColumns);
// Up to ListRowsPerRead keys by one statement.
constexpr int ListRowsPerRead = 64;
// The version of the query's current row over AColumns (upper-case names), as
// StoredRowState of a list row compares it.
QHash<QString, QVariant> ReadVersion(const TQuery& AQuery, const QStringList& AColumns);
// The version the row of ATable whose key columns hold AKey's values has now, over
// AColumns (the key among them): what a list row holds after the program wrote it.
// Empty when there is no such row.
QHash<QString, QVariant> CurrentVersion(const TDBController& ADB, const QString& ATable,
                                        const QHash<QString, QVariant>& AKey, const QStringList& AColumns);

// The same over the rows of ATable whose AParentKey column holds AParent (a
// document's lines): unchanged only when the rows stored are exactly the rows read,
// each row identified by its AKey columns.
TStoredRowState StoredRowsState(const TDBController& ADB, const QString& ATable, const QString& AParentKey,
                                const QVariant& AParent, const QStringList& AKey,
                                const QList<const TCustomOrm*>& ARead);
