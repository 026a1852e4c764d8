#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Statements written from column lists the program itself declares (never from
// stored data): the settings tables with a history carry up to two hundred columns.
namespace SQLText {

// "SELECT A, B, ..." over several lines, then "FROM <table>".
QStringList Select(const QStringList& Columns, const QString& Table);
// "INSERT INTO <table> (A, B, ...)" and "VALUES (:prmA, :prmB, ...)", each over several lines.
QStringList Insert(const QString& Table, const QStringList& Columns);
// "UPDATE <table> SET" and one "A = :prmA" line per column, then the condition lines.
QStringList Update(const QString& Table, const QStringList& Columns, const QStringList& Where);

// The statement on one line with each ":name" replaced by its value as a literal (texts
// quoted, NULL for null), for a person reading a message; never executed.
QString WithValues(const QStringList& SQL, const QVariantMap& Values);
// A text in single quotes, each quote inside it doubled: 'it''s'.
QString Quoted(const QString& AText);

} // namespace SQLText
