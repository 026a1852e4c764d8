#pragma once

// INTL_TABLES and INTL_FIELDS, the English and Spanish display names of tables and
// columns: the same in the system and in every enterprise database; they carry no names
// of their own.

#include "DB_TableDef.h"

const TTableDef& IntlTablesTable();
const TTableDef& IntlFieldsTable();
