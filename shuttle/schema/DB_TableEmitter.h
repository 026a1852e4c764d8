#pragma once

// Turns a table definition into the DDL text of one dialect. Firebird/InterBase
// scripts hold statements separated by ";" (the script runner splits them); the
// SQL Server script is one batch with the ALTER TABLE / CREATE INDEX statements
// right behind the closing parenthesis and no separator.

#include "DB_TableDef.h"

#include <QHash>
#include <QSet>

#include <functional>

// The collation clause behind a text column; IsTheLast is true for the item that
// closes the column list ("COLLATE UTF8  "), false otherwise ("COLLATE UTF8, ").
using TCollateClause = std::function<QString(bool IsTheLast)>;

// The script of the database type's dialect; empty for a type with no dialect.
QString TableScript(const TTableDef& table, TDBType type, const TCollateClause& collate);

QString FirebirdTableScript(const TTableDef& table, TSqlDialect dialect, const TCollateClause& collate);
QString MSSQLTableScript(const TTableDef& table);

// One statement that adds a key (ALTER TABLE … ADD CONSTRAINT) or an index to an
// existing table; no trailing separator.
QString AddKeyStatement(const QString& table, const TKeyDef& key, TSqlDialect dialect);

// The statement that widens a text column of an existing table to the width its
// definition gives, keeping its nullability; no trailing separator.
QString WidenColumnStatement(const QString& table, const TColumnDef& column, TSqlDialect dialect);
// The widenings of the text columns that a database holds narrower than their tables'
// definitions: AStoredWidths gives the width of each text column the database holds, by
// "TABLE.COLUMN"; a column the database does not hold is left alone.
QStringList WideningStatements(const QList<const TTableDef*>& ATables,
                               const QHash<QString, int>& AStoredWidths, TSqlDialect dialect);

// The statement that adds a column of its table's definition to an existing table, a text
// column with the collation clause (ACollate(true)) behind it; no trailing separator.
QString AddColumnStatement(const QString& table, const TColumnDef& column, TSqlDialect dialect,
                           const TCollateClause& collate);
// The additions of the columns that a database's tables lack: AStoredColumns holds the
// "TABLE.COLUMN" of every column the database holds. A table the database holds no column
// of is not there and is left alone; a NOT NULL column is not added (its rows would have no
// value for it).
QStringList MissingColumnStatements(const QList<const TTableDef*>& ATables,
                                    const QSet<QString>& AStoredColumns, TSqlDialect dialect,
                                    const TCollateClause& collate);
