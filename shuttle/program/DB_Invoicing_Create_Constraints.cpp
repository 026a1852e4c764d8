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
    // The texts are filled with blanks to 28 characters, as the log has always shown
    // them. Each group refers only to tables and to the keys of the groups before, so
    // it runs in one transaction: committing hundreds of key statements one by one
    // takes several times as long.
    QList<TPlannedStep> plan{{"Creating UNIQUE CONSTRAINTS ", Statements(UniqueConstraints(), dialect)},
                             {"Creating PRIMARY KEYS       ", Statements(PrimaryKeys(), dialect)},
                             {"Creating FOREIGN KEYS       ", Statements(ForeignKeys(), dialect)},
                             {"Creating INDEXES            ", Statements(Indexes(), dialect)}};
    for (TPlannedStep& step : plan)
        step.OneTransaction = true;
    return plan;
}

void TDB_Invoicing_Constraints::Execute() {
    RunPlan(4, Plan(FDBType));
}
