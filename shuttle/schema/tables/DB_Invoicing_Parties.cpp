#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

const TTableDef Customers{
    .Name = "CUSTOMERS",
    .En = "Customers",
    .Es = "Clientes",
    .Columns =
        QList<TColumnDef>{
            {"CD_CUSTOMER", Varchar(15), NotNull, "Customer Code", "Código Cliente"},
            {"HIS_CODE", Varchar(20), Nullable, "His Code", "Su Código"},
            {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
            {"ACCOUNT_BLOCKED", Varchar(1), NotNull, "Account Blocked", "Cuenta Bloqueada"},
            {"DS_CUSTOMER", Varchar(80), Nullable, "Customer Name", "Nombre Cliente"},
            {"DS_CONTACT", Varchar(80), Nullable, "Contact Name", "Nombre Contacto"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Línea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Población"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50), Nullable, "State", "Estado"},
            {"COUNTRY", Varchar(30), Nullable, "Country", "País"},
            {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"},
            {"ACCOUNTING_TYPE", Varchar(1), Nullable, "Accounting Type", "Tipo Contable"},
            {"ACCOUNTING", Varchar(10), Nullable, "Accounting", "Cuenta Contable"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"PHONE_3", Varchar(15), Nullable, "Phone 3", "Teléfono 3"},
            {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
            {"WEB_ADDRESS", Varchar(100), Nullable, "Web Address", "Dirección Web"},
            {"EMAIL", Varchar(150), Nullable, "email", "email"},
            {"CD_PAYMENT_FORM", Varchar(3), Nullable, "Payment Form Code", "Código Forma de Pago"},
            {"CD_SCHEMA", Varchar(12), Nullable, "Schema Prices Code", "Código Esquema Precios"},
            {"CD_ACTIVITY", Varchar(3), Nullable, "Activity Code", "Código Actividad"},
            {"CD_ZONE", Varchar(3), Nullable, "Zone Code", "Código Zona"},
            {"CD_CUSTOMER_TYPE", Varchar(3), Nullable, "Customer Type Code", "Código Tipo Cliente"},
            {"CD_AGENT", Varchar(10), Nullable, "Agent Code", "Código Agente"},
            {"CD_GROUP", Varchar(10), Nullable, "Group Code", "Código Grupo"},
            {"CD_ROUTE", Varchar(3), Nullable, "Route Code", "Código Ruta"},
            {"CD_CURRENCY", Varchar(3), Nullable, "Currency Code", "Código Divisa"},
            {"CD_TRANSPORT", Varchar(10), Nullable, "Transport Code", "Código Transporte"},
            {"CD_DISCOUNT_FIX", Varchar(3), Nullable, "Discount Fix Code", "Código Descuento Fijo"},
            {"CD_DISCOUNT_PP", Varchar(3), Nullable, "Discount Prompt Code", "Código Descuento Contado"},
            {"CD_WITHHOLDING_TYPE", Varchar(3), Nullable, "Withholding Type Code", "Código Tipo Retención"},
            {"FREIGHT_TYPE", Varchar(1), Nullable, "Freight Type", "Tipo de Portes"},
            {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
            {"DTE_ENTRY", Timestamp(), Nullable, "Date Entry", "Fecha Alta"},
            {"DTE_UPDATE", Timestamp(), Nullable, "Date Update", "Fecha Actualización"},
            {"THE_PASSWORD", Varchar(40), Nullable, "Password", "Password"},
            {"NEW_PASSWORD", Varchar(40), Nullable, "New Password", "Nuevo Password"},
            {"PWD_VERIFIED", Varchar(1), NotNull, "Password Verified", "Password Verificado"},
            {"STATUS", Varchar(3), Nullable, "Status", "Estado"},
            {"PWD_TENTATIVES", Integer(), Nullable, "Password Attempts", "Tentantivas Password"},
            {"VERIFIED_DATA", Varchar(1), NotNull, "Verified Data", "Datos Verificados"},
            {"NEWS_LETTERS", Varchar(1), NotNull, "News Letters", "News Letters"},
            {"OUR_ADVERTISING", Varchar(1), NotNull, "Our Advertising", "Publicidad"},
            {"OFFERS", Varchar(1), NotNull, "Offers", "Ofertas"},
            {"COMMUNICATE_BY", Varchar(1), NotNull, "Communicate by", "Comunicar por"},
            {"BILLING_PERIOD", Varchar(1), NotNull, "Billing Period", "Periodo de Facturación"},
            {"GROUPING_RULE", Varchar(1), NotNull, "Grouping Rule", "Regla de Agrupación"},
            {"MINIMUM_ORDER", Numeric(15, 3), Nullable, "Minimun Order", "Pedido Mínimo"},
            {"BILLING_DAY_1", Integer(), Nullable, "Billing Day 1", "Día de Facturación 1"},
            {"BILLING_DAY_2", Integer(), Nullable, "Billing Day 2", "Día de Facturación 2"},
            {"MONTH_WO_PAYMENT_1", Integer(), Nullable, "Month Without Payment 1", "Mes de no Pago 1"},
            {"MONTH_WO_PAYMENT_2", Integer(), Nullable, "Month Without Payment 2", "Mes de no Pago 2"},
            {"PAYDAY_1", Integer(), Nullable, "Payday 1", "Día de Pago 1"},
            {"PAYDAY_2", Integer(), Nullable, "Payday 2", "Día de Pago 2"},
            {"PAYDAY_3", Integer(), Nullable, "Payday 3", "Día de Pago 3"},
            {"PAYDAY_4", Integer(), Nullable, "Payday 4", "Día de Pago 4"},
            {"CD_CUSTOMER_HEADER", Varchar(15), Nullable, "Customer Header Code", "Código Cliente Cabecera"},
            {"BILL_TO_HEADER", Varchar(1), NotNull, "Bill to Header", "Facturar a Cabecera"},
            {"DS_BANK", Varchar(100), Nullable, "Bank Name", "Nombre Banco"},
            {"SWIFT", Varchar(12), Nullable, "Swift", "Swift"},
            {"IBAN", Varchar(40), Nullable, "IBAN", "IBAN"},
            {"CD_TAX", Varchar(1), Nullable, "Tax Code", "Código Impuesto"},
            {"APPLY_SURCHARGE", Varchar(1), NotNull, "Apply Surcharge", "Aplicar Recargo"},
            {"APPLY_RETENTION", Varchar(1), NotNull, "Apply Retention", "Aplicar Retención"},
            {"PRC_RETENTION", Numeric(15, 3), Nullable, "% Retention", "% Retención"},
            {"RETENTION_TYPE", Varchar(2), NotNull, "Retention Type", "Tipo Retención"},
            {"VAT_REGIME", Varchar(1), Nullable, "VAT Regime", "Regimen IVA"},
            {"RISK_DOSSIER", Varchar(50).NoCollation(), Nullable, "Risk Dossier", "Documento de Riesgos"},
            {"RISK_COVERED", Numeric(15, 3), Nullable, "Risk Covered", "Riesgo Cubierto"},
            {"RISK_DATE", Timestamp(), Nullable, "Risk Date", "Fecha Riesgo"},
            {"RISK_STATE", Varchar(1), Nullable, "Risk State", "Estado Riesgo"},
            {"CD_REP_GROUP_BDG_SLS", Varchar(25), Nullable, "Report Group Budgets Sales Code",
             "Código Grupo Informes Presupuestos Venta"},
            {"CD_REPORT_BDG_SLS", Varchar(100), Nullable, "Report Budgets Sales Code",
             "Informe Presupuestos Ventas"},
            {"NCOPIES_BDG_SLS", Integer(), NotNull, "Nr Copies Budgets Sales",
             "Nº Copias Presupuestos Venta"},
            {"REPORT_BY_BDG_SLS", Varchar(1), Nullable, "Report by Budgets Sales",
             "Emitir Presupuestos Ventas por"},
            {"CD_REP_GROUP_ORD_SLS", Varchar(25), Nullable, "Report Group Orders Sales Code",
             "Código Grupo Informes Pedidos Venta"},
            {"CD_REPORT_ORD_SLS", Varchar(100), Nullable, "Report Orders Sales Code",
             "Informe Pedidos Ventas"},
            {"NCOPIES_ORD_SLS", Integer(), NotNull, "Nr Copies Orders Sales", "Nº Copias Pedidos Venta"},
            {"REPORT_BY_ORD_SLS", Varchar(1), Nullable, "Report by Orders Sales",
             "Emitir Pedidos Ventas por"},
            {"CD_REP_GROUP_ORD_MNF", Varchar(25), Nullable, "Report Group Orders Manufacturing Code",
             "Código Grupo Informes Pedidos Manufacturing"},
            {"CD_REPORT_ORD_MNF", Varchar(100), Nullable, "Report Orders Manufacturing Code",
             "Informe Pedidos Manufacturing"},
            {"NCOPIES_ORD_MNF", Integer(), NotNull, "Nr Copies Orders Manufacturing",
             "Nº Copias Pedidos Manufacturing"},
            {"REPORT_BY_ORD_MNF", Varchar(1), Nullable, "Report by Orders Manufacturing",
             "Emitir Pedidos Manufacturing por"},
            {"CD_REP_GROUP_DLN_SLS", Varchar(25), Nullable, "Report Group Delivery Notes Sales Code",
             "Código Grupo Informes Albaranes Venta"},
            {"CD_REPORT_DLN_SLS", Varchar(100), Nullable, "Report Delivery Notes Sales Code",
             "Informe Albaranes Venta"},
            {"NCOPIES_DLN_SLS", Integer(), NotNull, "Nr Copies Delivery Notes Sales",
             "Nº Copias Albaranes Venta"},
            {"REPORT_BY_DLN_SLS", Varchar(1), Nullable, "Report by Delivery Notes Sales",
             "Emitir Albaranes Venta por"},
            {"CD_REP_GROUP_INV_SLS", Varchar(25), Nullable, "Report Group Invoices Sales Code",
             "Código Grupo Informes Facturas Venta"},
            {"CD_REPORT_INV_SLS", Varchar(100), Nullable, "Report Invoices Sales Code",
             "Informe Facturas Venta"},
            {"NCOPIES_INV_SLS", Integer(), NotNull, "Nr Copies Invoices Sales", "Nº Copias Facturas Venta"},
            {"REPORT_BY_INV_SLS", Varchar(1), Nullable, "Report by Invoices Sales",
             "Emitir Facturas Venta por"},
            {"CD_REP_GROUP_REC_SLS", Varchar(25), Nullable, "Report Group Receives Code",
             "Código Grupo Informes Recibos Venta"},
            {"CD_REPORT_REC_SLS", Varchar(100), Nullable, "Report Receives Sales Code",
             "Informe Recibos Venta"},
            {"NCOPIES_REC_SLS", Integer(), NotNull, "Nr Copies Receives Sales", "Nº Copias Recibos Venta"},
            {"REPORT_BY_REC_SLS", Varchar(1), Nullable, "Report by Receives Sales",
             "Emitir Recibos Venta por"},
        } +
        FreeFieldColumns() +
        QList<TColumnDef>{
            {"SHOW_REMARK", Varchar(1), NotNull, "Show Remark", "Muestra Comentarios"},
            {"SHOW_DS_TECHNICAL", Varchar(1), NotNull, "Show Technical Description",
             "Muestra Descripción Técnica"},
            {"SHOW_DS_EXPLAINED", Varchar(1), NotNull, "Show Explained Description",
             "Muestra Descripción Detallada"},
            {"REMARK", Varchar(200), Nullable, "Remark", "Comentarios"},
            {"NOTES",
             TextBlob().OnInterbase("BLOB SUB_TYPE TEXT").Segment(400).OnMSSQL("IMAGE").NoCollation(),
             Nullable, "Notes", "Notas"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
};

const TTableDef FilesCustomer{
    .Name = "FILES_CUSTOMER",
    .En = "Customer Files",
    .Es = "Archivos Cliente",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_CUSTOMER", Identity("SQ_ID_FILE_CUSTOMER"), NotNull, "Id. File Customer",
             "Id. Archivo Cliente"},
            {"CD_CUSTOMER", Varchar(15), NotNull, "Customer Code", "Código Cliente"},
            {"DS_FILE_CUSTOMER", Varchar(100), NotNull, "File Customer Name", "Nombre Archivo Cliente"},
        } +
        FileContentColumns(),
};

const TTableDef CustAddresses{
    .Name = "CUST_ADDRESSES",
    .En = "Customer Addresses",
    .Es = "Direcciónes Cliente",
    .Columns =
        {
            {"CD_CUSTOMER", Varchar(15), NotNull, "Customer Code", "Código Cliente"},
            {"ID_CUSTADDRESS", Identity("SQ_ID_CUSTADDRESS"), NotNull, "Id. Customer Address",
             "Id. Dirección Cliente"},
            {"CD_ADDRESS_TYPE", Varchar(3), NotNull, "Address Type Code", "Código Tipo Dirección"},
            {"BY_DEFAULT", Varchar(1), NotNull, "By Default", "Por Defecto"},
            {"CONTACT_PERSON", Varchar(100), Nullable, "Contact Person", "Persona Contacto"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Línea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Población"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50), Nullable, "State", "State"},
            {"COUNTRY", Varchar(50), Nullable, "Country", "Country"},
            {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Postal Code"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
            {"EMAIL", Varchar(150), Nullable, "email", "email"},
            {"REMARK", Varchar(200), Nullable, "Remark", "Remark"},
        },
};

const TTableDef DiscDocCustomer{
    .Name = "DISC_DOC_CUSTOMER",
    .En = "Discounts Document Customer",
    .Es = "Descuentos en Documento de Clientes",
    .Columns =
        {
            {"CD_CUSTOMER", Varchar(15), NotNull, "Customer Code", "Código Cliente"},
            {"NM_DISCOUNT", Integer(), NotNull, "Nr Discount", "Nº Descuento"},
            {"CD_DISCOUNT", Varchar(3), NotNull, "Discount Code", "Código Descuento"},
        },
    .Keys = {PrimaryKey("PK_DISC_DOC_CUSTOMER", {"CD_CUSTOMER", "NM_DISCOUNT"})},
};

const TTableDef Suppliers{
    .Name = "SUPPLIERS",
    .En = "Suppliers",
    .Es = "Proveedores",
    .Columns =
        QList<TColumnDef>{
            {"CD_SUPPLIER", Varchar(15), NotNull, "Supplier Code", "Código Proveedor"},
            {"HIS_CODE", Varchar(20), Nullable, "His Code", "Su Código"},
            {"ID_FISCAL", Varchar(25), Nullable, "Id. Fiscal", "Id. Fiscal"},
            {"DS_SUPPLIER", Varchar(80), Nullable, "Supplier Name", "Nombre Proveedor"},
            {"DS_CONTACT", Varchar(80), Nullable, "Contact Name", "Contacto"},
            {"ADDR_LINE_1", Varchar(100), Nullable, "Address (Line 1)", "Dirección (Línea 1)"},
            {"ADDR_LINE_2", Varchar(100), Nullable, "Address (Line 2)", "Dirección (Línea 2)"},
            {"CITY", Varchar(50), Nullable, "City", "Dirección (Línea 3)"},
            {"PROVINCE", Varchar(50), Nullable, "Province", "Provincia"},
            {"STATE", Varchar(50), Nullable, "State", "Estado"},
            {"COUNTRY", Varchar(30), Nullable, "Country", "País"},
            {"POSTAL_CODE", Varchar(10), Nullable, "Postal Code", "Código Postal"},
            {"ACCOUNTING_TYPE", Varchar(1), Nullable, "Accounting Type", "Tipo Contable"},
            {"ACCOUNTING", Varchar(10), Nullable, "Accounting", "Cuenta Contable"},
            {"PHONE_1", Varchar(15), Nullable, "Phone 1", "Teléfono 1"},
            {"PHONE_2", Varchar(15), Nullable, "Phone 2", "Teléfono 2"},
            {"PHONE_3", Varchar(15), Nullable, "Phone 3", "Teléfono 3"},
            {"WHATSAPP", Varchar(1), Nullable, "WhatsApp", "WhatsApp"},
            {"WEB_ADDRESS", Varchar(100), Nullable, "Web Address", "Dirección Web"},
            {"EMAIL", Varchar(150), Nullable, "email", "email"},
            {"CD_PAYMENT_FORM", Varchar(3), Nullable, "Payment Formn Code", "Código Forma de Pago"},
            {"CD_SCHEMA", Varchar(12), Nullable, "Price Schema Code", "Código Esquema Precios"},
            {"CD_ACTIVITY", Varchar(3), Nullable, "Activity Code", "Código Actividad"},
            {"CD_ZONE", Varchar(3), Nullable, "Zone Code", "Código Zona"},
            {"CD_SUPPLIER_TYPE", Varchar(3), Nullable, "Supplier Type Code", "Código Tipo Proveedor"},
            {"CD_AGENT", Varchar(10), Nullable, "Agent Code", "Código Agente"},
            {"CD_ROUTE", Varchar(3), Nullable, "Route Code", "Código Ruta"},
            {"CD_CURRENCY", Varchar(3), Nullable, "Currenty Code", "Código Divisa"},
            {"CD_TRANSPORT", Varchar(10), Nullable, "Transport Code", "Código Transporte"},
            {"CD_DISCOUNT_FIX", Varchar(3), Nullable, "Fix Discount Code", "Código Descuento Fijo"},
            {"CD_DISCOUNT_PP", Varchar(3), Nullable, "Prompt Discount Code", "Codigo Descuento Contado"},
            {"CD_WITHHOLDING_TYPE", Varchar(3), Nullable, "Whithholding Type Code", "Código Tipo Retención"},
            {"FREIGHT_TYPE", Varchar(1), Nullable, "Freight Type", "Tipo Portes"},
            {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
            {"DTE_ENTRY", Timestamp(), Nullable, "Date Entry", "Fecha Alta"},
            {"DTE_UPDATE", Timestamp(), Nullable, "Date Update", "Fecha Actualización"},
            {"THE_PASSWORD", Varchar(40), Nullable, "Password", "Password"},
            {"PWD_VERIFIED", Varchar(1), NotNull, "Password Verified", "Password Verificado"},
            {"VERIFICATION_KEY", Varchar(40), Nullable, "Verification Key", "Clave de Verificación"},
            {"STATUS", Varchar(3), Nullable, "Status", "Estado"},
            {"PWD_TENTATIVES", Integer(), Nullable, "Password Attempts", "Password Intentos"},
            {"BILLING_PERIOD", Varchar(1), NotNull, "Billing Period", "Periodo Facturación"},
            {"GROUPING_RULE", Varchar(1), NotNull, "Grouping Rule", "Regla Agrupación"},
            {"DS_BANK", Varchar(100), Nullable, "Bank Name", "Nombre Banco"},
            {"SWIFT", Varchar(12), Nullable, "Swift", "Swift"},
            {"IBAN", Varchar(40), Nullable, "IBAN", "IBAN"},
            {"MINIMUM_ORDER", Numeric(15, 3), Nullable, "Minimum Order", "Pedido Mínimo"},
            {"MONTH_WO_PAYMENT_1", Integer(), Nullable, "Month Without Payment 1", "Mes de no Pago 1"},
            {"MONTH_WO_PAYMENT_2", Integer(), Nullable, "Month Without Payment 2", "Mes de no Pago 2"},
            {"PAYDAY_1", Integer(), Nullable, "Payday 1", "Día de Pago 1"},
            {"PAYDAY_2", Integer(), Nullable, "Payday 2", "Día de Pago 2"},
            {"PAYDAY_3", Integer(), Nullable, "Payday 3", "Día de Pago 3"},
            {"PAYDAY_4", Integer(), Nullable, "Payday 4", "Día de Pago 4"},
            {"CD_TAX", Varchar(1), Nullable, "Tax Code", "Código Impuesto"},
            {"VAT_REGIME", Varchar(1), Nullable, "VAT Regime", "Régimen de IVA"},
            {"CD_REP_GROUP_BDG_PRS", Varchar(25), Nullable, "Budgets Purchases Report Group Code",
             "Código Grupo Informes Presupuestos Compras"},
            {"CD_REPORT_BDG_PRS", Varchar(100), Nullable, "Budgets Purchases Report Code",
             "Código Informe Presupuestos Compras"},
            {"CD_REP_GROUP_ORD_PRS", Varchar(25), Nullable, "Orders Purchases Report Group Code",
             "Código Grupo Infomres Pedidos Compras"},
            {"CD_REPORT_ORD_PRS", Varchar(100), Nullable, "Orders Purchases Report Code",
             "Código Informe Pedidos Compras"},
            {"NCOPIES_ORD_PRS", Integer(), NotNull, "Orders Purchases Nr Copies",
             "Nº Copias Pedidos Compras"},
            {"REPORT_BY_ORD_PRS", Varchar(1), Nullable, "Orders Purchases Report by",
             "Emitir Pedidos Compra por"},
            {"CD_REP_GROUP_DLN_PRS", Varchar(25), Nullable, "Delivery Notes Purchases Report Group Code",
             "Código Grupo Informes Albaranes Compras"},
            {"CD_REPORT_DLN_PRS", Varchar(100), Nullable, "Delivery Notes Purchases Report Code",
             "Código Informe Albaranes Compras"},
            {"CD_REP_GROUP_INV_PRS", Varchar(25), Nullable, "Invoices Purchases Report Group Code",
             "Código Grupo Informes Facturas Compra"},
            {"CD_REPORT_INV_PRS", Varchar(100), Nullable, "Invoices Purchases Report Code",
             "Código Informe Factura Compra"},
        } +
        FreeFieldColumns() +
        QList<TColumnDef>{
            {"SHOW_REMARK", Varchar(1), NotNull, "Show Remark", "Muestra Comentario"},
            {"SHOW_DS_TECHNICAL", Varchar(1), NotNull, "Show Technical Description",
             "Muestra Descripción Técnica"},
            {"SHOW_DS_EXPLAINED", Varchar(1), NotNull, "Show Explainded Description",
             "Muestra Descripción Detallada"},
            {"REMARK", Varchar(200), Nullable, "Remark", "Comentario"},
            {"NOTES",
             TextBlob().OnInterbase("BLOB SUB_TYPE TEXT").Segment(400).OnMSSQL("IMAGE").NoCollation(),
             Nullable, "Notes", "Notas"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
};

const TTableDef FilesSupplier{
    .Name = "FILES_SUPPLIER",
    .En = "Files Supplier",
    .Es = "Archivos Proveedor",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_SUPPLIER", Identity("SQ_ID_FILE_SUPPLIER"), NotNull, "Id. File Supplier",
             "Id. Archivo Proveedor"},
            {"CD_SUPPLIER", Varchar(15), NotNull, "Supplier Code", "Código Proveedor"},
            {"DS_FILE_SUPPLIER", Varchar(100), NotNull, "File Supplier Name", "Nombre Archivo Proveedor"},
        } +
        FileContentColumns(),
};

const TTableDef DiscDocSupplier{
    .Name = "DISC_DOC_SUPPLIER",
    .En = "Discounts Documents Supplier",
    .Es = "Descuentos Documentos Proveedor",
    .Columns =
        {
            {"CD_SUPPLIER", Varchar(15), NotNull, "Supplier Code", "Código Proveedor"},
            {"NM_DISCOUNT", Integer(), NotNull, "Nr Discount", "Nº Descuento"},
            {"CD_DISCOUNT", Varchar(3), NotNull, "Discount Code", "Código Descuento"},
        },
    .Keys = {PrimaryKey("PK_DISC_DOC_SUPPLIER", {"CD_SUPPLIER", "NM_DISCOUNT"})},
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> Customers() {
    return {&::Customers, &FilesCustomer};
}

QList<const TTableDef*> CustAddresses() {
    return {&::CustAddresses};
}

QList<const TTableDef*> DiscDocCustomer() {
    return {&::DiscDocCustomer};
}

QList<const TTableDef*> Suppliers() {
    return {&::Suppliers, &FilesSupplier};
}

QList<const TTableDef*> DiscDocSupplier() {
    return {&::DiscDocSupplier};
}

} // namespace InvoicingTablesB
