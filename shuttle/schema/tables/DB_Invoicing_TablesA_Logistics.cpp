#include "DB_Invoicing_TablesA.h"

namespace {

// Text BLOB SUB_TYPE TEXT in both Firebird and InterBase, without collation; IMAGE on SQL Server.
TColumnType PlainTextBlob() {
    return TextBlob().OnInterbase("BLOB SUB_TYPE TEXT").Segment(400).NoCollation().OnMSSQL("IMAGE");
}

// Phones, WhatsApp, fiscal id, web and mail, the same in warehouses and carriers.
QList<TColumnDef> ContactColumns() {
    return {
        {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
        {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
        {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
        {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
        {"WEB_ADDRESS", Varchar(100), Nullable, "Web Address", "Dirección Web"},
        {"EMAIL", Varchar(150), Nullable, "email", "email"},
    };
}

const TTableDef WarehousesTable{
    .Name = "WAREHOUSES",
    .En = "Warehouses",
    .Es = "Almacenes",
    .Columns =
        QList<TColumnDef>{{"CD_WAREHOUSE", Varchar(5), NotNull, "Warehouse Code", "Código Almacén"},
                          {"DS_WAREHOUSE", Varchar(50), NotNull, "Warehosue Name", "Nombre Almacén"},
                          {"RESPONSIBLE", Varchar(50), Nullable, "Responsible", "Responsable"},
                          {"ADDR_LINE_1", Varchar(100), Nullable, "Address", "Dirección"},
                          {"ADDR_LINE_2", Varchar(100), Nullable, "Address", "Dirección"},
                          {"CITY", Varchar(50), Nullable, "City", "Población"},
                          {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
                          {"STATE", Varchar(50), Nullable, "State", "Estado"},
                          {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"},
                          {"COUNTRY", Varchar(30), Nullable, "Country", "País"}} +
        ContactColumns() +
        QList<TColumnDef>{{"TAX_ZONE", Varchar(20), NotNull, "Tax Zone", "Zona Impositiva"},
                          {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
                          {"OBSERVATIONS", PlainTextBlob(), Nullable, "Observacions", "Observaciones"}},
};

// Registered under the same names as WAREHOUSES.
const TTableDef WhLocationsTable{
    .Name = "WH_LOCATIONS",
    .En = "Warehouses",
    .Es = "Almacenes",
    .Columns = {{"CD_WAREHOUSE", Varchar(5), NotNull, "Warehouse Code", "Código Almacén"},
                {"CD_LOCATION", Varchar(10), NotNull, "Location Code", "Código Localización"}},
};

const TTableDef MovementTypesTable{
    .Name = "MOVEMENT_TYPES",
    .En = "Movement Types",
    .Es = "Tipos de Movimiento",
    .Columns = {{"CD_MOVEMENT_TYPE", Varchar(5), NotNull, "Movement Type Code", "Código Tipo Movimiento"},
                {"DS_MOVEMENT_TYPE", Varchar(30), NotNull, "Movement Type Name", "Nombre Tipo Movimiento"},
                {"DIRECTION", Varchar(1), NotNull, "Direction", "Dirección"}},
};

const TTableDef WhMovementsTable{
    .Name = "WH_MOVEMENTS",
    .En = "Movements",
    .Es = "Movimientos",
    .Columns = {{"ID_MOVEMENT", Identity("SQ_ID_MOVEMENT"), NotNull, "Id. Movement", "Id. Movimiento"},
                {"DTT_MOV_REGISTRY", Timestamp(), NotNull, "Mov. Registry", "Registro Movimiento"},
                {"CD_WAREHOUSE", Varchar(5), NotNull, "Warehouse Code", "Código Almacén"},
                {"CD_LOCATION", Varchar(10), Nullable, "Location Code", "Código Localización"},
                {"CD_MOVEMENT_TYPE", Varchar(5), NotNull, "Movement Type Code", "Código Tipo Movimiento"},
                {"ID_DOC", Varchar(32), NotNull, "Id. Document", "Id. Documento"},
                {"LN_DOC", Integer(), NotNull, "Line Document", "Línea Documento"},
                {"DTE_DOC", Timestamp(), NotNull, "Date Document", "Fecha Documento"},
                {"CD_ITEM", Varchar(18), Nullable, "Item Code", "Código Artículo"},
                {"DS_ITEM", Varchar(80), Nullable, "Item Name", "Nombre Artículo"},
                {"DS_STOCK", Varchar(80), Nullable, "Stock Description", "Descripción Stock"},
                {"CD_MEASURE_UNIT", Varchar(3), NotNull, "Measure Unit Code", "Código Unidad Medida"},
                {"QTY_QUANTITY", Decimal(15, 3), NotNull, "Quantity", "Cantidad"},
                {"PRICE", Decimal(15, 3), Nullable, "Price", "Precio"},
                {"COST", Decimal(15, 3), Nullable, "Cost", "Coste"},
                {"IMP_STOCK_VALUE", Decimal(15, 3), Nullable, "Stock Value", "Valor Almacén"}},
};

const TTableDef TransportsTable{
    .Name = "TRANSPORTS",
    .En = "Transports",
    .Es = "Transportes",
    .Columns =
        QList<TColumnDef>{{"CD_TRANSPORT", Varchar(10), NotNull, "Transport Code", "Código Transporte"},
                          {"DS_TRANSPORT", Varchar(50), NotNull, "Transport Name", "Nombre Transporte"},
                          {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Linea 1)"},
                          {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Linea 2)"},
                          {"CITY", Varchar(50), Nullable, "City", "Población"},
                          {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
                          {"STATE", Varchar(50), Nullable, "State", "Estado"},
                          {"COUNTRY", Varchar(50), Nullable, "Contry", "País"},
                          {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"}} +
        ContactColumns() +
        QList<TColumnDef>{{"CD_CURRENCY", Varchar(3), Nullable, "Currency Code", "Código Divisa"},
                          {"PRI_DISPATCH", Numeric(15, 3), Nullable, "Price Dispatch", "Precio por envío"},
                          {"PRI_KILO", Numeric(15, 3), Nullable, "Price Kg", "Precio por Kg."},
                          {"PRI_VOLUME", Numeric(15, 3), Nullable, "Price Volume", "Precio por Volumen"},
                          {"ASSESSMENT", Numeric(15, 3), Nullable, "Assesment", "Valoración"},
                          {"OBSERVATIONS", TextBlob().Segment(400).OnMSSQL("IMAGE"), Nullable, "Observations",
                           "Observaciones"}},
};

const TTableDef FilesTransportTable{
    .Name = "FILES_TRANSPORT",
    .En = "Files Transport",
    .Es = "Archivos Transporte",
    .Columns = {{"ID_FILE_TRANSPORT", Identity("SQ_ID_FILE_TRANSPORT"), NotNull, "Id. Transport File",
                 "Id. Archivo Transporte"},
                {"CD_TRANSPORT", Varchar(10), NotNull, "Transport Code", "Código Transporte"},
                {"DS_FILE_TRANSPORT", Varchar(100), NotNull, "File Transport Name",
                 "Nombre Archivo Transporte"},
                {"DTE_INSERT", Timestamp(), NotNull, "Date Insertion", "Fecha de Inserción"},
                {"BLOB_FILE", BinaryBlob(), Nullable, "File", "Archivo"}},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> Warehouses() {
    return {&WarehousesTable};
}

QList<const TTableDef*> WhLocations() {
    return {&WhLocationsTable};
}

QList<const TTableDef*> MovementTypes() {
    return {&MovementTypesTable};
}

QList<const TTableDef*> WhMovements() {
    return {&WhMovementsTable};
}

QList<const TTableDef*> Transports() {
    return {&TransportsTable, &FilesTransportTable};
}

} // namespace InvoicingTablesA
