#pragma once

// Reads of a test database's catalogue and rows.

#include "Corvelan.DBController.h"

#include <QStringList>
#include <QVariantMap>

// The first column of every row, trimmed; :prmP is bound when param is given.
QStringList Column(TDBController& db, const QString& sql, const QString& param = {});
qint64 Scalar(TDBController& db, const QString& sql, const QString& param = {});

// Number of user tables, and of the columns of one table.
int UserTableCount(TDBController& db);
int ColumnCountOf(TDBController& db, const QString& table);

// The columns of a table in their position order, and those declared NOT NULL.
QStringList ColumnNames(TDBController& db, const QString& table);
QStringList NotNullColumns(TDBController& db, const QString& table);

// Inserts one row giving a made-up value to every NOT NULL column ("Y" in text,
// 1 in numbers, the current time in dates), then the given values; a column
// mapped to a null QVariant is left out. Runs inside the caller's transaction.
void InsertRow(TDBController& db, const QString& table, const QVariantMap& values = {});
