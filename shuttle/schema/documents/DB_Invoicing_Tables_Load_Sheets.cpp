#include "DB_Invoicing_Tables_Load_Sheets.h"

#include "DB_Invoicing_Tables_Batches.h"

namespace {

// SQL Server lists DTE_FINISHED before CD_DOC_STATE.
const TTableDef LoadSheets{
    .Name = "LOAD_SHEETS",
    .Columns = {{"ID_LOAD_SHEET", DocumentKey(), NotNull},
                {"NM_LOAD_SHEET", Integer(), NotNull},
                {"DTE_START", Timestamp(), NotNull},
                {"COLOR_CODE", Integer(), NotNull},
                {"DS_LOAD_SHEET", Varchar(200)},
                {"DTE_FINISHED", Timestamp().OnFirebirdAndInterbase({})},
                {"CD_DOC_STATE", Varchar(15), NotNull},
                {"DTE_FINISHED", Timestamp().NotOnMSSQL()},
                {"QTY_PIECES", Integer()},
                {"NOTES", RawBlob()}},
    .After = {Unique("UK_NM_LOAD_SHEET", {"NM_LOAD_SHEET"}), PrimaryKey("PK_LOAD_SHEETS", {"ID_LOAD_SHEET"})},
};

} // namespace

const QList<TDocumentTable>& LoadSheetTables() {
    static const QList<TDocumentTable> tables{
        {LoadSheets, "LOAD SHEETS"},
        GroupStatesTable("LOAD_SHEETS", "LOAD_SHEET"),
        GroupFilesTable("LOAD_SHEET", "FILES_LOAD_SHEETS"),
    };
    return tables;
}
