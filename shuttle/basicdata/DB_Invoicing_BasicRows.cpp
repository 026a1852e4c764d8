#include "DB_Invoicing_BasicRows.h"

#include <QDateTime>

#include <array>

namespace InvoicingBasicRows {

namespace {

const char* const CreationUser = "CREATION";

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A code and its description in the run's language.
struct TCodeRow {
    QString Code;
    QString Description;
};

QList<TCodeRow> InLanguage(const QList<TCodeText>& rows, bool spanish) {
    QList<TCodeRow> result;
    for (const TCodeText& row : rows)
        result.append({Text(row.Code), row.Text.In(spanish)});
    return result;
}

// One row per code into a code-and-description table.
QList<TBoundStatement> CodeRows(const QString& table, const QString& codeColumn, const QString& textColumn,
                                const QList<TCodeRow>& rows) {
    QList<TBoundStatement> statements;
    for (const TCodeRow& row : rows)
        statements
            << TRowInsert(table).Set(codeColumn, row.Code).Set(textColumn, row.Description).Statement();
    return statements;
}

const QList<TCodeText> MasterReportGroups{
    {"ACTIVITIES", {"Actividades", "Activities"}},
    {"ZONES", {"Zonas", "Zones"}},
    {"FAMILIES", {"Familias", "Families"}},
    {"ITEM_TYPES", {"Tipos de Artículo", "Item Types"}},
    {"CUSTOMER_TYPES", {"Tipos de Cliente", "Customer Types"}},
    {"SUPPLIER_TYPES", {"Tipos de Proveedor", "Supplier Types"}},
    {"SHIPMENTS_DOCUMS", {"Envíos (Documentos)", "Shipments (Documents)"}},
    {"SHIPMENTS_REPORTS", {"Envíos (Informes)", "Shipments (Reports)"}},
    {"BATCHES_DOCUMS", {"Lotes (Documentos)", "Batches (Documents)"}},
    {"BATCHES_REPORTS", {"Lotes (Informes)", "Batches (Reports)"}},
    {"LOAD_SHEETS_DOCUMS", {"Hojas de Carga (Documentos)", "Load Sheets (Documents)"}},
    {"LOAD_SHEETS_REPORTS", {"Hojas de Carga (Informes)", "Load Sheets (Reports)"}},
    {"PROPERTY_TYPES", {"Tipos de Propiedades", "Property Types"}},
    {"ADDRESS_TYPES", {"Tipos de Direccion", "Address Types"}},
    {"CONTRACT_TYPES", {"Tipos de Contrato", "Contract Types"}},
    {"MEASURE_UNITS", {"Unidades de Medida", "Measure Units"}},
    {"DISCOUNTS", {"Descuentos", "Discounts"}},
    {"CATEGORIES", {"Categorías", "Categoríes"}},
    {"ROUTES", {"Rutas", "Routes"}},
    {"SERIES", {"Series", "Series"}},
    {"PACKAGE_TYPES", {"Tipos de Envase", "Package Types"}},
    {"MNF_STATIONS", {"Puestos de Fabricación", "Manufacturing Stations"}},
    {"MNF_REPORTS", {"Informes de Fabricación", "Manufacturing Reports"}},
    {"WARNINGS", {"Avisos", "Warnings"}},
    {"COLORS", {"Colores", "Colors"}},
    {"CURRENCIES", {"Divisas", "Currencies"}},
    {"PAYMENT_FORMS", {"Formas de Pago", "Payment Forms"}},
    {"TAX", {"IVA", "VAT"}},
    {"WAREHOUSES", {"Almacenes", "Warehouses"}},
    {"ITEMS", {"Artículos", "Items"}},
    {"CUSTOMERS", {"Clientes", "Customers"}},
    {"SUPPLIERS", {"Proveedores", "Suppliers"}},
    {"AGENTS", {"Agentes", "Agents"}},
    {"WORKERS", {"Operarios", "Workers"}},
    {"TRANSPORTS", {"Transportes", "Transports"}},
};

const QList<TCodeText> SeriesReportGroups{
    {"SERIESBDGPRS", {"Series de Presupuestos de Compra", "Series of Budgets of Purchases"}},
    {"SERIESBDGSLS", {"Series de Presupuestos de Venta", "Series of Budgets of Sales"}},
    {"SERIESORDPRS", {"Series de Pedidos de Compra", "Series of Orders of Purchases"}},
    {"SERIESORDSLS", {"Series de Pedidos de Venta", "Series of Orders of Sales"}},
    {"SERIESORDMNF", {"Series de Pedidos Manufacturing", "Series of Orders Manufacturing"}},
    {"SERIESDLNPRS", {"Series de Albaranes de Compra", "Series of Delivery Notes of Purchases"}},
    {"SERIESDLNSLS", {"Series de Albaranes de Venta", "Series of Delivery Notes of Sales"}},
    {"SERIESINVPRS", {"Series de Facturas de Compra", "Series of Invoices of Purchases"}},
    {"SERIESINVSLS", {"Series de Facturas de Venta", "Series of Invoices of Sales"}},
    {"SERIESEVTCOL", {"Series de Eventos de Cobro", "Series of Events of Collection"}},
    {"SERIESEVTPAY", {"Series de Eventos de Pago", "Series of Events of Payment"}},
    {"SERIESSTTCMM", {"Series de Liquidaciones de Comisiones", "Series of Settlements Commissions"}},
};

// The documents that have a group of printed documents and one of lists.
const QList<TCodeText> DocumentNouns{
    {"BDG_PRS", {"Presupuestos Compra", "Budgets Purchase"}},
    {"BDG_SLS", {"Presupuestos Venta", "Budgets Sales"}},
    {"ORD_PRS", {"Pedidos Compra", "Orders Purchase"}},
    {"ORD_SLS", {"Pedidos Venta", "Orders Sale"}},
    {"ORD_MNF", {"Pedidos Manufacturing", "Orders Manufacturing"}},
    {"DLN_PRS", {"Albaranes Compra", "Delivery Notes Purchase"}},
    {"DLN_SLS", {"Albaranes Venta", "Delivery Notes Sale"}},
    {"INV_PRS", {"Facturas Compra", "Invoices Purchase"}},
    {"INV_SLS", {"Facturas Venta", "Invoices Sale"}},
};

const QList<TCodeText> LastReportGroups{
    {"QUERIES_SLS", {"Consultas Ventas", "Queries Sales"}},
    {"QUERIES_PRS", {"Consultas Compras", "Queries Purchases"}},
    {"EVT_COL_DOCUMS", {"Eventos Cobro (Documentos)", "Events Collection (Documents)"}},
    {"EVT_COL_REPORTS", {"Eventos_Cobro (Informes)", "Events Collection (Reports)"}},
    {"STT_CMM_DOCUMS", {"Liquidaciones de Comisiones (Documentos)", "Settlement Commissions (Documents)"}},
    {"STT_CMM_REPORTS", {"Liquidaciones de Comisiones (Informes)", "Settlement Commissions (Reports)"}},
    {"REM_SLS_DOCUMS", {"Remesas Venta (Documentos)", "Remittances Sales (Documents)"}},
    {"RemittancesSls", {"Remesas Venta (Informes)", "Remittances Sales (Reports)"}},
};

// Per document, the group of its printed documents, then the group of its lists.
QList<TCodeRow> DocumentReportGroups(bool spanish) {
    QList<TCodeRow> groups;
    for (const TCodeRow& noun : InLanguage(DocumentNouns, spanish)) {
        groups.append({noun.Code + "_DOCUMS", noun.Description + (spanish ? QStringLiteral(" (Documentos)")
                                                                          : QStringLiteral(" (Documents)"))});
        groups.append({noun.Code + "_REPORTS", noun.Description + (spanish ? QStringLiteral(" (Informes)")
                                                                           : QStringLiteral(" (Reports)"))});
    }
    return groups;
}

const QList<TCodeText> FormsBeforePayment{
    {"ACTIVITIES", {"Actividades", "Activities"}},
    {"MNF_STATIONS", {"Puestos de Fabricación", "Manufacturing Stations"}},
    {"MNF_REPORTS", {"Informes de Fabricación", "Manufacturing Reports"}},
    {"WARNINGS", {"Avisos", "Warnings"}},
    {"COLORS", {"Colores", "Colors"}},
    {"WAREHOUSES", {"Almacenes", "Warehouses"}},
    {"ITEMS", {"Artículos", "Items"}},
    {"GEST_ARTICULOS", {"Gestión de Artículos", "Item Management"}},
    {"GEST_CONFIGURATIONS", {"Gestión de Configurations", "Configurations Management"}},
    {"PARAMETERS", {"Parámetros", "Parameters"}},
    {"CONFIG_USER", {"Config. Usuario", "User Configuration"}},
    {"CURRENCIES", {"Divisas", "Currencies"}},
    {"PACKAGES", {"Envases", "Packages"}},
    {"FAMILIES", {"Familias", "Families"}},
};

// The one form whose code differs between the languages.
const TCodeText PaymentFormsEs{"FORMASPAGO", {"Formas de Pago", "Payment Forms"}};
const TCodeText PaymentFormsEn{"PÀYMENTFORMS", {"Formas de Pago", "Payment Forms"}};

const QList<TCodeText> FormsAfterPayment{
    {"TAX", {"IVA", "Taxes"}},
    {"REPORTS", {"Reports", "Reports"}},
    {"SERIES", {"Series", "Series"}},
    {"ITEM_TYPES", {"Tipos de Artículo", "Item Types"}},
    {"CUSTOMERTYPES", {"Tipos de Cliente", "Customer Types"}},
    {"ADDRESSTYPES", {"Tipos de Direccion", "Address Types"}},
    {"SUPPLIERTYPES", {"Tipos de Proveedor", "Supplier Types"}},
    {"MEASUREUNITS", {"Unidades de Medida", "Measure Units"}},
    {"DISCOUNTS", {"Descuentos", "Discounts"}},
    {"CUSTOMERS", {"Clientes", "Customers"}},
    {"QUERIES_SLS", {"Consultas Ventas", "Sales Queries"}},
    {"QUERIES_PRS", {"Consultas Compras", "Purchases Queries"}},
    {"SUPPLIERS", {"Proveedores", "Suppliers"}},
    {"AGENTS", {"Agentes", "Agents"}},
    {"WORKERS", {"Operarios", "Workers"}},
    {"TRANSPORTS", {"Transportes", "Transports"}},
    {"SHIPMENTS", {"Shipments", "Shipments"}},
};

struct TTaxRow {
    const char* Code;
    TBilingual Name;
    const char* Rate;
    const char* Surcharge;
};

const QList<TTaxRow> TaxRows{
    {"1", {"General", "General"}, "21.00", "5.2"},
    {"2", {"Reducido", "Reduced"}, "10.00", "1.4"},
    {"3", {"SuperReducido", "SuperReduced"}, "4.00", "0.5"},
    {"4", {"Exento", "Exent"}, "0", "0"},
};

const QDateTime TaxesInEffectFrom(QDate(2012, 9, 1), QTime(0, 0));

// The document kinds whose PARAMETERS row names the group of printed documents.
const QStringList ParameterReportGroupKinds{"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF", "DLN_PRS",
                                            "DLN_SLS", "INV_PRS", "INV_SLS", "EVT_PAY", "EVT_COL", "STT_CMM"};

const char* const NumberFormat = "#,##0.00;-#,##0.00;";
const QStringList NumberFormatColumns{"FORMAT_DECIMAL",  "FORMAT_PRICE",      "FORMAT_IMPORT",
                                      "FORMAT_QUANTITY", "FORMAT_DIMENSIONS", "FORMAT_POSITIONS"};

void SetEnterpriseAddress(TRowInsert& row, bool spanish) {
    const QList<QPair<const char*, TBilingual>> columns{
        {"DS_ENTERPRISE", {"Empresa para pruebas", "Test Data Enterprise"}},
        {"ADDR_LINE_1", {"Avenida virtual, i", "Virtual Av. w/o number"}},
        {"CITY", {"Ciberespaciio", "Ciberspace"}},
        {"PROVINCE", {"ACCESO ALEATORIO", "RAMDON ACCESS MEMORY"}},
        {"COUNTRY", {"COMPUTACIÓN", "COMPUTER"}},
        {"POSTAL_CODE", {"010101", "010101"}},
        {"ID_FISCAL", {"ES B47000000", "EN C87000000"}},
        {"PHONE_1", {"+34 910 000 000", "020 7946 0000"}},
        {"WEB_ADDRESS", {"www.example.com", "www.example.com"}},
        {"EMAIL", {"info@example.com", "info@example.com"}},
    };
    for (const auto& [column, value] : columns)
        row.Set(Text(column), value.In(spanish));
}

void SetFormats(TRowInsert& row) {
    row.Set("FORMAT_INTEGER", "#,##0;-#,##0;");
    for (const QString& column : NumberFormatColumns)
        row.Set(column, Text(NumberFormat));
    row.Set("FORMAT_CODE", "#;-#;")
        .Set("FORMAT_PERCENTAGE", "#,##0.00%;-#,##0.00%;")
        .Set("FORMAT_DATE", "dd/mm/yyyy")
        .Set("FORMAT_TIME", "hh:mm")
        .Set("FORMAT_DATE_TIME", "dd/mm/yyyy hh:mm")
        .Set("FORMAT_ROTATIONS", Text("#,##0.0º;-#,##0.0º;"));
}

// The ten drawing settings of one context, in column order, for the six contexts.
struct TDrawingSetting {
    const char* Name;
    std::array<QVariant, 6> Values; // ORDERS, LIN_ORD, CMP_ORD, ITEMS, CFG_TOP, CFG_DET
};

const std::array<const char*, 6> DrawingContexts{"ORDERS", "LIN_ORD", "CMP_ORD",
                                                 "ITEMS",  "CFG_TOP", "CFG_DET"};

const QList<TDrawingSetting> DrawingSettings{
    {"OPACITY", {100, 100, 100, 100, 70, 50}},
    {"SHOW_GRAIN_DIRECTION", {"N", "Y", "Y", "N", "Y", "N"}},
    {"SHOW_ID_PART", {"N", "Y", "Y", "N", "Y", "N"}},
    {"SHOW_PART_MEASURES", {"N", "Y", "Y", "N", "Y", "N"}},
    {"SHOW_MEASUREMENTS", {"N", "N", "N", "N", "N", "Y"}},
    {"SHOW_BIG_MEASURES", {"Y", "N", "N", "Y", "N", "N"}},
    {"SHOW_DESCRIPTION", {"Y", "Y", "N", "Y", "N", "N"}},
    {"SOLID_OPERATIONS", {"N", "N", "Y", "N", "N", "Y"}},
    {"RESET_VIEW", {"Y", "Y", "N", "N", "N", "N"}},
    {"SHOW_AUXILIARIES", {"N", "N", "Y", "N", "N", "Y"}},
};

struct TMovementType {
    const char* Code;
    const char* Direction;
    TBilingual Name;
};

const QList<TMovementType> MovementTypeRows{
    {"INREL", "I", {"Entrada Reubicación", "Entry by Relocation"}},
    {"INDLN", "I", {"Entrada por Albarán", "Entry by Delivery Note"}},
    {"INMNF", "I", {"Entrada de Fabricación", "Entry by Manufacturing"}},
    {"ININV", "I", {"Entrada por Inventario", "Entry by Inventory"}},
    {"INFIX", "I", {"Entrada por Corrección", "Entry by Correction"}},
    {"OUREL", "O", {"Salida Reubicación", "Output by Relocation"}},
    {"OUDLN", "O", {"Salida por Albarán", "Output by Delivery Note"}},
    {"OUMNF", "O", {"Salida a Fabricación", "Output by Manufacturing"}},
    {"OUINV", "O", {"Salida por Inventario", "Output by Inventory"}},
    {"OUFIX", "O", {"Salida por Corrección", "Output by Correction"}},
};

// Each counter starts at 0; the digits give the zero-padded width of its numbers.
const QList<QPair<const char*, int>> CounterDigits{
    {"CUSTOMERS", 8},   {"SUPPLIERS", 6},       {"SHIPMENTS", 6},   {"BATCHES", 6},
    {"LOAD_SHEETS", 6}, {"STT_COMMISSIONS", 6}, {"WH_ENTRIES", 10}, {"WH_OUTPUTS", 10},
};

const QStringList PrintedKinds{"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF",
                               "DLN_PRS", "DLN_SLS", "INV_PRS", "INV_SLS"};

} // namespace

QList<TBoundStatement> Control(TLanguageLocation Language) {
    // The version is a number written into a text column: the engine's text form of it.
    return {TRowInsert("CONTROL")
                .Now("DTT_UPDATE")
                .Set("APP_NAME", "INVOCICING")
                .Expression("VERSION_DB", "01.00")
                .Set("DB_LANGUAGE", LanguageLocationToText(Language))
                .Statement()};
}

QList<TBoundStatement> Users() {
    return {TRowInsert("USERS").Set("CD_USER", DefaultUser).Statement()};
}

QList<TBoundStatement> ReportGroups(bool Spanish) {
    const QList<TCodeRow> rows = InLanguage(MasterReportGroups + SeriesReportGroups, Spanish) +
                                 DocumentReportGroups(Spanish) + InLanguage(LastReportGroups, Spanish);
    return CodeRows("REPORT_GROUPS", "CD_REPORTGROUP", "DS_REPORTGROUP", rows);
}

QList<TBoundStatement> Forms(bool Spanish) {
    const QList<TCodeText> rows =
        FormsBeforePayment + QList<TCodeText>{Spanish ? PaymentFormsEs : PaymentFormsEn} + FormsAfterPayment;
    return CodeRows("FORMS_APPLICATION", "CD_FORM", "DS_FORM", InLanguage(rows, Spanish));
}

QList<TBoundStatement> Taxes(bool Spanish) {
    QList<TBoundStatement> statements;
    for (const TTaxRow& tax : TaxRows)
        statements << TRowInsert("TAXES")
                          .Set("CD_TAX", Text(tax.Code))
                          .Set("DS_TAX", tax.Name.In(Spanish))
                          .Set("PRC_TAX", Text(tax.Rate))
                          .Set("PRC_SURCHARGE", Text(tax.Surcharge))
                          .Set("DTE_INI_EFFECT", TaxesInEffectFrom)
                          .Set("SPECIAL", "N")
                          .Statement();
    return statements;
}

QList<TBoundStatement> Parameters(bool Spanish) {
    TRowInsert row("PARAMETERS");
    row.Now("DTT_MODIFY").Set("CD_USER", CreationUser);
    SetEnterpriseAddress(row, Spanish);
    row.Set("SURCHARGE", "N")
        .Set("PREFIX_CUSTOMER_ACCOUNT", "4300")
        .Set("USE_INVOICING_TO_ORIGIN", "Y")
        .Now("WORKING_DATE")
        .Set("SELECT_WORKING_DATE", "N")
        .Set("CONFIRM_DAY_OF_WEEK", "N")
        .Set("NCOPIES_DEFAULT", 2);
    for (const QString& kind : ParameterReportGroupKinds)
        row.Set(kind + "_CD_REPORTGROUP", kind + "_DOCUMS");
    row.Set("DOC_COMMISSIONS", "INV_SLS")
        .Set("FILTER_DOCUMENTS", "Word|*.doc|PDF|*.pdf|Excel|*.xls|Texto|*.txt")
        .Set("FILTER_IMAGES", "PNG|*.png|BMP|*.bmp|JPG|*.jpg|GIF|*.gif");
    SetFormats(row);
    row.Set("SHOW_CUSTOMER_LIST_AUTO", "N")
        .Set("SHOW_SUPPLIER_LIST_AUTO", "N")
        .Set("SHOW_ITEM_LIST_AUTO", "N")
        .Set("DEPLOY_CONFIG_ON_ITEM_INSERT", "Y");
    return {row.Statement()};
}

QList<TBoundStatement> FreeFields() {
    return {TRowInsert("FREE_FIELDS").Now("DTT_MODIFY").Set("CD_USER", CreationUser).Statement()};
}

QList<TBoundStatement> ConfigUser() {
    TRowInsert row("CONFIG_USER");
    row.Now("DTT_MODIFY").Set("CD_USER", DefaultUser).Set("SMTP_CHECKED", "N");
    for (const QString& kind : PrintedKinds)
        row.Set(kind + "_NM_COPIES", 1);
    for (const QString& kind : PrintedKinds + QStringList{"STT_CMM"})
        row.Set(kind + "_SHOW_REPORTS", "Y");
    return {row.Statement()};
}

QList<TBoundStatement> ParamsMnf() {
    TRowInsert row("PARAMS_MNF");
    row.Now("DTT_MODIFY")
        .Set("CD_USER", CreationUser)
        .Set("STANDALONE_OPENSCAD", "Y")
        .Set("MESASURES_UNIT_LENGTH", "mm")
        .Set("SHOW_SELECTED_ONE", "Y");
    for (std::size_t context = 0; context < DrawingContexts.size(); ++context)
        for (const TDrawingSetting& setting : DrawingSettings)
            row.Set(QStringLiteral("%1_%2").arg(DrawingContexts[context], setting.Name),
                    setting.Values[context]);
    return {row.Statement()};
}

QList<TBoundStatement> ConnectOldAccounting() {
    return {TRowInsert("CONNECT_OLD_ACCOUNTING").Set("CD_CONTROL", 1).Now("DTT_UPDATE").Statement()};
}

QList<TBoundStatement> MovementTypes(bool Spanish) {
    QList<TBoundStatement> statements;
    for (const TMovementType& type : MovementTypeRows)
        statements << TRowInsert("MOVEMENT_TYPES")
                          .Set("CD_MOVEMENT_TYPE", Text(type.Code))
                          .Set("DS_MOVEMENT_TYPE", type.Name.In(Spanish))
                          .Set("DIRECTION", Text(type.Direction))
                          .Statement();
    return statements;
}

QList<TBoundStatement> Counters() {
    TRowInsert row("COUNTERS");
    row.Now("DTT_MODIFY").Set("CD_USER", CreationUser);
    for (const auto& [counter, digits] : CounterDigits)
        row.Set(QStringLiteral("COUNTER_") + counter, 0).Set(QStringLiteral("DIGITS_") + counter, digits);
    return {row.Statement()};
}

} // namespace InvoicingBasicRows
