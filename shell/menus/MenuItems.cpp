#include "MenuItems.h"

#include "Corvelan.ProfileOptions.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

using enum TMenuAction;

// A header, or an item without an action.
constexpr TMenuItemDef H(const char* AName, int ALevel, const char* AEnglish, const char* ASpanish) {
    return {AName, ALevel, AEnglish, ASpanish};
}
// An item that opens a screen.
constexpr TMenuItemDef S(const char* AName, int ALevel, const char* AEnglish, const char* ASpanish,
                         const char* AController) {
    return {AName, ALevel, AEnglish, ASpanish, maScreen, AController};
}
// An item with its own action.
constexpr TMenuItemDef A(const char* AName, int ALevel, const char* AEnglish, const char* ASpanish,
                         TMenuAction AAction) {
    return {AName, ALevel, AEnglish, ASpanish, AAction};
}
// An item that only a profile naming it shows, with its design text.
constexpr TMenuItemDef D(const char* AName, int ALevel, bool ADesignedVisible = true) {
    return {AName, ALevel, nullptr, nullptr, maNone, nullptr, ADesignedVisible};
}
constexpr TMenuItemDef Sep(const char* AName, int ALevel) {
    return {AName, ALevel, nullptr, nullptr, maNone, nullptr, true, true};
}

// clang-format off
constexpr TMenuItemDef Working[] = {
    D("MenuItem1", 0),
    H("NoMenuItem", 0, "Corvelan", nullptr),
      A("MenuItemQuit", 1, "Quit", "Salir", maQuit),
    H("MenuItemMenuPurchases", 0, "Purchases", "Compras"),
      S("MenuItemSuppliers", 1, "Suppliers", "Proveedores", "TSuppliersController"),
      H("MenuItemMenuBudgetsPrs", 1, "Budgets", "Presupuestos"),
        S("MenuItemBudgetsPrs", 2, "Budgets (Management)", "Presupuestos (Gestión)", "TBudgetsPrsController"),
      H("MenuItemMenuOrdersPrs", 1, "Orders", "Pedidos"),
        S("MenuItemOrdersPrs", 2, "Orders (Management)", "Pedidos (Gestión)", "TOrdersPrsController"),
        H("MenuItemOrdersStatusPrs", 2, "Orders States", "Situación Pedidos"),
      H("MenuItemMenuDeliveryNPrs", 1, "Delivery Notes", "Albaranes"),
        S("MenuItemDeliveryNPrs", 2, "Delivery Notes (Management)", "Albaranes (Gestión)", "TDeliveryNPrsController"),
      H("MenuItemMenuInvoicesPrs", 1, "Invoices", "Facturas"),
        S("MenuItemInvoicesPrs", 2, "Invoices (Management)", "Facturas (Gestión)", "TInvoicesPrsController"),
      H("MenuItemQueriesPrs", 1, "Queries Purchases", "Consultas Compras"),
      D("MenuItemIssuingDlnPrs", 1),
      D("MenuItemEventsAndInvoicesPrsPayment", 1),
      D("MenuItemInvoicingStatusPrs", 1),
      D("MenuItemMenuPaymentsPortfolio", 1),
        D("MenuItemComprasGestionRecibos", 2),
        D("SubMenuComprasRemesas", 2),
          D("MenuItemComprasGestionRemesas", 3),
          D("MenuItemCompras_ConfirmacionGiros", 3),
        D("MenuItemCompras_ConsultaRiesgos", 2),
        D("MenuItemCompras_Previsiones", 2),
        D("MenuItemCompras_Vencimientos", 2),
        D("MenuItemCompras_Compensacion", 2),
    H("MenuItemMenuSales", 0, "Sales", "Ventas"),
      S("MenuItemCustomers", 1, "Customers", "Clientes", "TCustomersController"),
      H("MenuItemMenuBudgetsSls", 1, "Budgets", "Presupuestos"),
        S("MenuItemBudgetsSls", 2, "Budgets (Management)", "Pesupuestos (Gestión)", "TBudgetsSlsController"),
      H("MenuItemMenuOrdersSls", 1, "Orders", "Pedidos"),
        S("MenuItemOrdersSls", 2, "Orders (Management)", "Pedidos (Gestión)", "TOrdersSlsController"),
      H("MenuItemMenuDeliveryNSls", 1, "Delivery Notes", "Albaranes"),
        S("MenuItemDeliveryNSls", 2, "Delivery Notes (Management)", "Albaranes (Gestión)", "TDeliveryNSlsController"),
        S("MenuItemIssuingDlnSls", 2, "Issuing Delivery Notes", "Facturación de Albaranes", "TIssuingDlnSlsController"),
      H("MenuItemMenuInvoicesSls", 1, "Invoices", "Facturas"),
        S("MenuItemInvoicesSls", 2, "Invoices (Management)", "Facturas (Gestión)", "TInvoicesSlsController"),
        S("MenuItemIssuingInvSls", 2, "Issuing Invoices", "Emisión de Facturas", "TIssuingInvSlsController"),
      H("MenuItemMenuCollection", 1, "Collection", "Cobros"),
        S("MenuItemEventCollection", 2, "Events Collection", "Eventos de Cobro", "TEventsColController"),
        S("MenuItemRemittancesSls", 2, "Remittances", "Remesas", "TRemittancesSlsController"),
      H("MenuItemMenuSettmntCommissions", 1, "Commissions", "Comisiones"),
        S("MenuItemSettmntCommissions", 2, "Settlement Commissions", "Liquidación de Comisiones", "TSettlCommissionsController"),
        S("MenuItemSettmntAssistant", 2, "Settlement Assistant", "Asistente Liquidaciones", "TSettlCommWizardController"),
      H("MenuItemQueriesSls", 1, "Queries on Sales", "Consultas de Ventas"),
      D("SubMenuVentas_Pedidos_Confirmacion", 1),
        D("MenuItemVentas_ConfPedAutomatica", 2),
        D("MenuItemVentas_ConfPedManual", 2),
      D("MenuItemVentas_SituacionPedidos", 1),
      D("MenuItemVentas_GeneraPedidosCompra", 1),
      D("MenuItemVentas_EtiquetasDeTransporte", 1),
      D("MenuItemVentas_Expediciones", 1),
      D("MenuItemVentas_SituacionAlbaranes", 1),
      D("MenuItemVentas_CobroDeFacturasYRecibos", 1),
      D("MenuItemVentas_SituacionFacturas", 1),
      D("MenuItemVentas_ConsultaRiesgos", 1),
      D("MenuItemVentas_Previsiones", 1),
    H("MenuItemMenuManufacturing", 0, "Manufacturing", "Manufacturing"),
      S("MenuItemOrdersMnf", 1, "Orders Manufacturing", "Pedidos Manufacturing", "TOrdersMnfController"),
      S("MenuItemFactoryReports", 1, "Factory Reports", "Informes de Fabricación", "TFactoryReportsController"),
      S("MenuItemQueryCompositionsMnf", 1, "Queries on Compositions", "Consultas en Composiciones", "TQueryDeploymentsController"),
      H("MenuItemMenuItemsManufacturing", 1, "Items (Manufacturing)", "Artículos (Manufacturing)"),
        S("MenuItemPropertyTypes", 2, "Types of properties", "Tipos de Propiedad", "TPropertyTypesController"),
        S("MenuItemPropertyGroups", 2, "Property Groups", "Grupos de Propiedades", "TPropertyGroupsController"),
        S("MenuItemSynonyms", 2, "Synonyms", "Sinónimos", "TSynonymsController"),
        S("MenuItemWarnings", 2, "Warnings", "Avisos", "TWarningsController"),
        S("MenuItemMnfStations", 2, "Manufacturing Stations", "Puestos de Fabricación", "TMnfStationsController"),
        S("MenuItemBulkItemsTools", 2, "Items && Configurations Tools", "Herramientas de Artículos y Configuraciones", "TBulkItemsToolsController"),
      H("MenuItemMenuLogistics", 1, "Logistics", "Logística"),
        S("MenuItemShipments", 2, "Shipments", "Viajes", "TShipmentsController"),
        S("MenuItemBatches", 2, "Batchs", "Lotes", "TBatchesController"),
    H("MenuItemMenuWarehousing", 0, "Warehousing", "Almacén"),
      S("MenuItemItems", 1, "Items (Management)", "Artículos (Gestión)", "TItemsController"),
      H("MenuItemMenuItems", 1, "Items", "Artículos"),
        S("MenuItemColors", 2, "Colors", "Colores", "TColorsController"),
        S("MenuItemPackageTypes", 2, "Package Types", "Tipos de Envase", "TPackageTypesController"),
        S("MenuItemFamilies", 2, "Families", "Familias", "TFamiliesController"),
        S("MenuItemItemTypes", 2, "Item Types", "Tipos de Artículo", "TItemTypesController"),
        S("MenuItemMeasureUnits", 2, "Measure Units", "Unidades de Medida", "TMeasureUnitsController"),
        S("MenuItemCatalogues", 2, "Catalogues", "Catálogos", "TCataloguesController"),
      H("MenuItemMenuPrices", 1, "Prices", "Precios"),
        S("MenuItemPriceSchema", 2, "Price Schemas", "Esquemas de Precios", "TPriceSchemaController"),
        S("MenuItemBulkPrices", 2, "Massive Price Management", "Gestión Masiva de Precios", "TBulkPricesController"),
      H("MenuItemMenuWarehouses", 1, "Warehouses", "Almacenes"),
        S("MenuItemWarehouses", 2, "Warehouses (Management)", "Almacenes (Gestión)", "TWarehousesController"),
        H("MenuItemWHLocations", 2, "Locations", "Ubicaciones"),
        H("MenuItemWHMotionTypes", 2, "Motion Types", "Tipos de Movimiento"),
        H("MenuItemWHMotionQuery", 2, "Wharehosue motion query", "Consultas Movimientos"),
        H("MenuItemWHEntries", 2, "Warehouse Entries", "Entradas en Almacén"),
        H("MenuItemWHOutputs", 2, "Warehouse Outputs", "Salidas de Almacén"),
      H("MenuItemMenuBulkManagement", 1, "Massive Management", "Gestión Masiva"),
        S("MenuItemBulkItems", 2, "Massive Items Management", "Gestión Masiva de Artículos", "TBulkItemsController"),
        S("MenuItemBulkComponents", 2, "Massive Configurations Management", "Gestión Masiva de Configuraciones", "TBulkComponentsController"),
      D("MenuItemAlmacen_MovTraspasoEntreAlmacenes", 1),
      D("MenuItemAlmacen_MovActualizacionAlmacen", 1),
      D("SubMenuAlmacen_DocMovimiento", 1, false),
        D("MenuItemAlmacen_DocMovIntroInventario", 2),
        D("MenuItemAlmacen_DocMov_SalidaInterna", 2),
        D("MenuItemAlmacen_DocMov_TraspasoAlmacen", 2),
      D("SubMenuAlmacen_Estadisticas", 1),
        D("MenuItemAlmacen_Estadisticas_Articulo", 2),
        D("MenuItemAlmacen_EstadisticasDocumento", 2),
        D("MenuItemAlmacen_EstadisticasAlmacen", 2),
        D("MenuItemAlmacen_EstadisticasMovProveedor", 2, false),
        D("MenuItemAlmacen_EstadisticasLoteSerie", 2),
    H("MenuItemMenuTables", 0, "Tables", "Tablas"),
      H("MenuItemMenuStaff", 1, "Staff", "Staff"),
        S("MenuItemCategories", 2, "Categories", "Categorias", "TCategoriesController"),
        S("MenuItemContractTypes", 2, "Contract Types", "Tipos de Contrato", "TContractTypesController"),
        S("MenuItemAgents", 2, "Agents", "Agentes", "TAgentsController"),
        S("MenuItemWorkers", 2, "Workers", "Operarios", "TWorkersController"),
        H("MenuItemTablas_ControlAgentes", 2, "Agents Control", "Control Agentes"),
      H("MenuItemMenuCustomersSuppliers", 1, "Customer / Suppliers", "Clientes/Proveedores"),
        S("MenuItemActivities", 2, "Activities", "Actividades", "TActivitiesController"),
        S("MenuItemCustomerTypes", 2, "Customer Types", "Tipos de Cliente", "TCustomerTypesController"),
        S("MenuItemSupplierTypes", 2, "Supplier Types", "Tipos de Proveedor", "TSupplierTypesController"),
        S("MenuItemAddressTypes", 2, "Address Types", "Tipos de Dirección", "TAddressTypesController"),
        S("MenuItemRoutes", 2, "Routes", "Rutas", "TRoutesController"),
        S("MenuItemZones", 2, "Zones", "Zonas", "TZonesController"),
        H("MenuItemMenuBulkManagementCS", 2, "Massive Management", "Gestión Masiva"),
          S("MenuItemBulkCustomers", 3, "Massive Customers Management", "Gestión Masiva de Clientes", "TBulkCustomersController"),
          S("MenuItemBulkSuppliers", 3, "Massive Suppliers Management", "Gestión Masiva de Proveedores", "TBulkSuppliersController"),
      H("MenuItemMenuDocuments", 1, "Documents", "Documentos"),
        H("MenuItemMenuMDiscounts", 2, "Discounts", "Descuentos"),
          S("MenuItemDiscounts", 3, "Discounts", "Descuentos", "TDiscountsController"),
          H("MenuItemDiscsVolumen", 3, "Discounts by Volumen", "Descuentos por Volumen"),
          H("MenuItemDiscsVolDocument", 3, "Discounts by Vol. Doc.", "Descuentos por vol en doc"),
          H("MenuItemRappels", 3, "Rappels", "Rappels"),
        S("MenuItemTransports", 2, "Transports", "Transportes", "TTransportsController"),
        S("MenuItemPaymentForms", 2, "Payment Forms", "Formas de Pago", "TPaymentFormsController"),
        H("MenuItemMenuSeries", 2, "Series", "Series"),
          S("MenuItemSeriesBdgPrs", 3, "Budgets Purchases", "Presupuestos de Compra", "TSeriesBdgPrsController"),
          S("MenuItemSeriesOrdPrs", 3, "Orders Purchases", "Pedidos de Compra", "TSeriesOrdPrsController"),
          S("MenuItemSeriesDlnPrs", 3, "Delivery Notes Purchases", "Albaranes de Compra", "TSeriesDlnPrsController"),
          S("MenuItemSeriesInvPrs", 3, "Invoices Purchases", "Facturas de Compra", "TSeriesInvPrsController"),
          Sep("Separator19", 3),
          S("MenuItemSeriesBdgSls", 3, "Budgets Sales", "Presupuestos de Venta", "TSeriesBdgSlsController"),
          S("MenuItemSeriesOrdSls", 3, "Orders Sales", "Pedidos de Venta", "TSeriesOrdSlsController"),
          S("MenuItemSeriesOrdMnf", 3, "Orders Manufacturing", "Pedidos Manufacturing", "TSeriesOrdMnfController"),
          S("MenuItemSeriesDlnSls", 3, "Delivery Notes Sales", "Albaranes de Venta", "TSeriesDlnSlsController"),
          S("MenuItemSeriesInvSls", 3, "Invoices Sales", "Facturas de Venta", "TSeriesInvSlsController"),
          S("MenuItemSeriesEvtCol", 3, "Events Collection", "Eventos de Cobro", "TSeriesEvtColController"),
          S("MenuItemSeriesSttCmm", 3, "Settlement Commissions", "Liquidación Comisiones", "TSeriesSttCmmController"),
        S("MenuItemCounters", 2, "Counters", "Contadores", "TCountersController"),
        H("MenuItemMenuWorkflows", 2, "Workflows", "Workflows"),
          S("MenuItemDocStates", 3, "Document States", "Estados de los Documentos", "TDocStatesController"),
          Sep("Separator21", 3),
          S("MenuItemWorkflowBdgPrs", 3, "Budgets Purchases", "Presupuestos de Compra", "TWorkflowBdgPrsController"),
          S("MenuItemWorkflowOrdPrs", 3, "Orders Purchases", "Pedidos de Compra", "TWorkflowOrdPrsController"),
          S("MenuItemWorkflowDlnPrs", 3, "Delivery Notes Purchases", "Albaranes de Compra", "TWorkflowDlnPrsController"),
          S("MenuItemWorkflowInvPrs", 3, "Invoices Purchases", "Facturas de Compra", "TWorkflowInvPrsController"),
          Sep("Separator17", 3),
          S("MenuItemWorkflowBdgSls", 3, "Budgets Sales", "Presupuestos de Venta", "TWorkflowBdgSlsController"),
          S("MenuItemWorkflowOrdSls", 3, "Orders Sales", "Pedidos de Venta", "TWorkflowOrdSlsController"),
          S("MenuItemWorkflowOrdMnf", 3, "Orders Manufacturing", "Pedidos Manufacturing", "TWorkflowOrdMnfController"),
          S("MenuItemWorkflowDlnSls", 3, "Delivery Notes Sales", "Albaranes de Venta", "TWorkflowDlnSlsController"),
          S("MenuItemWorkflowInvSls", 3, "Invoices Sales", "Facturas de Venta", "TWorkflowInvSlsController"),
          Sep("Separator18", 3),
          S("MenuItemWorkflowEvtCol", 3, "Events Collection", "Eventos de Cobro", "TWorkflowEvtColController"),
          S("MenuItemWorkflowSttCmm", 3, "Settlement Commissions", "Liquidación Comisiones", "TWorkflowSttCmmController"),
          Sep("Separator20", 3),
          S("MenuItemWorkflowShipments", 3, "Shipments", "Viajes", "TWorkflowShipmentsController"),
          S("MenuItemWorkflowBatches", 3, "Load Sheets", "Lotes", "TWorkflowBatchesController"),
        S("MenuItemEventTypes", 2, "Event Types", "Tipos de Evento", "TEventTypesController"),
      H("MenuItemMenuConfigAdministrative", 1, "Config. Administrative", "Conf. Administrativa"),
        S("MenuItemEnterpriseData", 2, "Enterprise Data", "Datos de la Empresa", "TParamsEnterpriseController"),
        S("MenuItemOldAccConnection", 2, "Accounting Connection", "Conexión Contabilidad", "TOldAccConnectionController"),
        S("MenuItemBanksEnterprise", 2, "Banks Enterprise", "Bancos de la Empresa", "TBanksEnterpriseController"),
        S("MenuItemCurrencies", 2, "Currencies", "Divisas", "TCurrenciesController"),
        S("MenuItemTaxes", 2, "Taxes", "Impuestos", "TTaxesController"),
      H("MenuItemMenuInvConfiguration", 1, "Configuration", "Configuración"),
        S("MenuItemConfigUser", 2, "Config User", "Configuración Usuario", "TConfigUserController"),
        S("MenuItemBehavior", 2, "Application Behavior", "Comportamientos", "TParamsBehaviorController"),
        S("MenuItemFreeFieldsSheets", 2, "Free Fields Sheets", "Campos Libres (Fichas)", "TFreeFieldsSheetController"),
        S("MenuItemFreeFieldsDocSls", 2, "Free Fields Docs. Sales", "Campos Libres Documentos Ventas", "TFreeFieldsDocSlsController"),
        S("MenuItemFreeFieldsDocPrs", 2, "Free Fields Docs. Purchases", "Campos Libres Documentos Compras", "TFreeFieldsDocPrsController"),
        S("MenuItemConfigSearchs", 2, "Config Searchs", "Configuración de las Búsquedas", "TConfigSearchsController"),
        S("MenuItemParamsMnf", 2, "Parameters Manufacturing", "Parámetros Manufacturing", "TParamsMnfController"),
        H("MenuItemTablas_PeriodosFacturacion", 2, "Invoicing Periods", "Periodos de Facturación"),
    H("MenuItemMenuInvTools", 0, "Tools", "Herramientas"),
      S("MenuItemDBQueryManager", 1, "Database Queries", "Consultas Base de Datos", "TDBManagerToolController"),
      S("MenuItemImportData", 1, "Data Import", "Importación de Datos", "TImportDataController"),
      S("MenuItemCleanupData", 1, "Data Cleanup", "Limpieza de Datos", "TCleanupDataController"),
      S("MenuItemExportData", 1, "Data Export", "Exportación de Datos", "TExportDataController"),
      S("MenuItemDrawableTypes", 1, "Drawable Types", "Tipos Dibujables", "TDrawableTypesController"),
    H("MenuItemMenuView", 0, "View", "Ver"),
      A("MenuItemMenuGraphicInv", 1, "Graphic Menu", "Menú Gráfico", maGraphicMenu),
      A("MenuItemSpanish", 1, "Castellano", "Spanish", maSpanish),
      A("MenuItemEnglish", 1, "English", "English", maEnglish),
    H("MenuItemMenuInvHelp", 0, "Help", "Ayuda"),
      S("MenuItemHelp_About", 1, "About...", "Acerca de...", "TAboutInvoicingController"),
      Sep("N1", 1),
      A("MenuItemHelp_Help", 1, "Help", "Ayuda", maHelp),
      S("MenuItemHelp_Information", 1, "Information", "Información", "TInformationController"),
      Sep("N2", 1),
      A("MenuItemHelp_Contact", 1, "Contact us", "Contacto", maContact),
      A("MenuItemHelp_BugReport", 1, "Bug Report", "Informar de un Problema", maBugReport),
    H("MenuItemMenuUtilities", 0, "&Utilidades ***", nullptr),
      D("SubMenuUtilidades_TraspasoContable", 1),
        D("MenuItemUtilidades_TraspasoBancos", 2),
        D("MenuItemUtilidades_TraspasoClientes", 2),
        D("MenuItemUtilidades_TraspasoProveedores", 2),
        D("SubMenuUtilidades_TraspasoContable_Ventas", 2),
          D("MenuItemUtilidades_TraspasoVentasFacturas", 3),
          D("MenuItemUtilidades_TraspasoVentasCajas", 3),
          D("MenuItemUtilidades_TraspasoVentasCobros", 3),
          D("MenuItemUtilidades_TraspasoVentasGiros", 3),
          D("MenuItemUtilidades_TraspasoVentasAlbaranes", 3),
          D("MenuItemUtilidades_VentasRecibos", 3),
          D("MenuItemUtilidades_TraspasoVentasCobrosRemesas", 3),
        D("SubMenuUtilidades_TraspasoContable_Compras", 2),
          D("MenuItemUtilidades_TraspasoComprasFacturas", 3),
          D("MenuItemUtilidades_TraspasoComprasPagos", 3),
          D("MenuItemUtilidades_TraspasoComprasGiros", 3),
          D("MenuItemUtilidades_TraspasoComprasAlbaranes", 3),
          D("MenuItemUtilidades_TraspasoComprasRecibos", 3),
      D("MenuItemUtilidades_TraspasoArticulos", 1),
    H("MenuItemMenuProjects", 0, "Proyectos", nullptr),
      D("MenuItemProyectos_Proyectos", 1),
      D("SubMenuProyectos_Partes", 1),
        D("MenuItemProyectos_PartesDeTrabajo", 2),
        D("MenuItemProyectos_PartesTrabajoAgente", 2),
        D("MenuItemProyectos_PartesTrabajoProyecto", 2),
        D("MenuItemProyectos_Ficha", 2, false),
      D("SubMenuProyectos_Emision", 1),
        D("MenuItemProyectos_ProyectoAlbaran", 2),
        D("MenuItemProyectos_ProyectoFactura", 2),
      D("SubMenuProyectos_Estadisticas", 1),
        D("MenuItemProyectos_EstadisticasAgente", 2),
        D("MenuItemProyectos_EstadisticasArticulo", 2),
      D("MenuItemProyectos_Orden", 1),
      D("MenuItemProyectos_Resumen", 1),
};

constexpr TMenuItemDef Administration[] = {
    H("NoMenuItemAdmin", 0, "Corvelan", nullptr),
      A("MenuItemQuitAdmin", 1, "Quit", "Salir", maQuit),
    H("MenuItemMenuConfiguration", 0, "Configuration", "Configuración"),
      S("MenuItemUsersManagement", 1, "Users Management", "Gestión de Usuarios", "TUsersController"),
      S("MenuItemUsersProfiles", 1, "Users Profiles", "Perfiles de Usuarios", "TProfilesController"),
      {"MenuItemEnterprises", 1, "Enteprises", "Empresas", maScreen, "TEnterprisesController", false},
      S("MenuItemInsertSampleData", 1, "Insert Sample Data", "Insertar Datos de Ejemplo", "TWizardSampleDataInvoicingController"),
    H("MenuItemMenuHelp", 0, "Help", "Ayuda"),
      A("MenuItemHelp", 1, "Help Corvelan", "Ayuda Corvelan", maHelpAdmin),
      A("MenuItemNews", 1, "News about Corvelan", "Novedades Corvelan", maNews),
    H("MenuItemMenuTools", 0, "Tools", "Herramientas"),
      H("MenuItemAdminDBQueryManager", 1, "DB Query Manager", nullptr),
      S("MenuItemToolTipsManagement", 1, "Tool Tips Management", nullptr, "TToolTipsManagementController"),
    H("MenuItemMenuViewAdmin", 0, "View", "Ver"),
      A("MenuItemMenuGraphicAdmin", 1, "Graphic Menu", "Menú Gráfico", maGraphicMenu),
      A("MenuItemSpanishAdmin", 1, "Castellano", "Spanish", maSpanishAdmin),
      A("MenuItemEnglishAdmin", 1, "English", "English", maEnglishAdmin),
};
// clang-format on

// Plain letters and digits only: they are on every keyboard.
bool CanBeMnemonic(QChar AChar) {
    return AChar.unicode() < 128 && AChar.isLetterOrNumber();
}

qsizetype MnemonicIndex(const QString& ACaption) {
    for (qsizetype i = 0; i + 1 < ACaption.size(); ++i) {
        if (ACaption[i] != u'&') continue;
        if (ACaption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// Gives each caption of a menu its own letter. Word starts are taken first, then any
// free letter; when a caption's letters are all taken, others move to letters of
// their own to make room (a matching between captions and letters).
class TMnemonicChoice {
public:
    explicit TMnemonicChoice(const QStringList& ACaptions)
        : FCaptions(ACaptions), FChosen(ACaptions.size(), -1), FFixed(ACaptions.size(), false) {
        for (qsizetype i = 0; i < FCaptions.size(); ++i)
            if (const qsizetype own = MnemonicIndex(FCaptions[i]); own >= 0) {
                Take(i, own);
                FFixed[i] = true;
            }
        for (qsizetype i = 0; i < FCaptions.size(); ++i)
            if (!FFixed[i]) TakeFree(i, true);
        for (qsizetype i = 0; i < FCaptions.size(); ++i) {
            if (FChosen[i] >= 0 || TakeFree(i, false)) continue;
            QSet<QChar> visited;
            MakeRoom(i, visited);
        }
    }

    QStringList Marked() const {
        QStringList marked = FCaptions;
        for (qsizetype i = 0; i < FCaptions.size(); ++i)
            if (FChosen[i] >= 0 && !FFixed[i])
                marked[i] = FCaptions[i].left(FChosen[i]) + u'&' + FCaptions[i].mid(FChosen[i]);
        return marked;
    }

private:
    static QChar Key(QChar AChar) { return AChar.toLower(); }

    bool IsWordStart(qsizetype ACaption, qsizetype AIndex) const {
        return AIndex == 0 || !FCaptions[ACaption][AIndex - 1].isLetterOrNumber();
    }

    void Take(qsizetype ACaption, qsizetype AIndex) {
        FChosen[ACaption] = AIndex;
        FOwner.insert(Key(FCaptions[ACaption][AIndex]), ACaption);
    }

    bool TakeFree(qsizetype ACaption, bool AWordStartsOnly) {
        const QString& caption = FCaptions[ACaption];
        for (qsizetype k = 0; k < caption.size(); ++k) {
            if (!CanBeMnemonic(caption[k]) || FOwner.contains(Key(caption[k]))) continue;
            if (AWordStartsOnly && !IsWordStart(ACaption, k)) continue;
            Take(ACaption, k);
            return true;
        }
        return false;
    }

    bool MakeRoom(qsizetype ACaption, QSet<QChar>& AVisited) {
        const QString& caption = FCaptions[ACaption];
        for (qsizetype k = 0; k < caption.size(); ++k) {
            const QChar key = Key(caption[k]);
            if (!CanBeMnemonic(caption[k]) || AVisited.contains(key)) continue;
            AVisited.insert(key);
            const qsizetype holder = FOwner.value(key, -1);
            if (holder >= 0 && (FFixed[holder] || !MakeRoom(holder, AVisited))) continue;
            Take(ACaption, k);
            return true;
        }
        return false;
    }

    const QStringList& FCaptions;
    std::vector<qsizetype> FChosen;
    std::vector<bool> FFixed;
    QHash<QChar, qsizetype> FOwner;
};

// "Ventas_SituacionFacturas" -> "Ventas Situacion Facturas ***".
QString TextFromName(const QString& AOption) {
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z])"));
    QString text = AOption;
    text.replace(u'_', u' ').replace(wordStart, QStringLiteral(" "));
    return text.simplified() + QStringLiteral(" ***");
}

} // namespace

std::span<const TMenuItemDef> WorkingMenuItems() {
    return Working;
}

std::span<const TMenuItemDef> AdministrationMenuItems() {
    return Administration;
}

QString MenuItemCaption(const TMenuItemDef& AItem, bool ASpanish) {
    if (!AItem.English) return TextFromName(MenuOptionName(QString::fromLatin1(AItem.Name)));
    return QString::fromUtf8(ASpanish && AItem.Spanish ? AItem.Spanish : AItem.English);
}

bool IsHeader(std::span<const TMenuItemDef> AItems, std::size_t AIndex) {
    return AIndex + 1 < AItems.size() && AItems[AIndex + 1].Level > AItems[AIndex].Level;
}

QChar MnemonicOf(const QString& ACaption) {
    const qsizetype index = MnemonicIndex(ACaption);
    return index < 0 ? QChar() : ACaption[index];
}

QStringList WithMnemonics(const QStringList& ACaptions) {
    TMnemonicChoice choice(ACaptions);
    return choice.Marked();
}
