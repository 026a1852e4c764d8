#pragma once

#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"

#include <QStringList>

// The keys and indexes an enterprise build gives the tables of a benchmark's database, and
// for each of their foreign keys an index of its name on its columns, as the engine makes
// one for a foreign key (the tables it points at may be missing here). The engine then
// chooses its plans as on a workshop's database.
template <class Database> void AddEnterpriseKeys(Database& ADb, const QStringList& ATables) {
    for (const QList<TTableKey>* keys :
         {&TDB_Invoicing_Constraints::UniqueConstraints(), &TDB_Invoicing_Constraints::PrimaryKeys(),
          &TDB_Invoicing_Constraints::ForeignKeys(), &TDB_Invoicing_Constraints::Indexes()})
        for (const TTableKey& key : *keys) {
            if (!ATables.contains(key.Table)) continue;
            if (key.Key.Kind != TKeyKind::ForeignKey)
                ADb.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
            else
                ADb.Exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                             .arg(key.Key.Name, key.Table, key.Key.Columns.join(QStringLiteral(", "))));
        }
}
