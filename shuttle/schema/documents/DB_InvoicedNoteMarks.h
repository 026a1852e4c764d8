#pragma once

// What the invoice lines that take a sales delivery note hold, kept on the note and on
// each of its lines by the engine, so that the issuing tool and the pending note lines
// read it with the row instead of looking the invoice lines up once per note or line.
//
// On Firebird only (SQL Server anti-joins the invoice lines by itself); the columns are
// the engine's own, outside the tables' definitions, so no record reads or writes them:
// - DELIVERYN_SLS.QTY_INV_LINES: the invoice lines that take the note;
// - LIN_DLN_SLS.QTY_INV_QUANTITIES: those that take the note line with a quantity, and
//   LIN_DLN_SLS.QTY_INVOICED: the sum of their quantities (null when there is none).
// A null count is not known yet, and a reader looks the invoice lines up as before. A note
// or note line counts its invoice lines when it is stored; each write of an invoice line
// then moves the counts it changes. A count stays null while it is unknown, so a row
// stored before the triggers existed is never read as counted.

#include "DB_TableDef.h"
#include "DB_TableEmitter.h"

namespace InvoicedNoteMarks {

struct TMarkColumn {
    QString Table;
    TColumnDef Column;
};
const QList<TMarkColumn>& Columns();

struct TMarkTrigger {
    QString Name;
    QString Table;
    QString Text; // sent whole
};
// In the order they are made: the invoice lines' first, so that no row is counted while a
// write of the invoice lines could leave its count standing.
const QList<TMarkTrigger>& Triggers();

// ALTER TABLE … ADD of a mark column, with its collation where it has one.
QString AddColumnStatement(const TMarkColumn& AColumn, const TCollateClause& ACollate);
// The counts of the rows stored before the triggers existed: one statement per table.
QStringList FillStatements();

} // namespace InvoicedNoteMarks
