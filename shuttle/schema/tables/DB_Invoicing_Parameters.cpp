#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

// STATE, POSTAL_CODE and COUNTRY have other widths on SQL Server; the models
// check values against the narrower one.
const TTableDef Parameters{
    .Name = "PARAMETERS",
    .En = "Parameters",
    .Es = "Parámetros",
    .Columns =
        {
            {"CD_PARAMETERS", Identity("SQ_CD_PARAMETERS"), NotNull, "Parameters Code", "Código Parámetros"},
            {"DTT_MODIFY", Timestamp(), NotNull, "Modify Date", "Fecha Modificación"},
            {"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
            {"DS_ENTERPRISE", Varchar(80), Nullable, "Enterprise Name", "Nombre Empresa"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Línea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Población"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50).OnMSSQL("NVARCHAR(30)"), Nullable, "State", "Estado"},
            {"POSTAL_CODE", Varchar(10).OnMSSQL("NVARCHAR(50)"), Nullable, "Postal Code", "Código Postal"},
            {"COUNTRY", Varchar(30).OnMSSQL("NVARCHAR(10)"), Nullable, "Country", "País"},
            {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"PHONE_3", Varchar(15), Nullable, "Phone 3", "Teléfono 3"},
            {"WEB_ADDRESS", Varchar(100), Nullable, "Web Address", "Dirección Web"},
            {"EMAIL", Varchar(150), NotNull, "email", "email"},
            {"NAME_RECEIVER", Varchar(200), Nullable, "Receiver Name", "Nombre Receptor"},
            {"ID_FISCAL_RECEIVER", Varchar(25), Nullable, "Id. Fiscal Receiver", "Id. Fiscal Receptor"},
            {"DTE_CLOSING", Timestamp(), Nullable, "Date Closing", "Fecha Cierre"},
            {"CD_CURRENCY", Varchar(3), Nullable, "Currency Code", "Código Divisa"},
            {"SURCHARGE", Varchar(1), NotNull, "Surcharge", "Recargo Equivalencia"},
            {"USE_INVOICING_TO_ORIGIN", Varchar(1), NotNull, "Use Invoicing to Origing",
             "Facturación a Origen"},
            {"PREFIX_CUSTOMER_ACCOUNT", Varchar(6), Nullable, "Prefix Customer Account",
             "Prefijo Cuenta Cliente"},
            {"PREFIX_SUPPLIER_ACCOUNT", Varchar(6), Nullable, "Prefis Supplier Account",
             "Prefijo Cuenta Proveedor"},
            {"WORKING_DATE", Timestamp(), NotNull, "Working Date", "Fecha de Trabajo"},
            {"SELECT_WORKING_DATE", Varchar(1), NotNull, "Select Working Date",
             "Seleccionar Fecha de Trabajo"},
            {"CONFIRM_DAY_OF_WEEK", Varchar(1), NotNull, "Confirm Day of Week", "Confirmar Dia de la Semana"},
            {"NCOPIES_DEFAULT", Integer(), NotNull, "Number of Copies by Default",
             "Número de Copias por defecto"},
            {"BDG_PRS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Budgets Purchases",
             "Grupo de Informes Presupuestos Compras"},
            {"BDG_SLS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Budgets Sales",
             "Grupo de Informes Presupuestos Ventas"},
            {"ORD_PRS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Orders Purchases",
             "Grupo de Informes Pedidos Compras"},
            {"ORD_SLS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Orders Sales",
             "Grupo de Informes Pedidos Ventas"},
            {"ORD_MNF_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Orders Manufacturing",
             "Grupo de Informes Pedidos Manufacturing"},
            {"DLN_PRS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Delivery Notes Purchases",
             "Grupo de Informes Albaranes Compras"},
            {"DLN_SLS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Delivery Notes Sales",
             "Grupo de Informes Albaranes Ventas"},
            {"INV_PRS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Invoices Purchases",
             "Grupo de Informes Facturas Compras"},
            {"INV_SLS_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Invoices Sales",
             "Grupo de Informes Facturas Ventas"},
            {"EVT_PAY_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Event Payments",
             "Grupo de Informes Eventos de Pago"},
            {"EVT_COL_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Event Collection",
             "Grupo de Informes Eventos de Cobro"},
            {"STT_CMM_CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Settlement Commissions",
             "Grupo de Informes Liquidaciones Comisiones"},
            {"DOC_COMMISSIONS", Varchar(7), NotNull, "Documento Commissions", "Documento de Comisiones"},
            {"FILTER_DOCUMENTS", Varchar(500), Nullable, "Filter Documents", "Filtro Documentos"},
            {"FILTER_IMAGES", Varchar(500), Nullable, "Filter Images", "Filtro Imágentes"},
            {"FORMAT_INTEGER", Varchar(30), NotNull, "Format Integer", "Formato Enteros"},
            {"FORMAT_DECIMAL", Varchar(30), NotNull, "Format Decimal", "Formato Decimales"},
            {"FORMAT_CODE", Varchar(30), NotNull, "Format Code", "Formato Códigos"},
            {"FORMAT_PERCENTAGE", Varchar(30), NotNull, "Format Percentage", "Formato Porcentajes"},
            {"FORMAT_PRICE", Varchar(30), NotNull, "Format Price", "Formato Precios"},
            {"FORMAT_IMPORT", Varchar(30), NotNull, "Format Import", "Formato Importes"},
            {"FORMAT_QUANTITY", Varchar(30), NotNull, "Format Quantity", "Formato Cantidades"},
            {"FORMAT_DATE", Varchar(30), NotNull, "Format Date", "Formato Fechas"},
            {"FORMAT_TIME", Varchar(30), NotNull, "Format Time", "Formato Hora"},
            {"FORMAT_DATE_TIME", Varchar(30), NotNull, "Format Datetime", "Formato Fecha y Hora"},
            {"FORMAT_DIMENSIONS", Varchar(30), NotNull, "Format Dimensions", "Formato Dimensiones"},
            {"FORMAT_POSITIONS", Varchar(30), NotNull, "Format Positions", "Formato Posiciones"},
            {"FORMAT_ROTATIONS", Varchar(30), NotNull, "Format Rotations", "Formato Rotaciones"},
            {"CD_ADDRESS_TYPE_BDG", Varchar(3), Nullable, "Address Type Code for Budgets",
             "Código Tipo Dirección Presupuestos"},
            {"CD_ADDRESS_TYPE_ORD", Varchar(3), Nullable, "Address Type Code for Orders",
             "Código Tipo Dirección Pedidos"},
            {"CD_ADDRESS_TYPE_DLN", Varchar(3), Nullable, "Address Type Code for Delivery Notes",
             "Código Tipo Dirección Albaranes"},
            {"CD_ADDRESS_TYPE_INV", Varchar(3), Nullable, "Address Type Code for Invoices",
             "Código Tipo Dirección Facturas"},
            {"SHOW_CUSTOMER_LIST_AUTO", Varchar(1), NotNull, "Show Customer List Automatically",
             "Mostrar Lista Clientes Automáticamente"},
            {"SHOW_SUPPLIER_LIST_AUTO", Varchar(1), NotNull, "Show Supplier List Automatically",
             "Mostrar Lista Proveedores Automáticamente"},
            {"SHOW_ITEM_LIST_AUTO", Varchar(1), NotNull, "Show Item List Automatically",
             "Mostrar Lista Artículos Automáticamente"},
            {"DEPLOY_CONFIG_ON_ITEM_INSERT", Varchar(1), NotNull, "Deploy Configuration on Item Insertion",
             "Desplegar Configuración al Insertar el Artículo"},
        },
};

const TTableDef FilesEnterprise{
    .Name = "FILES_ENTERPRISE",
    .En = "Enterprise Files",
    .Es = "Archivos Empresa",
    .Columns = QList<TColumnDef>{{"ID_FILE_ENTERPRISE", Identity("SQ_ID_FILE_ENTERPRISE"), NotNull,
                                  "Id. File Enterprise", "Id. Archivo Empresa"},
                                 {"DS_FILE_ENTERPRISE", Varchar(100), NotNull, "File Enterprise Name",
                                  "Nombre Archivo Empresa"}} +
               FileContentColumns(),
};

const TTableDef ImagesEnterprise{
    .Name = "IMAGES_ENTERPRISE",
    .En = "Enterprise Images",
    .Es = "Imágenes Empresa",
    .Columns = QList<TColumnDef>{{"ID_IMAGE_ENTERPRISE", Identity("SQ_ID_IMAGE_ENTERPRISE"), NotNull,
                                  "Id. Image Enterprise", "Id. Imagen Empresa"},
                                 {"DS_IMAGE_ENTERPRISE", Varchar(100), NotNull, "Image Enterprise Name",
                                  "Nombre Imagen Empresa"}} +
               FileContentColumns(),
};

// The labels of the spare columns, each text 40: PREFIX_1 ... PREFIX_n, with two digits
// when there are ten.
QList<TColumnDef> FreeFieldCaptions() {
    QList<TColumnDef> columns{{"CD_FREE_FIELDS", Identity("SQ_CD_FREE_FIELDS"), NotNull},
                              {"DTT_MODIFY", Timestamp(), NotNull},
                              {"CD_USER", Varchar(12), NotNull}};
    const QList<QPair<const char*, int>> runs{
        {"ITEM_FIELD_PRS", 5},    {"ITEM_FIELD_SLS", 5},    {"AGENT_FIELD", 10},
        {"WORKER_FIELD", 10},     {"CUSTOMER_FIELD", 10},   {"SUPPLIER_FIELD", 10},
        {"BDG_SLS_FIELD", 10},    {"BDG_PRS_FIELD", 10},    {"LIN_BDG_SLS_FIELD", 5},
        {"LIN_BDG_PRS_FIELD", 5}, {"ORD_SLS_FIELD", 10},    {"ORD_MNF_FIELD", 10},
        {"ORD_PRS_FIELD", 10},    {"LIN_ORD_SLS_FIELD", 5}, {"LIN_ORD_MNF_FIELD", 5},
        {"LIN_ORD_PRS_FIELD", 5}, {"DLN_SLS_FIELD", 10},    {"DLN_PRS_FIELD", 10},
        {"LIN_DLN_SLS_FIELD", 5}, {"LIN_DLN_PRS_FIELD", 5}, {"INV_SLS_FIELD", 10},
        {"INV_PRS_FIELD", 10},    {"LIN_INV_SLS_FIELD", 5}, {"LIN_INV_PRS_FIELD", 5},
        {"STT_CMM_FIELD", 10},    {"LIN_STT_CMM_FIELD", 5}};
    for (const auto& [prefix, count] : runs)
        for (int n = 1; n <= count; ++n)
            columns.append({QStringLiteral("%1_%2")
                                .arg(QLatin1String(prefix))
                                .arg(n, count > 9 ? 2 : 1, 10, QLatin1Char('0')),
                            Varchar(40)});
    return columns;
}

// The captions the enterprise gives its free fields; no names registered.
const TTableDef FreeFields{.Name = "FREE_FIELDS", .Columns = FreeFieldCaptions()};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> Parameters() {
    return {&::Parameters, &FilesEnterprise, &ImagesEnterprise};
}

QList<const TTableDef*> FreeFields() {
    return {&::FreeFields};
}

} // namespace InvoicingTablesB
