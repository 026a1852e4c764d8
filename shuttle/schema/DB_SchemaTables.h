#pragma once

// The tables of the two databases found by name, for the records that take their
// columns from them. An unknown name throws: the caller's description is wrong.

#include "DB_TableDef.h"

// A table of an enterprise database: a general table or one of a document family.
const TTableDef& EnterpriseTable(const QString& name);
// A table of the system database.
const TTableDef& SystemTable(const QString& name);
// Every table of an enterprise database, each once.
QList<const TTableDef*> EnterpriseTableList();
