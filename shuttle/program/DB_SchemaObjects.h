#pragma once

// Questions about the schema objects of a database, and their removal, in the
// dialect of the engine. Object names come only from the program's own texts.

#include "Corvelan.DBController.h"

#include <QStringList>

// True when the database holds no object of its own of any kind: no table, view,
// generator, procedure, function, trigger, domain, exception, role, collation or filter.
bool IsEmptyDatabase(TDBController& db, TDBType type);
bool TableExists(TDBController& db, TDBType type, const QString& name);
bool GeneratorExists(TDBController& db, TDBType type, const QString& name);

// Drops those of the tables (in the order given, so referring tables come first) and
// then those of the generators or sequences that exist. A refusal raises.
void DropSchemaObjects(TDBController& db, TDBType type, const QStringList& tables,
                       const QStringList& generators);
