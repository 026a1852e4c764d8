#pragma once

// Column groups that several enterprise tables repeat word for word.

#include "DB_TableDef.h"

// FREE_FIELD_01 … FREE_FIELD_10, VARCHAR(100), labelled "Free Field 1" … "Campo Libre 10".
QList<TColumnDef> FreeFieldColumns();
// DTE_INSERT and BLOB_FILE, the tail of every attached-file table.
QList<TColumnDef> FileContentColumns();
