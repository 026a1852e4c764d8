#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <optional>

// A statement the engine has prepared, with what TQuery learnt about it.
struct TPreparedStatement {
    QSqlQuery Query;
    QString Text; // as prepared, with positional placeholders
    // The explicit transaction it was prepared in (0: none). The driver runs a statement
    // in the transaction it was prepared in, so it is usable only while that one runs.
    qint64 Transaction = 0;
    // The result's columns, described once per prepared statement.
    bool Described = false;
    QSqlRecord Record;
    QList<int> Scales; // decimal places of each column
};

// The statements kept prepared on one connection, by their text, for the explicit
// transaction running on it: a text opened again within the transaction takes the
// statement already prepared. They are dropped when the transaction ends and with the
// connection, so outside a transaction nothing stays prepared in the engine.
namespace StatementCache {

// An idle statement of that text prepared in the transaction; none otherwise.
std::optional<TPreparedStatement> Take(const QSqlDatabase& ADB, const QString& AText, qint64 ATransaction);
// Keeps a statement its user is done with while its transaction runs; otherwise it is freed.
void Give(const QSqlDatabase& ADB, TPreparedStatement&& AStatement);
// Frees every kept statement (at the end of a transaction, before a connection closes).
void Drop(const QSqlDatabase& ADB);
// Counts a statement prepared on the connection.
void CountPrepare(const QSqlDatabase& ADB);
// How many statements TQuery has prepared on the connection.
int PrepareCount(const QSqlDatabase& ADB);
// The most statements kept idle on one connection.
constexpr int Capacity = 64;

} // namespace StatementCache
