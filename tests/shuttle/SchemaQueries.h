#pragma once

// Reads of a test database's catalogue and rows.

#include "Corvelan.DBController.h"

#include <QStringList>

// The first column of every row, trimmed; :prmP is bound when param is given.
QStringList Column(TDBController& db, const QString& sql, const QString& param = {});
qint64 Scalar(TDBController& db, const QString& sql, const QString& param = {});

// Number of user tables, and of the columns of one table.
int UserTableCount(TDBController& db);
int ColumnCountOf(TDBController& db, const QString& table);
