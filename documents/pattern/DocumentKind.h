#pragma once

#include "CalcsFigures.h"
#include "Corvelan.AttachedFiles.h"
#include "DB_RecordColumns.h"
#include "DocumentTypes.h"
#include "ModelSeries.h"
#include "ORMHeader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDBController;
class TSeriesController;

// What the shared document code knows of one kind: its tables and records, its totals
// and its series. Each kind's records declare the columns of their descriptions, and the
// shared loads, saves and deletes write exactly the stored ones.
struct TDocumentKind {
    const TDocumentType* Type = nullptr; // code, header table, identifier, number, states
    // The header record: its table's columns and those read with it from other tables
    // (never written), with the joins that read them, the header's table as H.
    TRecordColumns Header;
    QStringList HeaderJoins;
    QList<TOrmColumn> HeaderFields;  // every header column, as the record declares them
    QList<TOrmColumn> HeaderColumns; // the stored header columns, in order
    QString LinesTable;              // "LIN_BDG_SLS"
    QString LineNumberColumn;        // "LN_BDG_SLS"
    TRecordColumns Lines;            // the line record and the columns read with it
    QStringList LineJoins;           // the joins that read those, the lines' table as LIN
    QList<TOrmColumn> LineFields;    // every line column, as the record declares them
    QList<TOrmColumn> LineColumns;   // the stored line columns, identifier and number first
    TRecordColumns States;           // the state history's record, with the state's description
    QList<TOrmColumn> StateFields;   // every state history column, as the record declares them
    QList<TOrmColumn> StateColumns;  // the state history's stored columns
    QString FilesTable;              // "FILES_BDG_SLS"
    // The later documents: their headers, and their lines that copy a line by
    // (identifier, line number).
    QStringList LaterTables;
    QStringList LaterLineTables;
    // Tables hanging from a document beside its lines, states and files: keyed by the
    // document's identifier, or by its lines' key (identifier, line number). The store
    // deletes their rows with the document, a line's rows with the line.
    QStringList HeaderDependants; // "ORD_MNF_COLORS"
    QStringList LineDependants;   // "CMP_ORD_MNF", "LIN_ORD_MNF_PROPS"
    // Tables whose rows join a document by holding its identifier (the receivables of a
    // remittance): deleting the document sets that column back to null, the rows stay.
    QStringList MemberTables;
    // Their writes inside the saving transaction: after the header row, and after each
    // line row inserted (ANewLine) or updated; none when null.
    void (*StoreHeaderDependants)(TDBController& ADB, THeaderOrm& AHeader, bool ANewHeader) = nullptr;
    void (*StoreLineDependants)(TDBController& ADB, TCustomOrm& ALine, bool ANewLine) = nullptr;
    // Before the first write of a document or of one of its lines, inside the transaction:
    // what runs after the last write (figures kept elsewhere from the rows written); none
    // when null.
    std::function<void()> (*AroundWrites)(TDBController& ADB, const QString& AId) = nullptr;
    // The totals: a line from its header; the header from its live lines by its operation,
    // which computes by the rule the kind names. None for a kind without totals.
    void (*CalcLine)(TCustomOrm& line, const THeaderOrm& header) = nullptr;
    void (*HeaderOperation)(THeaderOrm& header) = nullptr;
    TTotalsRule TotalsRule = TTotalsRule::None;
    // The series a new document of the kind may take.
    void (TSeriesController::*LoadSeries)(TSeriesList& list) const = nullptr;
    QString Caption; // the kind in words, "Presupuesto (vta)"
    // The report group of the list's reports; empty: "<code>_REPORTS".
    QString ReportsGroup;
    // The names of the screen's card, line rows and state rows, as its style sheet knows them.
    QString CardStyle = QStringLiteral("PtoVtaStyle");
    QString LineStyle = QStringLiteral("PtoVtaLineStyle");
    QString StateStyle = QStringLiteral("PtoVtaStateStyle");
    // The texts of a line row by the line style's names; none: the priced line's.
    QStringList LineTexts;
    // The next-state menu says "Pon estado" to a Spanish user; otherwise "Set state" in
    // every language.
    bool SetStateInUserLanguage = false;
    // The hint of the attached files' drop target; none: the common one.
    QString DropHintEnglish;
    QString DropHintSpanish;

    // The records, and from them the columns the store reads and writes.
    void SetHeader(const TRecordColumns& header, const QStringList& joins);
    void SetLines(const TRecordColumns& lines, const QStringList& joins = {});
    void SetStates(const TRecordColumns& states);

    bool HasTotals() const { return HeaderOperation != nullptr; }
    // The header's totals by the kind's operation, its figures then to the cent as they are
    // shown, stored and printed; nothing for a kind without totals. The header is in edit
    // or insert state.
    void CalcDoc(THeaderOrm& header) const;

    const QString& Code() const { return Type->Code; }
    const QString& HeaderTable() const { return Type->HeaderTable; }
    const QString& IdColumn() const { return Type->IdColumn; }
    const QString& NumberColumn() const { return Type->NumberColumn; }
    // The document's date, DTE_<code>, as every header opens.
    QString DateColumn() const { return QStringLiteral("DTE_") + Code(); }
    const QString& StatesTable() const { return Type->StatesTable; }
};

// The state history of a kind: its table's columns and, read with them, the description
// of each state from DOC_STATES behind its code.
TRecordColumns StateHistoryRecord(const QString& statesTable);

// The attached files of a kind, each row owned by a document's identifier.
TAttachmentTable DocumentFilesTable(const TDocumentKind& AKind);
