#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The column types of the external cleanup database.
enum class TCleanupColumnType { Varchar, Integer, Timestamp, Numeric, BlobText, BlobBinary };

struct TCleanupColumn {
    QString Name;
    TCleanupColumnType Type = TCleanupColumnType::Varchar;
    int Size = 0;  // the length of a VARCHAR, the precision of a NUMERIC
    int Scale = 0; // of a NUMERIC
    bool NotNull = false;
};

// One of the eight tables a sales delivery note or invoice travels in. The header
// tables are chosen by their series; the other six by the document's identifier.
struct TCleanupTable {
    QString Name;
    QString DocumentKey;  // ID_DLN_SLS or ID_INV_SLS
    QString NumberColumn; // NM_DLN_SLS or NM_INV_SLS of a header table, empty otherwise
    std::vector<TCleanupColumn> Columns;

    bool IsHeader() const { return !NumberColumn.isEmpty(); }
    QStringList ColumnNames() const;
    const TCleanupColumn* Column(const QString& AName) const;
};

// The tables of one document kind: header, state history, lines, attached files.
struct TCleanupKind {
    const TCleanupTable& Header;
    const TCleanupTable& States;
    const TCleanupTable& Lines;
    const TCleanupTable& Files;
};

namespace CleanupTables {

// The eight tables in their creation order.
std::span<const TCleanupTable> All();
TCleanupKind DeliveryNotes();
TCleanupKind Invoices();

// The Firebird statement that creates the table: no key, index or trigger; every
// VARCHAR in the collation UTF8, every BLOB with the segment size 400.
QString CreateTableSQL(const TCleanupTable& ATable);
// " COLLATE UTF8 " closing the column list, " COLLATE UTF8, " otherwise.
QString Collate(bool IsTheLast);
// INSERT INTO table (columns) VALUES (:columns), the parameters named like the columns.
QString InsertSQL(const QString& ATable, const QStringList& AColumns);

} // namespace CleanupTables
