#include "DB_Invoicing_Tables_Mnf_Orders.h"

#include "DB_Invoicing_Tables_Sls_Budgets.h"

namespace {

const QString Code = QStringLiteral("ORD_MNF");

// The batch, shipment and load sheet the order is in, and when it joined each.
QList<TColumnDef> GroupingColumns() {
    return {{"ID_BATCH", DocumentKey()},      {"DTE_BATCH_INCL", Timestamp()},
            {"ID_SHIPMENT", DocumentKey()},   {"DTE_SHIPMENT_INCL", Timestamp()},
            {"ID_LOAD_SHEET", DocumentKey()}, {"DTE_LOAD_SHEET_INCL", Timestamp()}};
}

// SWIFT and IBAN keep the quote's widths: the customer's, copied into them, are
// as wide.
QList<TColumnDef> OrderHeader() {
    return TColumnEdits(SalesHeader(Code))
        .InsertAfter("CD_DOC_STATE", OriginIds({"BDG_SLS"}) + GroupingColumns())
        .Replace("DTE_EXPECTED", {{"DTE_ESTIMATED", Timestamp()},
                                  {"UID_ORDER_MNF", Varchar(20)},
                                  {"IS_CLAIM", Flag(), NotNull},
                                  {"ID_CLAIM_ORIG", DocumentKey()},
                                  {"IS_URGENT", Flag(), NotNull}})
        .Columns();
}

const TTableDef Colors{
    .Name = "ORD_MNF_COLORS",
    .Columns = {{"ID_ORD_MNF", DocumentKey(), NotNull},
                {"NM_COLOR", Integer(), NotNull},
                {"CD_COLOR", Varchar(3), NotNull}},
};

// DESCRIPTION is as wide as ITEMS.DS_ITEM, which is copied into it. DEPLOYED_FROM keeps
// the values the line's tree was last deployed from; added to older enterprises at start.
QList<TColumnDef> OrderLine() {
    return LineKey(Code) + OriginLines({"BDG_SLS"}) +
           QList<TColumnDef>{{"CD_ITEM", Varchar(18)},
                             {"DESCRIPTION", Varchar(100)},
                             {"EXPLANATION", Varchar(200)},
                             {"DS_TICKETS", Varchar(30)},
                             {"WHICH_DRAW", Varchar(1), NotNull},
                             {"DIM_X", Amount()},
                             {"DIM_Y", Amount()},
                             {"DIM_Z", Amount()},
                             {"LAYOUT", Varchar(1)},
                             {"CD_MNF_STATION", Varchar(3)},
                             {"QTY_QUANTITY", Amount()},
                             {"PRICE", UnitPrice()},
                             {"COST", UnitPrice()},
                             {"PRI_UNIT", UnitPrice()},
                             {"PRI_POINTS", UnitPrice()},
                             {"PRI_WITH_TAX", UnitPrice()},
                             {"IMP_RAW", Amount()},
                             {"PRC_VARIATION", Amount()},
                             {"IMP_VARIATION", Amount()},
                             {"CD_TAX", Varchar(1)},
                             {"APPLY_SURCHARGE", Flag(), NotNull},
                             {"PRC_TAX", Amount()},
                             {"IMP_TAX", Amount()},
                             {"PRC_SURCHARGE", Amount()},
                             {"IMP_SURCHARGE", Amount()},
                             {"IMP_NET", Amount()},
                             {"IMP_TOTAL", Amount()},
                             {"IMP_REAL_NET", Amount()},
                             {"PRI_REAL_UNIT", Amount()},
                             {"OK", Flag(), NotNull},
                             {"ANNULLED", Flag(), NotNull},
                             {"CD_COLOR", Varchar(3)},
                             {"ID_BATCH", DocumentKey()},
                             {"ID_SHIPMENT", DocumentKey()},
                             {"ID_LOAD_SHEET", DocumentKey()}} +
           FreeFields(5, 50, 1) +
           QList<TColumnDef>{{"DS_EXPANDED", RawBlob()},
                             {"DS_TECHNICAL", RawBlob()},
                             {"IMG_PHOTO", BinaryBlob()},
                             {"DEPLOYED_FROM", LongText()}};
}

const TTableDef Properties{
    .Name = "LIN_ORD_MNF_PROPS",
    .Columns = {{"ID_ORD_MNF", DocumentKey(), NotNull},
                {"LN_ORD_MNF", Integer(), NotNull},
                {"NM_PROPERTY", Integer(), NotNull},
                {"CD_PROPERTY_TYPE", Varchar(20), NotNull},
                {"PROPERTY_VALUE", LongText()}},
};

// DS_COMPONENT is as wide as ITEMS.DS_ITEM, and the family codes as ITEMS.CD_FAMILY,
// which are copied into them.
const TTableDef Composition{
    .Name = "CMP_ORD_MNF",
    .Columns = {{"ID_ORD_MNF", DocumentKey(), NotNull},
                {"LN_ORD_MNF", Integer(), NotNull},
                {"LN_PARENT", Integer(), NotNull},
                {"LN_COMPOSITION", Integer(), NotNull},
                {"ANNULLED", Flag(), NotNull},
                {"CD_COMPONENT", Varchar(18), NotNull},
                {"DS_COMPONENT", Varchar(100)},
                {"DS_PIECE", Varchar(100)},
                {"QTY_QUANTITY", Amount(), NotNull},
                {"PRICE", UnitPrice()},
                {"COST", UnitPrice()},
                {"IMP_NET", UnitPrice()},
                {"CD_COLOR", Varchar(3)},
                {"DIM_X", Amount()},
                {"DIM_Y", Amount()},
                {"DIM_Z", Amount()},
                {"LAYOUT", Varchar(1)},
                {"ORIENTATION", Varchar(1)},
                {"ROT_X_1", Amount()},
                {"ROT_Y_1", Amount()},
                {"ROT_Z_1", Amount()},
                {"POS_X_1", Amount()},
                {"POS_Y_1", Amount()},
                {"POS_Z_1", Amount()},
                {"USE_OPAC_1", Flag()},
                {"OPACITY_1", Integer()},
                {"HIDE_1", Flag()},
                {"DRAWING", LongText()},
                {"SECTION", LongText()},
                {"SCRIPT_DRAWING", LongText()},
                {"PROGRAM_ID", Varchar(25)},
                {"CD_PACKAGE_TYPE", Varchar(3)},
                {"PACKAGE", Integer()},
                {"MNF_PATH", Varchar(40)},
                {"CD_MNF_STATION", Varchar(3)},
                {"DESTINATION", Varchar(3)},
                {"LABEL_ID", DocumentKey()},
                {"PARENT_CD_COMPONENT", Varchar(18)},
                {"CD_FAMILY", Varchar(16)},
                {"PARENT_CD_FAMILY", Varchar(16)},
                {"CD_ITEM_TYPE", Varchar(3)},
                {"PARENT_CD_ITEM_TYPE", Varchar(3)},
                {"ID_BATCH", DocumentKey()},
                {"ID_SHIPMENT", DocumentKey()},
                {"ID_LOAD_SHEET", DocumentKey()},
                {"EXPLANATION", Varchar(200)}},
};

} // namespace

const QList<TDocumentTable>& ManufacturingOrderTables() {
    static const QList<TDocumentTable> tables{
        {{.Name = "ORDERS_MNF", .Columns = OrderHeader()}},
        {Colors},
        {StatesTable(Code)},
        {{.Name = "LIN_ORD_MNF", .Columns = OrderLine()}},
        {Properties},
        {Composition, "COMPOSITION_ORD_MNF"},
        {FilesTable(Code)},
    };
    return tables;
}
