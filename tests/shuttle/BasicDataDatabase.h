#pragma once

// An enterprise database with the tables the basic rows go into, their keys and
// the generators of their numbered columns, and nothing in them.

#include "DB_Invoicing_InsertBasicData.h"
#include "TestDatabase.h"

#include <memory>

std::unique_ptr<TestDatabase> NewBasicDataDatabase();

// A basic-data step on the database, in the language, reporting to what is given.
void Prepare(TDB_CreationStep& step, TDBController& db, const QString& language, QStringList* log = nullptr,
             TProgressMonitor* progress = nullptr);
