#pragma once

// A record takes its stored columns from its table's definition: name, order, kind, size
// or scale and required flag, each mapped once by OrmColumnOf. The record states only
// what the table does not know: the columns it reads from other tables (joined, never
// written) or computes, its secret columns, the columns it leaves out, a kind or width it
// holds a column in, a required column it may be posted without, and its own order where
// that really differs from the table's.
//
//   const TRecordColumns& TAgentCustFixOrm::Columns() {
//       static const TRecordColumns columns =
//           TTableRecord(EnterpriseTable("AGENTS_CUST_FIX"))
//               .Joined({{"CD_CUSTOMER", "DS_CUSTOMER", "CUSTOMERS", "CLI.DS_CUSTOMER"}})
//               .Columns();
//       return columns;
//   }
//   // CD_AGENT, CD_CUSTOMER, DS_CUSTOMER (read from CUSTOMERS), PRC_COMMISSION;
//   // Initialize declares them with DeclareColumns(OrmColumns(Columns())).

#include "Corvelan.ORMClasses.h"
#include "DB_TableDef.h"

// The record column of a table column: a text as a wide string of the column's
// characters, an integer, a decimal with the column's scale, a time stamp, a text object
// as a memo, a binary object as bytes; required where the column may not be null.
TOrmColumn OrmColumnOf(const TColumnDef& column);

enum class TColumnOrigin : quint8 {
    Stored,  // a column of the record's table, read and written
    Joined,  // a column of another table, read with the record and never written
    Computed // made by the record's reads or by the program, in no table
};

struct TRecordColumn {
    TOrmColumn Column;
    TColumnOrigin Origin = TColumnOrigin::Stored;
    const TTableDef* Table = nullptr; // stored: the record's table; joined: the table read from
    QString Source{};                 // joined: the column of that table
    QString Expression{};             // joined or computed: what the record's reads select
    bool Secret = false;              // stored, but never listed, searched or reported
    bool Reshaped = false;            // held in another kind or width than its column's

    const QString& Name() const { return Column.Name; }
    bool Stored() const { return Origin == TColumnOrigin::Stored; }
};
using TRecordColumns = QList<TRecordColumn>;

// Every column, in order: what the record declares.
QList<TOrmColumn> OrmColumns(const TRecordColumns& columns);
// The stored columns, in order: what the record writes.
QList<TOrmColumn> StoredOrmColumns(const TRecordColumns& columns);
// The names of every column and of the stored ones, in order.
QStringList OrmColumnNames(const TRecordColumns& columns);
QStringList StoredNames(const TRecordColumns& columns);
// The column of that name; nullptr when the record has none.
const TRecordColumn* FindRecordColumn(const TRecordColumns& columns, const QString& name);
// The column as a read selects it: a stored one under the alias of its table, a joined or
// computed one by its expression (named after the column where the expression is not);
// empty for one no read selects.
QString SelectItem(const TRecordColumn& column, const QString& alias);

// A column of an enterprise table read behind one of the record's own: ACTIVITIES'
// DS_ACTIVITY, selected as "ACT.DS_ACTIVITY", behind CD_ACTIVITY. The column read is the
// one the expression names.
struct TJoinedColumn {
    const char* After;
    const char* Name;
    const char* Table;
    const char* Expression;
};

// Describes a record from its table. A name the description gives that is neither in the
// table nor declared joined or computed throws: the description is wrong.
class TTableRecord {
public:
    // Every column of the table, in the table's order.
    explicit TTableRecord(const TTableDef& table);
    // The record's own order: the named columns of the table, the others left out; a name
    // the table lacks keeps its place for a joined or computed column declared later.
    TTableRecord(const TTableDef& table, const QStringList& order);

    TTableRecord& Without(const QStringList& names);
    // Takes the columns out and puts them, in the order given, right behind `after`.
    TTableRecord& Move(const QStringList& names, const QString& after);
    // The record holds the column in another kind than the table's (a text read from an
    // untyped object, a date without its time) or at another width.
    TTableRecord& HeldAs(const QString& name, TFieldKind kind);
    TTableRecord& Width(const QString& name, int characters);
    // Posted without a value although the table requires one (the database or the store fills it).
    TTableRecord& Optional(const QStringList& names);
    TTableRecord& Secret(const QStringList& names);
    // The column `source` of `table`, under `name`; in its place of the order, else last.
    TTableRecord& Joined(const QString& name, const TTableDef& table, const QString& source,
                         const QString& expression = QString());
    TTableRecord& Joined(const QList<TJoinedColumn>& columns);
    // A column of no table; in its place of the order, else last.
    TTableRecord& Computed(const TOrmColumn& column, const QString& expression = QString());
    // Moves the column declared last right behind `name`.
    TTableRecord& After(const QString& name);

    // Throws while a name of the order is still undeclared.
    TRecordColumns Columns() const;

private:
    qsizetype IndexOf(const QString& name) const;
    TRecordColumn& Named(const QString& name);
    void Place(TRecordColumn column);

    const TTableDef& FTable;
    TRecordColumns FColumns;
    QStringList FPending; // names of the order still waiting for their declaration
    qsizetype FLast = -1;
};
