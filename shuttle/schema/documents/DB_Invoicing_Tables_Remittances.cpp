#include "DB_Invoicing_Tables_Remittances.h"

#include "DB_Script.h"

namespace {

const TTableDef Remittances{
    .Name = "REMITTANCES_SLS",
    .Columns = QList<TColumnDef>{{"ID_REM_SLS", Identity("SQ_ID_REM_SLS"), NotNull},
                                 {"DTE_REM_SLS", Timestamp()},
                                 {"CD_BANK", Varchar(12)}} +
               BankColumns() +
               QList<TColumnDef>{{"CD_CURRENCY", Varchar(3)},
                                 {"IMP_REMITTANCE", Amount()},
                                 {"IMP_FINAL", Amount()},
                                 {"CD_DOC_STATE", Varchar(15), NotNull},
                                 {"TABULATED", Flag(), NotNull}},
};

// The pattern's table with the remittance named by its whole number.
TTableDef OwnedByNumber(TTableDef table) {
    table.Columns = TColumnEdits(table.Columns).Retype("ID_REM_SLS", Integer()).Columns();
    return table;
}

} // namespace

const QList<TDocumentTable>& RemittanceTables() {
    static const QList<TDocumentTable> tables{
        {Remittances},
        {OwnedByNumber(StatesTable("REM_SLS"))},
        {OwnedByNumber(FilesTable("REM_SLS")), "FILE_REM_SLS"},
    };
    return tables;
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
