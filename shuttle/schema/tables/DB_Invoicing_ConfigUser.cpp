#include "DB_Invoicing_TablesB.h"

namespace {

// The printing settings of one document kind: show-reports flag, report group,
// report and copies, the flag and the copies with their defaults.
QList<TColumnDef> PrintingColumns(const QString& kind, const QString& en, const QString& es) {
    return {{kind + "_SHOW_REPORTS", Varchar(1).Default("'Y'"), Nullable, en + " Show Reports",
             es + " Mostrar Informes"},
            {kind + "_CD_REPORTGROUP", Varchar(25), Nullable, en + " Report Group Code",
             es + " Código Grupo Informes"},
            {kind + "_CD_REPORT", Varchar(100), Nullable, en + " Report Code", es + " Código Informe"},
            {kind + "_NM_COPIES", Integer().Default("1"), Nullable, en + " Number of Copies",
             es + " Número de Copias"}};
}

QList<TColumnDef> ConfigUserColumns() {
    QList<TColumnDef> columns{
        {"CD_CONFIG_USER", Identity("SQ_CD_CONFIG_USER"), NotNull, "Config User Code",
         "Código Configuración Usuario"},
        {"DTT_MODIFY", Timestamp().DefaultOnFirebird("CURRENT_TIMESTAMP"), NotNull, "Date Modify",
         "Fecha de Modificación"},
        {"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
        {"SKIN_STYLE", Varchar(50).Default("'Lavender Classico'"), Nullable, "Skin Style",
         "Stilo de presentación"},
        {"ID_LANGUAGE", Varchar(10), Nullable, "Id. Language", "Idioma de la empresa"},
        {"CD_CATALOGUE_ACTIVE", Varchar(10), Nullable, "Active Catalogue Code", "Código Catalogo Activo"},
        {"SMTP_ADDRESS", Varchar(100), Nullable, "smtp Address", "smtp Dirección"},
        {"SMTP_USERNAME", Varchar(100), Nullable, "smtp User Name", "smtp Nombre Usuario"},
        {"SMTP_PASSWORD", Varchar(250), Nullable, "smtp Password", "smtp Password"},
        {"SMTP_PORT", Integer(), Nullable, "smtp Port", "smtp Puerto"},
        {"SMTP_TLS_SSL", Varchar(1), Nullable, "smtp TLS/SSL", "smtp TLS/SSL"},
        {"MAIL_FROM", Varchar(100), Nullable, "Mail From", "Mail From"},
        {"MAIL_CC", Varchar(100), Nullable, "Mail CC", "Mail CC"},
        {"SMTP_CHECKED", Varchar(1), NotNull, "smtp Checked", "smgp Verificado"},
        {"CD_SERIES_BDG_SLS", Varchar(3), Nullable, "Series Code for Budgets Sales",
         "Código Serie para Presupuestos Ventas"},
        {"CD_SERIES_BDG_PRS", Varchar(3), Nullable, "Series Code for Budgets Purchases",
         "Código Serie para Presupuestos Compras"},
        {"CD_SERIES_ORD_SLS", Varchar(3), Nullable, "Series Code for Orders Sales",
         "Código Serie para Pedidos Ventas"},
        {"CD_SERIES_ORD_MNF", Varchar(3), Nullable, "Series Code for Orders Manufacturing",
         "Código Serie para Pedidos Manufacturing"},
        {"CD_SERIES_ORD_PRS", Varchar(3), Nullable, "Series Code for Orders Purchases",
         "Código Serie para Pedidos Compras"},
        {"CD_SERIES_DLN_SLS", Varchar(3), Nullable, "Series Code for Delivery Notes Sales",
         "Código Serie para Albaranes Ventas"},
        {"CD_SERIES_DLN_PRS", Varchar(3), Nullable, "Series Code for Delivery Notes Purchases",
         "Código Serie para Albaranes Compras"},
        {"CD_SERIES_INV_SLS", Varchar(3), Nullable, "Series Code for Invoices Sales",
         "Código Serie para Facturas Ventas"},
        {"CD_SERIES_INV_PRS", Varchar(3), Nullable, "Series Code for Invoices Purchases",
         "Código Serie para Facturas Compras"},
        {"CD_SERIES_STT_CMM", Varchar(3), Nullable, "Series Code for Settlement Commissions",
         "Código Serie para Liquidaciones Comisiones"},
    };
    columns += PrintingColumns("BDG_PRS", "Budgets Purchases", "Presupuestos Compras");
    columns += PrintingColumns("BDG_SLS", "Budgets Sales", "Presupuestos Ventas");
    columns += PrintingColumns("ORD_PRS", "Orders Purchases", "Pedidos Compras");
    columns += PrintingColumns("ORD_SLS", "Orders Sales", "Pedidos Ventas");
    columns += PrintingColumns("ORD_MNF", "Orders Manufacturing", "Pedidos Manufacturing");
    columns += PrintingColumns("DLN_PRS", "Delivery Notes Purchases", "Albaranes Compras");
    columns += PrintingColumns("DLN_SLS", "Delivery Notes Sales", "Albaranes Ventas");
    columns += PrintingColumns("INV_PRS", "Invoices Purchases", "Facturas Compras");
    columns += PrintingColumns("INV_SLS", "Invoices Sales", "Facturas Ventas");
    columns += PrintingColumns("STT_CMM", "Settlement Commissions", "Liquidaciónes Comisiones");
    return columns;
}

const TTableDef ConfigUser{
    .Name = "CONFIG_USER",
    .En = "Config User",
    .Es = "Configuración Usuario",
    .Columns = ConfigUserColumns(),
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> ConfigUser() {
    return {&::ConfigUser};
}

} // namespace InvoicingTablesB
