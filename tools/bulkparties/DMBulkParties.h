#pragma once

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.DBTypes.h"
#include "ORMBulkParties.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <span>

// One criterion of a bulk party search: the field of the criteria record, the table
// column it is matched against, its form and the record's negation flag (none for the
// comparison forms).
struct TBulkPartyCriterion {
    const char* Name;
    const char* Column;
    TCriterionForm Form;
    const char* NotFlag;
};

// A listed column written back by the save: the row's column and the table's.
struct TBulkPartyWrite {
    const char* Row;
    const char* Column;
};

// Where the customer and supplier tools differ in their data: the table, the row
// columns, the watched columns, the criteria, the columns read, written and cleared.
struct TBulkPartyDef {
    QString Table;
    QString KeyField;
    QString NameField;
    std::span<const TBulkPartyColumn> SearchColumns;
    std::span<const TBulkPartyColumn> RowColumns;
    QStringList Watched;
    std::span<const TBulkPartyCriterion> Criteria;
    // The rows take these columns of the table (the row's column: the table's).
    std::span<const TBulkPartyWrite> Read;
    // The save writes these, and nothing else, into a stored party.
    std::span<const TBulkPartyWrite> Written;
    QStringList OrderColumns;
    // Left empty in a copied party: the subaccount and the secrets are never shared.
    QStringList NotCopied;
    // The catalogue that a new code asked for a column must be in (row column, table,
    // table column); none for the customers.
    struct TCatalogue {
        const char* Row;
        const char* Table;
        const char* Column;
    };
    std::span<const TCatalogue> Catalogues;
};

namespace DMBulkParties {

const TBulkPartyDef& Customers();
const TBulkPartyDef& Suppliers();

struct TSearchStatements {
    QStringList Count;
    // With ReadsPlaces also each row's place in the table, as RecordPlaceColumn.
    QStringList Rows;
    // The rows' statement with the values written in, for display only.
    QStringList Memo;
    QVariantMap Params;
    bool ReadsPlaces = false; // on Firebird
};

// The count and the rows of the active parties matching the criteria. An order column
// outside the definition's list raises Exception.
TSearchStatements SearchStatements(const TBulkPartyDef& ADef, const TCustomOrm& ACriteria,
                                   const QString& AOrderBy, TDBType ADBType);
// "SELECT COUNT(*) HOW_MANY" of the parties of the code ":prm<key>".
QStringList CountOfCode(const TBulkPartyDef& ADef);
// The written columns of the party ":prm<key>", each from ":prm<column>".
QStringList UpdateWritten(const TBulkPartyDef& ADef);
// The rows of a catalogue holding the code ":prmCODE".
QStringList CountInCatalogue(const TBulkPartyDef::TCatalogue& ACatalogue);

} // namespace DMBulkParties
