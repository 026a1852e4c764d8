#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

// Entries and outputs are alike column for column but for the names of their own
// columns and the third party; these are the columns they share.
QList<TColumnDef> HeaderTotalColumns() {
    return {
        {"CD_TAX", Varchar(1), Nullable, "Tax Code", "Código Impuesto"},
        {"PRC_TAX", Numeric(15, 3), Nullable, "% Tax", "% Impuesto"},
        {"IMP_NET", Numeric(15, 3), Nullable, "Import Net", "Importe Neto"},
        {"IMP_TAX", Numeric(15, 3), Nullable, "Import Tax", "Importe Impuesto"},
        {"IMP_TOTAL", Numeric(15, 3), Nullable, "Import Total", "Importe Total"},
        {"NOTES", TextBlob().OnInterbase("BLOB SUB_TYPE TEXT").Segment(80).OnMSSQL("IMAGE").NoCollation(),
         Nullable, "Notes", "Notas"},
    };
}

QList<TColumnDef> LineColumns() {
    return {
        {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
        {"DS_ITEM", Varchar(80), Nullable, "Item Name", "Nombre Artículo"},
        {"CD_WAREHOUSE", Varchar(5), Nullable, "Warehouse Code", "Código Almacén"},
        {"CD_LOCATION", Varchar(10), Nullable, "Location Code", "Código Localización"},
        {"CD_MEASURE_UNIT", Varchar(3), NotNull, "Measure Unit Code", "Código Unidad Medida"},
        {"QTY_QUANTITY", Decimal(15, 3), NotNull, "Quantity", "Cantidad"},
        {"PRICE", Decimal(15, 3), Nullable, "Price", "Precio"},
        {"COST", Decimal(15, 3), Nullable, "Cost", "Coste"},
        {"IMP_WAREHOUSE", Decimal(15, 3), Nullable, "Warehouse Import", "Importe Almacén"},
        {"PRC_TAX", Numeric(15, 3), Nullable, "% Tax", "% Impuestos"},
        {"IMP_TAX", Numeric(15, 3), Nullable, "Tax Import", "Importe Impuestos"},
        {"IMP_TOTAL", Numeric(15, 3), Nullable, "Total Import", "Importe Total"},
    };
}

const TTableDef WhEntries{
    .Name = "WH_ENTRIES",
    .En = "Warehouse Entries",
    .Es = "Entradas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_ENTRY", Varchar(32), NotNull, "Id. Entry", "Id. Entrada"},
            {"NM_ENTRY", Integer(), NotNull, "Nr Entry", "Nº Entrada"},
            {"DTE_ENTRY", Timestamp(), NotNull, "Date Entry", "Fecha Entrada"},
            {"DTE_REF_DOC", Timestamp(), Nullable, "Date Ref. Document", "Fecha Documento Ref."},
            {"ID_REF_DOC", Varchar(25), Nullable, "Id. Ref. Document", "Id. Document Ref."},
            {"DS_ENTRY", Varchar(100), NotNull, "Entry Description", "Descripción Entrada"},
            {"CD_WAREHOUSE", Varchar(5), Nullable, "Warehouse Code", "Código Almacén"},
            {"CD_SUPPLIER", Varchar(15), Nullable, "Supplier Code", "Código Proveedor"},
        } +
        HeaderTotalColumns(),
};

const TTableDef LinWhEntries{
    .Name = "LIN_WH_ENTRIES",
    .En = "Warehouse Entries Lines",
    .Es = "Líneas Entradas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_ENTRY", Varchar(32), NotNull, "Id. Entry", "Id. Entrada"},
            {"LN_ENTRY", Integer(), NotNull, "Entry Line", "Línea Entrada"},
        } +
        LineColumns(),
};

const TTableDef FilesWhEntries{
    .Name = "FILES_WH_ENTRIES",
    .En = "Warehouse Entries Files",
    .Es = "Archivos Entradas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_ENTRY", Identity("SQ_ID_FILE_WH_ENTRY"), NotNull, "Id. Entry File",
             "Id. Archivo Entrada"},
            {"ID_ENTRY", Varchar(32), NotNull, "Id. Entry", "Id. Entrada"},
            {"DS_FILE_ENTRY", Varchar(100), NotNull, "File Entry Name", "Nombre Archivo Entrada"},
        } +
        FileContentColumns(),
};

const TTableDef WhOutputs{
    .Name = "WH_OUTPUTS",
    .En = "Warehouse Outputs",
    .Es = "Salidas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_OUTPUT", Varchar(32), NotNull, "Id. Output", "Id. Salida"},
            {"NM_OUTPUT", Integer(), NotNull, "Nr Output", "Nº Salida"},
            {"DTE_OUTPUT", Timestamp(), NotNull, "Date Output", "Fecha Salida"},
            {"DTE_REF_DOC", Timestamp(), Nullable, "Date Ref. Document", "Fecha Documento Ref."},
            {"ID_REF_DOC", Varchar(25), Nullable, "Id. Ref. Document", "Id. Document Ref."},
            {"DS_OUTPUT", Varchar(100), NotNull, "Output Description", "Descripción Salida"},
            {"CD_WAREHOUSE", Varchar(5), Nullable, "Warehouse Code", "Código Almacén"},
            {"CD_CUSTOMER", Varchar(15), Nullable, "Customer Code", "Código Cliente"},
        } +
        HeaderTotalColumns(),
};

const TTableDef LinWhOutputs{
    .Name = "LIN_WH_OUTPUTS",
    .En = "Warehouse Outputs Lines",
    .Es = "Líneas Salidas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_OUTPUT", Varchar(32), NotNull, "Id. Output", "Id. Salida"},
            {"LN_OUTPUT", Integer(), NotNull, "Output Line", "Línea Salida"},
        } +
        LineColumns(),
};

const TTableDef FilesWhOutputs{
    .Name = "FILES_WH_OUTPUTS",
    .En = "Warehouse Outputs Files",
    .Es = "Archivos Salidas Almacén",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_OUTPUT", Identity("SQ_ID_FILE_WH_OUTPUT"), NotNull, "Id. Output File",
             "Id. Archivo Salida"},
            {"ID_OUTPUT", Varchar(32), NotNull, "Id. Output", "Id. Salida"},
            {"DS_FILE_OUTPUT", Varchar(100), NotNull, "File Output Name", "Nombre Archivo Salida"},
        } +
        FileContentColumns(),
};

const TTableDef Counters{
    .Name = "COUNTERS",
    .En = "Counters",
    .Es = "Contadores",
    .Columns =
        {
            {"CD_COUNTERS", Identity("SQ_CD_COUNTERS"), NotNull, "Counter Code", "Código Contador"},
            {"DTT_MODIFY", Timestamp(), NotNull, "Date Modify", "Fecha Modificación"},
            {"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
            {"COUNTER_CUSTOMERS", Integer(), NotNull, "Customers Counter", "Contador Clientes"},
            {"DIGITS_CUSTOMERS", Integer(), NotNull, "Customers Digits", "Dígitos Clientes"},
            {"COUNTER_SUPPLIERS", Integer(), NotNull, "Suppliers Counter", "Contador Proveedores"},
            {"DIGITS_SUPPLIERS", Integer(), NotNull, "Suppliers Digits", "Digitos Proveedores"},
            {"COUNTER_SHIPMENTS", Integer(), NotNull, "Shipments Counters", "Contador Envíos"},
            {"DIGITS_SHIPMENTS", Integer(), NotNull, "Shipments Digits", "Digitos Envíos"},
            {"COUNTER_BATCHES", Integer(), NotNull, "Batches Counter", "Contador Lotes"},
            {"DIGITS_BATCHES", Integer(), NotNull, "Batches Digits", "Digitos Lotes"},
            {"COUNTER_LOAD_SHEETS", Integer(), NotNull, "Load Sheets Counter", "Contador Hojas Carga"},
            {"DIGITS_LOAD_SHEETS", Integer(), NotNull, "Load Sheets Digits", "Digitos Hojas Carga"},
            {"COUNTER_STT_COMMISSIONS", Integer(), NotNull, "Settlement Commissions Counter",
             "Contador Liquidaciones"},
            {"DIGITS_STT_COMMISSIONS", Integer(), NotNull, "Settlement Commissions Digits",
             "Digitos Liquidaciones"},
            {"COUNTER_WH_ENTRIES", Integer(), NotNull, "Warehouse Entries Counter",
             "Contador Entradas Almacén"},
            {"DIGITS_WH_ENTRIES", Integer(), NotNull, "Warehouse Entries Digits", "Digitos Entradas Almacén"},
            {"COUNTER_WH_OUTPUTS", Integer(), NotNull, "Warehouse Outputs Counter",
             "Contador Salidas Almacén"},
            {"DIGITS_WH_OUTPUTS", Integer(), NotNull, "Warehouse Outputs Digits", "Digitos Salidas Almacén"},
        },
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> WhEntries() {
    return {&::WhEntries, &LinWhEntries, &FilesWhEntries};
}

QList<const TTableDef*> WhOutputs() {
    return {&::WhOutputs, &LinWhOutputs, &FilesWhOutputs};
}

QList<const TTableDef*> Counters() {
    return {&::Counters};
}

} // namespace InvoicingTablesB
