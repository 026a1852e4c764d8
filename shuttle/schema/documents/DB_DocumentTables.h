#pragma once

// The tables of a document family, for a document code such as "BDG_SLS": a header
// of its own name, the state history <code>_STATES, the lines LIN_<code> and the
// attachments FILES_<code>. State history and attachments are the same for every
// family; a family describes only its header and line columns, most often as edits
// of another family's (TColumnEdits). The statements declare no key: the keys of
// the document tables are added once every table exists.
//
//   const QList<TDocumentTable> Orders = DocumentTables(
//       "ORD_SLS", "ORDERS_SLS",
//       TColumnEdits(SalesHeader("ORD_SLS"))
//           .InsertAfter("CD_DOC_STATE", OriginIds({"BDG_SLS"}))
//           .Rename("DTE_EXPECTED", "DTE_ESTIMATED")
//           .Columns(),
//       SalesLine("ORD_SLS", {"BDG_SLS"}));
//   // ORDERS_SLS, ORD_SLS_STATES, LIN_ORD_SLS, FILES_ORD_SLS, created by the database
//   // program's TDB_DocumentStep(Orders) with "Creating Table ORDERS_SLS" and so on.

#include "DB_TableDef.h"

TColumnType Flag();        // "Y" or "N"
TColumnType Amount();      // amounts, percentages, quantities, measures: three decimals
TColumnType UnitPrice();   // unit prices and the point value: seven decimals
TColumnType LongText();    // a text BLOB of segment 400, collated
TColumnType DocumentKey(); // the 32-character identifier of a document

// ID_<code>, CD_SERIES, NM_<code>, DTE_<code>: the opening of every header.
QList<TColumnDef> HeaderKey(const QString& code);
// ID_<code> and LN_<code>: the opening of every line.
QList<TColumnDef> LineKey(const QString& code);
// ID_<code> of each document a header may come from, nullable.
QList<TColumnDef> OriginIds(const QStringList& codes);
// ID_<code> and LN_<code> of each document a line may come from, nullable.
QList<TColumnDef> OriginLines(const QStringList& codes);
// <prefix>1 … <prefix><count>, each of the type.
QList<TColumnDef> Numbered(const QString& prefix, const TColumnType& type, int count);
// FREE_FIELD_01 … (two digits, headers) or FREE_FIELD_1 … (one digit, lines).
QList<TColumnDef> FreeFields(int count, int width, int digits);
// The counterpart's address, telephones, e-mail and web page.
QList<TColumnDef> AddressColumns();
// The counterpart's bank name, SWIFT and IBAN.
QList<TColumnDef> BankColumns();

TTableDef StatesTable(const QString& code);
TTableDef FilesTable(const QString& code);

// A column list changed the way a table differs from the one it is modelled on.
// An edit that names a column the list lacks throws: the description is wrong.
class TColumnEdits {
public:
    explicit TColumnEdits(QList<TColumnDef> columns) : FColumns(std::move(columns)) {}

    TColumnEdits& Rename(const QString& name, const QString& newName);
    TColumnEdits& Retype(const QString& name, const TColumnType& type);
    TColumnEdits& Replace(const QString& name, const QList<TColumnDef>& columns);
    TColumnEdits& InsertAfter(const QString& name, const QList<TColumnDef>& columns);
    TColumnEdits& Drop(const QStringList& names);
    QList<TColumnDef> Columns() const { return FColumns; }

private:
    qsizetype IndexOf(const QString& name) const;
    void InsertAt(qsizetype at, const QList<TColumnDef>& columns);

    QList<TColumnDef> FColumns;
};

// A table of a document step; Announced names it in the step's text when that
// name is not the table's own.
struct TDocumentTable {
    TTableDef Table;
    QString Announced{};

    QString StepText() const;
};

// Header, state history, lines LIN_<code> (when there are line columns) and attachments.
QList<TDocumentTable> DocumentTables(const QString& code, const QString& header,
                                     const QList<TColumnDef>& headerColumns,
                                     const QList<TColumnDef>& lineColumns = {});
