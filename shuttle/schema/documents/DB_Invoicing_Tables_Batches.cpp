#include "DB_Invoicing_Tables_Batches.h"

namespace {

const TTableDef Batches{
    .Name = "BATCHES",
    .Columns = {{"ID_BATCH", DocumentKey(), NotNull},
                {"NM_BATCH", Integer(), NotNull},
                {"DTE_START", Timestamp(), NotNull},
                {"COLOR_CODE", Integer(), NotNull},
                {"UID_BATCH", Varchar(12), NotNull},
                {"DS_BATCH", Varchar(200)},
                {"CD_DOC_STATE", Varchar(15), NotNull},
                {"DTE_FINISHED", Timestamp()},
                {"QTY_PIECES", Integer()},
                {"NOTES", RawBlob()}},
    .After = {Unique("UK_NM_BATCH", {"NM_BATCH"}), Unique("UK_UID_BATCH", {"UID_BATCH"}),
              PrimaryKey("PK_BATCHES", {"ID_BATCH"})},
};

} // namespace

TDocumentTable GroupStatesTable(const QString& header, const QString& code) {
    TTableDef table = StatesTable(code);
    table.Name = header + "_STATES";
    return {table};
}

TDocumentTable GroupFilesTable(const QString& code, const QString& announced) {
    TTableDef table = FilesTable(code);
    table.Columns =
        TColumnEdits(table.Columns).Retype("ID_FILE_" + code, Identity("SQ_ID_FILE_INV_SLS")).Columns();
    return {table, announced};
}

const QList<TDocumentTable>& BatchTables() {
    static const QList<TDocumentTable> tables{
        {Batches},
        GroupStatesTable("BATCHES", "BATCH"),
        GroupFilesTable("BATCH", "FILES_BATCHES"),
    };
    return tables;
}
