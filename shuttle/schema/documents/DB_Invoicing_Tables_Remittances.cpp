#include "DB_Invoicing_Tables_Remittances.h"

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
