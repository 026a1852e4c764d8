#pragma once

#include "DocumentTypes.h"
#include "ModelSeries.h"
#include "ORMHeader.h"

#include <QList>
#include <QString>
#include <QStringList>

class TSeriesController;

// What the shared document code knows of one kind: its tables and columns, its
// totals and its series. Each kind's records declare their columns from the lists
// here, and the shared loads, saves and deletes write exactly these columns.
struct TDocumentKind {
    const TDocumentType* Type = nullptr; // code, header table, identifier, number, states
    QList<TOrmColumn> HeaderColumns;     // the stored header columns, in order
    QString LinesTable;                  // "LIN_BDG_SLS"
    QString LineNumberColumn;            // "LN_BDG_SLS"
    QList<TOrmColumn> LineColumns;       // the stored line columns, identifier and number first
    QList<TOrmColumn> StateColumns;      // the state history's columns
    QString FilesTable;                  // "FILES_BDG_SLS"
    // The later documents: their headers, and their lines that copy a line by
    // (identifier, line number).
    QStringList LaterTables;
    QStringList LaterLineTables;
    // The totals: a line from its header, the header from its live lines.
    void (*CalcLine)(TCustomOrm& line, const THeaderOrm& header) = nullptr;
    void (*CalcDoc)(THeaderOrm& header) = nullptr;
    // The series a new document of the kind may take.
    void (TSeriesController::*LoadSeries)(TSeriesList& list) const = nullptr;
    QString Caption; // the kind in words, "Presupuesto (vta)"

    const QString& Code() const { return Type->Code; }
    const QString& HeaderTable() const { return Type->HeaderTable; }
    const QString& IdColumn() const { return Type->IdColumn; }
    const QString& NumberColumn() const { return Type->NumberColumn; }
    const QString& StatesTable() const { return Type->StatesTable; }
};
