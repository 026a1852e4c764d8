#pragma once

// The basic-data step on a copy of an enterprise that has its tables, generators and
// keys but no rows (EnterpriseWithoutRowsCopy).

#include "DB_Invoicing_InsertBasicData.h"
#include "TestTemplates.h"

// A step on the database, in the language, reporting to what is given.
void Prepare(TDB_CreationStep& step, TDBController& db, const QString& language, QStringList* log = nullptr,
             TProgressMonitor* progress = nullptr);
