#pragma once

// The only writers of INTL_TABLES and INTL_FIELDS, the English and Spanish display
// names of tables and columns. A second registration of a name replaces both texts.

#include "Corvelan.DBController.h"
#include "DB_IntlTables.h"

void InsertIntlTableName(TDBController& ADB, const QString& ATableName, const QString& Aen_GB,
                         const QString& Aes_ES);
void InsertIntlFieldName(TDBController& ADB, const QString& ATableName, const QString& AFieldName,
                         const QString& Aen_GB, const QString& Aes_ES);
