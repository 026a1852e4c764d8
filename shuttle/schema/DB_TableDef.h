#pragma once

// How the database program describes a table: plain data, one literal per table,
// turned into DDL by one emitter per dialect (DB_TableEmitter.h).
//
// A column is {name, type, nullability, English label, Spanish label}. The type
// helpers below give the usual per-dialect mapping (Varchar(12) is VARCHAR(12) with
// the collation clause on Firebird/InterBase and NVARCHAR(12) on SQL Server); their
// modifiers express the irregular columns (another SQL Server type, no collation,
// a default in one dialect only, a column missing in one dialect). An empty label
// registers no name for the column; an empty table label registers none for the table.
//
// Worked example; a creation step makes it with CreateTables({&Reports}) (DB_CreationStep.h):
//
//   const TTableDef Reports{
//       .Name = "REPORTS", .En = "Reports", .Es = "Informes",
//       .Columns = {
//           {"ID_REPORT", Identity("SQ_ID_REPORT"), NotNull, "Id. Report", "Id. Informe"},
//           {"CD_REPORT", Varchar(100), NotNull, "Report Code", "Código Informe"},
//           {"VERSION", Char(5), NotNullOnFirebird},   // no label
//           {"NOTES", TextBlob().Segment(400).NoCollation().OnMSSQL("IMAGE")},
//           {"REPORT", BinaryBlob()},
//       },
//       .Keys = {PrimaryKey("PK_REPORTS", {"CD_REPORT"})},        // CLUSTERED on SQL Server
//       .After = {Index("IDX_REPORTS_VERSION", {"VERSION"}).Desc()},
//   };
//
// Firebird writes "ID_REPORT INTEGER NOT NULL", SQL Server "ID_REPORT INTEGER DEFAULT
// (NEXT VALUE FOR SQ_ID_REPORT) NOT NULL"; every collated text column ends with the
// connection's collation clause, the last one of the list without a comma.

#include "Corvelan.DBTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The two dialects; InterBase is Firebird's with other BLOB sub-types.
enum class TSqlDialect { None, Firebird, Interbase, MSSQL };
TSqlDialect DialectOf(TDBType type);

enum class TColumnKind { Character, Integer, Decimal, DateTime, TextBlob, BinaryBlob, Other };

// The declared type of a column in each dialect. An empty type text leaves the
// column out of that dialect's statement.
struct TColumnType {
    TColumnKind Kind = TColumnKind::Other;
    int Size = 0; // characters, or precision of a decimal
    int Scale = 0;
    QString Firebird{};
    QString Interbase{};
    QString MSSQL{};
    QString FirebirdDefault{}; // text after DEFAULT, both Firebird and InterBase
    QString MSSQLDefault{};
    bool Collated = false; // Firebird/InterBase collation clause behind the column

    QString TypeIn(TSqlDialect dialect) const;
    QString DefaultIn(TSqlDialect dialect) const;

    TColumnType NoCollation() const;
    TColumnType Segment(int size) const; // SEGMENT SIZE on Firebird and InterBase
    TColumnType OnFirebirdAndInterbase(const QString& type) const;
    TColumnType OnInterbase(const QString& type) const;
    TColumnType OnMSSQL(const QString& type) const;
    TColumnType NotOnMSSQL() const;
    TColumnType Default(const QString& value) const; // both dialects
    TColumnType DefaultOnFirebird(const QString& value) const;
    TColumnType DefaultOnMSSQL(const QString& value) const;
};

TColumnType Varchar(int size);
TColumnType Char(int size); // CHAR on Firebird/InterBase, NVARCHAR on SQL Server
TColumnType Integer();
TColumnType Numeric(int precision, int scale);
TColumnType Decimal(int precision, int scale);
TColumnType Timestamp();                       // TIMESTAMP / DATETIME
TColumnType TextBlob();                        // SUB_TYPE TEXT / SUB_TYPE 1 / NVARCHAR(MAX), collated
TColumnType BinaryBlob();                      // SUB_TYPE BINARY / SUB_TYPE 2, SEGMENT SIZE 400 / IMAGE
TColumnType RawBlob();                         // SUB_TYPE 0 SEGMENT SIZE 400 / IMAGE
TColumnType Identity(const QString& sequence); // INTEGER; SQL Server default NEXT VALUE FOR the sequence

enum TNullability { Nullable, NotNull, NotNullOnFirebird, NotNullOnMSSQL };

struct TColumnDef {
    QString Name{};
    TColumnType Type{};
    TNullability Null = Nullable;
    QString En{};    // English label
    QString Es{};    // Spanish label
    QString Check{}; // condition of a CHECK clause, both dialects

    bool NotNullIn(TSqlDialect dialect) const;
};

enum class TKeyKind { PrimaryKey, ForeignKey, Unique, Index };
// On SQL Server a key inside the column list is CLUSTERED unless it says otherwise;
// one added afterwards names no clustering.
enum class TClustering { ByPlacement, Clustered, NonClustered, Unnamed };

struct TKeyDef {
    TKeyKind Kind = TKeyKind::PrimaryKey;
    QString Name{};
    QStringList Columns{};
    QString RefTable{}; // foreign keys
    QStringList RefColumns{};
    TClustering Clustering = TClustering::ByPlacement;
    bool Descending = false; // indexes

    TKeyDef Clustered() const; // CLUSTERED on SQL Server even when added afterwards
    TKeyDef NonClustered() const;
    TKeyDef Unclustered() const; // no clustering word even inside the column list
    TKeyDef Desc() const;
};

TKeyDef PrimaryKey(const QString& name, const QStringList& columns);
TKeyDef Unique(const QString& name, const QStringList& columns);
TKeyDef ForeignKey(const QString& name, const QStringList& columns, const QString& refTable,
                   const QStringList& refColumns);
TKeyDef Index(const QString& name, const QStringList& columns);

// A name registered after the column labels (for names the columns do not carry).
struct TFieldLabel {
    QString Field{};
    QString En{};
    QString Es{};
};

struct TTableDef {
    QString Name{};
    QString En{}; // table label; empty: the table's names are not registered
    QString Es{};
    QList<TColumnDef> Columns{};
    QList<TKeyDef> Keys{};  // named constraints inside the column list
    QList<TKeyDef> After{}; // ALTER TABLE … ADD CONSTRAINT and CREATE INDEX, same script
    QList<TFieldLabel> ExtraLabels{};
    // Columns that SQL Server creates first, in this order, the others following in
    // theirs; the column labels then follow the SQL Server order too.
    QStringList MSSQLFirst{};

    // The columns a dialect's statement creates, in its order.
    QList<TColumnDef> ColumnsIn(TSqlDialect dialect) const;
    // The column names in the order the step registers them.
    QList<TFieldLabel> FieldLabels() const;
    int ColumnCount(TSqlDialect dialect) const;
};

// One table step: its progress text and the tables it creates, in order.
struct TTableStep {
    QString Text;
    QList<const TTableDef*> Tables;
};
