#include "DB_Invoicing_Create_Constraints.h"

#include "DB_TableEmitter.h"

namespace {

QStringList Statements(const QList<TTableKey>& keys, TSqlDialect dialect) {
    QStringList statements;
    for (const TTableKey& key : keys)
        if (dialect != TSqlDialect::None || !key.Key.Descending)
            statements << AddKeyStatement(key.Table, key.Key, dialect);
    return statements;
}

} // namespace

QList<TPlannedStep> TDB_Invoicing_Constraints::Plan(TDBType type) {
    const TSqlDialect dialect = DialectOf(type);
    // The texts are filled with blanks to 28 characters, as the log has always shown them.
    return {{"Creating UNIQUE CONSTRAINTS ", Statements(UniqueConstraints(), dialect)},
            {"Creating PRIMARY KEYS       ", Statements(PrimaryKeys(), dialect)},
            {"Creating FOREIGN KEYS       ", Statements(ForeignKeys(), dialect)},
            {"Creating INDEXES            ", Statements(Indexes(), dialect)}};
}

void TDB_Invoicing_Constraints::Execute() {
    RunPlan(4, Plan(FDBType));
}
