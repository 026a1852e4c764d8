#pragma once

#include <QString>
#include <QStringList>

// Statements written from column lists the program itself declares (never from
// stored data): the settings tables with a history carry up to two hundred columns.
namespace SQLText {

// "SELECT A, B, ..." over several lines, then "FROM <table>".
QStringList Select(const QStringList& Columns, const QString& Table);
// "INSERT INTO <table> (A, B, ...)" and "VALUES (:prmA, :prmB, ...)", each over several lines.
QStringList Insert(const QString& Table, const QStringList& Columns);
// "UPDATE <table> SET" and one "A = :prmA" line per column, then the condition lines.
QStringList Update(const QString& Table, const QStringList& Columns, const QStringList& Where);

} // namespace SQLText
