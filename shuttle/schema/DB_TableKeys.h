#pragma once

// The primary key of each table as the schema defines it: in the table's own definition, or
// among the keys an enterprise database adds once every table exists. The writes that find
// a row by its key take it from here, never from a list of their own.

#include "Corvelan.CheckedWrites.h"
#include "DB_TableDef.h"

// A key or index and the table it is added to.
struct TTableKey {
    QString Table;
    TKeyDef Key;
};

// The primary keys an enterprise database adds once its tables exist, in the order they are
// added; after PK_CMP_ORD_MNF the list carries the foreign key PK_ORD_MNF_COLORS
// (ORD_MNF_COLORS has no primary key).
const QList<TTableKey>& EnterpriseAddedPrimaryKeys();

// The columns of the table's primary key, in order; empty for a table without one.
QStringList PrimaryKeyOf(const TTableDef& table);

// A checked write of the table's rows, found by its primary key; the caller names the columns
// compared and written. A table without a primary key throws: its rows cannot be told apart.
TCheckedWrite CheckedWriteOf(const TTableDef& table);
