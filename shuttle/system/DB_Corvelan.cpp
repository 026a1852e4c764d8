#include "DB_Corvelan.h"

#include "DB_SystemTables.h"

const QList<TTableDef>& TDB_Corvelan::Tables() {
    static const QList<TTableDef> tables = [] {
        QList<TTableDef> list;
        for (const TTableStep& step : SystemTableSteps())
            list << *step.Tables.first();
        return list;
    }();
    return tables;
}

void TDB_Corvelan::Execute() {
    RunTableSteps(12, SystemTableSteps());
}
