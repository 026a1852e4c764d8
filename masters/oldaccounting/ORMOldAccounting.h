#pragma once

#include "Corvelan.ORMClasses.h"

#include <QList>
#include <QString>

#include <memory>

// How the accounting application declares a column of its tables.
enum class TOldColumnKind : quint8 {
    Text,      // VARCHAR(n)
    FixedText, // CHAR(n), blank-padded
    Double,
    SmallInt,
    Integer,
    TimeStamp
};

struct TOldAccountingColumn {
    QString Name;
    TOldColumnKind Kind = TOldColumnKind::Text;
    int Size = 0; // characters of a text
    bool Required = false;

    bool IsText() const { return Kind == TOldColumnKind::Text || Kind == TOldColumnKind::FixedText; }
};

// A table of a database of the older accounting application, which that application
// owns: its name, the alias its queries give it, its key and its columns in order.
struct TOldAccountingTable {
    QString Name;
    QString Alias;
    QString Key;
    QList<TOldAccountingColumn> Columns;

    QList<TOrmColumn> OrmColumns() const;
};

// The four tables the link reads and writes: accounts, subaccounts, the company's
// parameters and the journal.
namespace OldAccountingTables {

const TOldAccountingTable& Cuentas();
const TOldAccountingTable& SubCuentas();
const TOldAccountingTable& Parametros();
const TOldAccountingTable& Diario();
const QList<const TOldAccountingTable*>& All();

} // namespace OldAccountingTables

// The record of one row of a table of the accounting database, its columns declared
// from the table; texts longer than their column are cut.
template <const TOldAccountingTable& (*ATable)()> class TOldAccountingOrm : public TCustomOrm {
public:
    explicit TOldAccountingOrm(const TDisplayFormats& formats) : TCustomOrm(formats) { Construct(); }

    static const TOldAccountingTable& Table() { return ATable(); }
    std::unique_ptr<TOldAccountingOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override { DeclareColumns(ATable().OrmColumns()); }
};

using TOldCuentaOrm = TOldAccountingOrm<OldAccountingTables::Cuentas>;
using TOldSubCuentaOrm = TOldAccountingOrm<OldAccountingTables::SubCuentas>;
using TOldParametrosOrm = TOldAccountingOrm<OldAccountingTables::Parametros>;
using TOldDiarioOrm = TOldAccountingOrm<OldAccountingTables::Diario>;
