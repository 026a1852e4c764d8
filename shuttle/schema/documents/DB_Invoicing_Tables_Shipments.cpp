#include "DB_Invoicing_Tables_Shipments.h"

#include "DB_Invoicing_Tables_Batches.h"

namespace {

// QTY_PACKAGES and QTY_PIECES keep the counts of the shipment's components, so that the
// list does not count them; added to older enterprises at start and filled there.
const TTableDef Shipments{
    .Name = "SHIPMENTS",
    .Columns = {{"ID_SHIPMENT", DocumentKey(), NotNull},
                {"NM_SHIPMENT", Integer(), NotNull},
                {"DTE_OUTPUT", Timestamp()},
                {"DS_SHIPMENT", Varchar(200)},
                {"CD_DOC_STATE", Varchar(15), NotNull},
                {"DTE_CLOSE", Timestamp()},
                {"CD_TRANSPORT", Varchar(10)},
                {"DESTINY", Varchar(30)},
                {"NOTES", RawBlob()},
                {"QTY_PACKAGES", Integer()},
                {"QTY_PIECES", Integer()}},
    .After = {Unique("UK_NM_SHIPMENT", {"NM_SHIPMENT"}), PrimaryKey("PK_SHIPMENTS", {"ID_SHIPMENT"})},
};

const TTableDef ShipmentLines{
    .Name = "LIN_SHIPMENTS",
    .Columns = {{"ID_SHIPMENT", DocumentKey(), NotNull},
                {"ID_ORD_MNF", DocumentKey(), NotNull},
                {"DTE_INCLUSION", Timestamp()}},
    .After = {PrimaryKey("PK_LIN_SHIPMENTS", {"ID_SHIPMENT", "ID_ORD_MNF"})},
};

} // namespace

const QList<TDocumentTable>& ShipmentTables() {
    static const QList<TDocumentTable> tables{
        {Shipments},
        GroupStatesTable("SHIPMENTS", "SHIPMENT"),
        {ShipmentLines},
        GroupFilesTable("SHIPMENT", "FILES_SHIPMENTS"),
    };
    return tables;
}
