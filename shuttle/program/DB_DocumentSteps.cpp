#include "DB_DocumentSteps.h"

#include "DB_Script.h"

void TDB_DocumentStep::Execute() {
    QList<TTableStep> steps;
    for (const TDocumentTable& table : FTables)
        steps.append({table.StepText(), {&table.Table}});
    RunTableSteps(int(FTables.size()), steps);
}

void TDB_Invoicing_Remitt::RemoveOldRemittances() {
    SetMax(2);
    RunStep("Remove Old Constraints", [this] { RemoveOldConstraints(); });
    RunStep("Remove Old Tables", [this] { RemoveOldTables(); });
}

void TDB_Invoicing_Remitt::RemoveOldConstraints() {
    RunWhenDialect({"ALTER TABLE REMESA_VTA_STATES DROP CONSTRAINT FK_REMESA_VTA_STATES_01",
                    "ALTER TABLE REMESA_VTA_STATES DROP CONSTRAINT FK_REMESA_VTA_STATES_02",
                    "ALTER TABLE REMESA_VTA_STATES DROP CONSTRAINT FK_REMESA_VTA_STATES_03",
                    "ALTER TABLE REMESAS_VTA DROP CONSTRAINT FK_REMESAS_VTA_01",
                    "ALTER TABLE REMESAS_VTA DROP CONSTRAINT FK_REMESAS_VTA_02",
                    "ALTER TABLE REMESAS_VTA DROP CONSTRAINT FK_REMESAS_VTA_03"});
}

void TDB_Invoicing_Remitt::RemoveOldTables() {
    RunWhenDialect({"DROP TABLE FILES_REMESA_VTA", "DROP TABLE REMESA_VTA_STATES", "DROP TABLE REMESAS_VTA"});
}

// The same text in every dialect; nothing for a connection type without one.
void TDB_Invoicing_Remitt::RunWhenDialect(const QStringList& statements) {
    if (DialectOf(FDBType) == TSqlDialect::None) return;
    TDBScript script(DB());
    for (const QString& statement : statements)
        script.AddWhole(statement);
    script.Execute();
}
