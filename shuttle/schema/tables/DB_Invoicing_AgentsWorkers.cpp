#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

const TTableDef Agents{
    .Name = "AGENTS",
    .En = "Agents",
    .Es = "Agents",
    .Columns =
        QList<TColumnDef>{
            {"CD_AGENT", Varchar(10), NotNull, "Agent Code", "Código Agente"},
            {"HIS_CODE", Varchar(20), Nullable, "His Code", "Su Código"},
            {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
            {"DS_AGENT", Varchar(50), Nullable, "Agent Name", "Nombre Agente"},
            {"DS_CONTACT", Varchar(80), Nullable, "Agent Contact", "Contacto Agente"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Linea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Población"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50), Nullable, "State", "Estado"},
            {"COUNTRY", Varchar(50), Nullable, "Country", "País"},
            {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
            {"EMAIL", Varchar(150), Nullable, "email", "email"},
            {"ACCOUNTING", Varchar(10), Nullable, "Accounting", "Contabilidad"},
            {"CD_AGENT_PARENT", Varchar(10), Nullable, "Parent Agent Code", "Código Agente Padre"},
            {"CD_CATEGORY", Varchar(5), Nullable, "Category Code", "Código Categoría"},
            {"CD_CONTRACT_TYPE", Varchar(5), Nullable, "Contract Type Code", "Código Tipo Contrato"},
            {"CD_PAYMENT_FORM", Varchar(3), Nullable, "Payment Form Code", "Código Forma de Pago"},
            {"CD_CURRENCY", Varchar(3), Nullable, "Currency Code", "Código Divisa"},
            {"IS_GROUP", Varchar(1), NotNull, "Is Group", "Es un Grupo"},
            {"PRC_COMMISSION", Numeric(15, 3), Nullable, "% Commission", "% Comisión"},
            {"DTE_ENTRY", Timestamp(), Nullable, "Date Entry", "Fecha Alta"},
            {"DTE_LEAVING", Timestamp(), Nullable, "Date Leaving", "Fecha Baja"},
            {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
            {"DS_BANK", Varchar(100), Nullable, "Bank Name", "Nombre Banco"},
            {"SWIFT", Varchar(12), Nullable, "Swift", "Swift"},
            {"IBAN", Varchar(40), Nullable, "IBAN", "IBAN"},
            {"CD_REP_GROUP_STT_COMMISSION", Varchar(25), Nullable, "Report Group Settlement Commission Code",
             "Código Informe Grupo Liquidación"},
            {"CD_REPORT_STT_COMMISSION", Varchar(100), Nullable, "Report Settlement Commissiion Code",
             "Código Informe Liquidación"},
            {"NCOPIES_STT_COMMISSION", Integer(), NotNull, "Number Copies Settlement Commission",
             "Numero Copias Liquidación"},
            {"REPORT_BY_STT_COMMISSION", Varchar(1), Nullable, "Report by Settlement Commission",
             "Emitir Informes Liquidación por"},
        } +
        FreeFieldColumns() +
        QList<TColumnDef>{
            {"HIS_PASSWORD", Varchar(40), Nullable, "His Password", "Su Password"},
            {"OBSERVATIONS", TextBlob().Segment(400), Nullable, "Observations", "Observaciones"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
};

const TTableDef FilesAgent{
    .Name = "FILES_AGENT",
    .En = "Files Agent",
    .Es = "Archivos Agente",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_AGENT", Identity("SQ_ID_FILE_AGENT"), NotNull, "Id. File Agent", "Id. Archivo Agente"},
            {"CD_AGENT", Varchar(10), NotNull, "Agent Code", "Código Agente"},
            {"DS_FILE_AGENT", Varchar(100), NotNull, "File Agent Name", "Nombre Archivo Agente"}} +
        FileContentColumns(),
};

const TTableDef AgentsCustFix{
    .Name = "AGENTS_CUST_FIX",
    .En = "Agents Customer Fix",
    .Es = "Comisión Fija Clientes",
    .Columns = {{"CD_AGENT", Varchar(10), NotNull, "Agent Code", "Código Agente"},
                {"CD_CUSTOMER", Varchar(15), NotNull, "Customer Code", "Código Cliente"},
                {"PRC_COMMISSION", Numeric(15, 3), Nullable, "% Commission", "% Comisión"}},
};

const TTableDef Workers{
    .Name = "WORKERS",
    .En = "Workers",
    .Es = "Obreros",
    .Columns =
        QList<TColumnDef>{
            {"CD_WORKER", Varchar(10), NotNull, "Worker Code", "Código Obrero"},
            {"DS_WORKER", Varchar(50), NotNull, "Worker Name", "Nombre Obrero"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Línea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Población"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50), Nullable, "State", "Estado"},
            {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"},
            {"COUNTRY", Varchar(30), Nullable, "Country", "País"},
            {"ACCOUNTING", Varchar(10), Nullable, "Accounting", "Contabilidad"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
            {"EMAIL", Varchar(150), Nullable, "email", "email"},
            {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
            {"ID_SOCIAL_SECURITY", Varchar(30), Nullable, "Id. Social Security", "Id. Seguridad Social"},
            {"CD_CATEGORY", Varchar(5), Nullable, "Category Code", "Código Categoría"},
            {"CD_CONTRACT_TYPE", Varchar(5), Nullable, "Contract Type Code", "Código Tipo Contrato"},
            {"CD_WORKER_PARENT", Varchar(10), Nullable, "Worker Parent Code", "Código Obrero Padre"},
            {"PRI_NORMAL_HOUR", Numeric(15, 3), Nullable, "Normal Hour Price", "Precio Hora Normal"},
            {"PRI_EXTRA_HOUR_MT", Numeric(15, 3), Nullable, "Extra Hour Price", "Precio Hora Extra"},
            {"PRI_EXTRA_HOUR_F", Numeric(15, 3), Nullable, "Extra Hour Friday Price",
             "Precio Hora Extra Viernes"},
            {"PRI_EXTRA_HOUR_S", Numeric(15, 3), Nullable, "Extra Hour Saturday Price",
             "Precio Hora Extra Sábado"},
            {"PRI_EXTRA_HOUR_NIGHT", Numeric(15, 3), Nullable, "Extra Hour Nigth Price",
             "Precio Hora Extra Noche"},
            {"PRI_EXTRA_HOUR_HOLIDAY", Numeric(15, 3), Nullable, "Extra Hour Holiday Price",
             "Precio Hora Extra Vacaciones"},
            {"SHOE_CLOTHING_SIZE", Varchar(50), Nullable, "Shoe Clothing Size", "Talla de Calzado"},
            {"DTE_CLOTHING_DELIVERY", Timestamp().OnFirebirdAndInterbase("DATE"), Nullable,
             "Date Clothing Delivery", "Fecha Entrega Calzado"},
            {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
            {"DTE_ENTRY", Timestamp(), Nullable, "Date Entry", "Fecha Alta"},
            {"DTE_LEAVING", Timestamp(), Nullable, "Date Leaving", "Fecha Baja"},
        } +
        FreeFieldColumns() +
        QList<TColumnDef>{
            {"HIS_PASSWORD", Varchar(40), Nullable, "His Password", "Su Password"},
            {"OBSERVATIONS", TextBlob().Segment(400).OnMSSQL("IMAGE"), Nullable, "Observations",
             "Observaciones"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
};

const TTableDef FilesWorker{
    .Name = "FILES_WORKER",
    .En = "Files Workers",
    .Es = "Archivos Obreros",
    .Columns = QList<TColumnDef>{{"ID_FILE_WORKER", Identity("SQ_ID_FILE_WORKER"), NotNull, "Id. File Worker",
                                  "Id. Archivo Obrero"},
                                 {"CD_WORKER", Varchar(10), NotNull, "Worker Code", "Código Obrero"},
                                 {"DS_FILE_WORKER", Varchar(100), NotNull, "File Worker Name",
                                  "Nombre Fichero Obrero"}} +
               FileContentColumns(),
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> Agents() {
    return {&::Agents, &FilesAgent, &AgentsCustFix};
}

QList<const TTableDef*> Workers() {
    return {&::Workers, &FilesWorker};
}

} // namespace InvoicingTablesB
