#pragma once

#include <QSqlDatabase>

// The explicit transaction running on a connection, as a number that changes with each
// one (0: none). TDBController keeps it; TQuery keeps a statement prepared within one.
qint64 ConnectionTransaction(const QSqlDatabase& db);
void SetConnectionTransaction(const QSqlDatabase& db, bool active);
