#include "DB_ProfileOptions.h"

#include "Corvelan.Exceptions.h"

#include <QStringList>

#include <array>

namespace {

// The user's and the observer's flags; the administrator has "Y" in both everywhere.
enum class TRights {
    All,          // enabled and visible for every type
    UserSees,     // the user sees it disabled
    ObserverOnly, // hidden from the user
    AdminOnly     // hidden from the user and the observer
};

struct TOptionRow {
    int Depth;
    const char* Code;
    TRights Rights;
    const char* English;
    const char* Spanish;
};

using enum TRights;

// The tree in order, parents before their children; Depth 0 hangs from the root.
const TOptionRow Tree[] = {
    {0, "AllowReportDesign", UserSees, "Allowed Report Design", "Puede Diseñar Informes"},
    {0, "AllowDocumentDesign", UserSees, "Allowed Document Design", "Puede Diseñar Documentos"},
    {0, "AllowReportUpdates", UserSees, "Allowed Report Updates", "Puede Actualizar Informes"},
    {0, "AllowDocumentUpdates", UserSees, "Allowed Document Updates", "Puede Actualizar Documentos"},
    {0, "AllowReportShare", UserSees, "Allowed Report Share", "Puede Compartir Informes"},
    {0, "AllowDocumentShare", UserSees, "Allowed Document Share", "Puede Compartir Documentos"},
    {0, "MenuSales", All, "Menu Sales", "Menu Ventas"},
    {1, "Customers", All, "Customers", "Clientes"},
    {1, "MenuBudgetsSls", All, "Sales Quotes", "Presupuestos de Venta"},
    {2, "BudgetsSls", All, "Sales Quotes", "Presupuestos"},
    {1, "MenuOrdersSls", All, "Sales Orders", "Pedidos de Venta"},
    {2, "OrdersSls", All, "Sales Orders", "Pedidos"},
    {1, "MenuDeliveryNSls", All, "Sales Delivery Notes", "Albaranes de Venta"},
    {2, "DeliveryNSls", All, "Delivery Notes", "Albaranes"},
    {2, "IssuingDlnSls", All, "Delivery Notes Issuing", "Emisión de Albaranes"},
    {1, "MenuInvoicesSls", All, "Sales Invoices", "Facturas de Venta"},
    {2, "InvoicesSls", All, "Invoices", "Facturas"},
    {2, "IssuingInvSls", All, "Invoices Issuing", "Emisión de Facturas"},
    {0, "MenuManufacturing", All, "Manufacturing", "Menu Manufacturing"},
    {1, "OrdersMnf", All, "Manufacturing Orders", "Órdenes de Fabricación"},
    {1, "QueryCompositionsMnf", All, "Compositions Query", "Consulta de Composiciones"},
    {1, "FactoryReports", All, "Factory Reports", "Informes de Fábrica"},
    {1, "MenuItemsManufacturing", All, "Manufacturing Items", "Artículos de Fabricación"},
    {2, "PropertyTypes", All, "Property Types", "Tipos de Propiedades"},
    {2, "PropertyGroups", All, "Property Groups", "Grupos de Propiedades"},
    {2, "Synonyms", All, "Synonyms", "Sinónimos"},
    {2, "MnfStations", All, "Manufacturing Stations", "Puestos de Fabricación"},
    {2, "Warnings", All, "Warnings", "Avisos"},
    {2, "BulkItemsTools", AdminOnly, "Items && Configurations Tools", "Gestión Masiva de Artículos"},
    {1, "MenuLogistics", All, "Logistics", "Logística"},
    {2, "Shipments", All, "Shipments", "Expediciones"},
    {2, "Batches", All, "Batches", "Lotes"},
    {2, "LoadSheets", All, "Load Sheets", "Hojas de Carga"},
    {0, "MenuWarehousing", All, "Warehousing", "Menu Almacenes"},
    {1, "Items", All, "Items", "Artículos"},
    {1, "MenuItems", All, "Items Tables", "Tablas de Artículos"},
    {2, "Colors", All, "Colors", "Colores"},
    {2, "PackageTypes", All, "Package Types", "Tipos de Embalaje"},
    {2, "Families", All, "Families", "Familias"},
    {2, "ItemTypes", All, "Item Types", "Tipos de Artículo"},
    {2, "MeasureUnits", All, "Measure Units", "Unidades de Medida"},
    {2, "Catalogues", All, "Catalogues", "Catálogos"},
    {1, "MenuPrices", All, "Prices", "Precios"},
    {2, "PriceSchema", All, "Price Schemas", "Esquemas de Precios"},
    {3, "Opt_CanDeleteSchemas", AdminOnly, "Can delete Price Schemas", "Puede eliminar Equemas de Precios"},
    {2, "BulkPrices", AdminOnly, "Bulk Prices", "Edición Masiva de Precios"},
    {1, "MenuBulkManagement", AdminOnly, "Bulk Management", "Gestión Masiva"},
    {2, "BulkItems", AdminOnly, "Bulk Items", "Edición Masiva de Artículos"},
    {2, "BulkComponents", AdminOnly, "Bulk Components", "Edición Masiva de Componentes"},
    {0, "MenuTables", All, "Files", "Menu Tablas"},
    {1, "MenuCustomersSuppliers", All, "Customers and Suppliers", "Clientes y Proveedores"},
    {2, "Activities", All, "Activities", "Actividades"},
    {3, "New_Activities", All, "New", "Nuevo"},
    {3, "Modify_Activities", All, "Modify", "Modificar"},
    {3, "Delete_Activities", All, "Delete", "Eliminar"},
    {3, "Reports_Activities", All, "Reports", "Informes"},
    {2, "CustomerTypes", All, "Customer Types", "Tipos de Cliente"},
    {2, "AddressTypes", All, "Address Types", "Tipos de Dirección"},
    {2, "Routes", All, "Routes", "Rutas"},
    {2, "Zones", All, "Zones", "Zonas"},
    {2, "MenuBulkManagementCS", AdminOnly, "Bulk Management", "Gestión Masiva"},
    {3, "BulkSuppliers", AdminOnly, "Bulk Suppliers", "Edición Masiva de Proveedores"},
    {3, "BulkCustomers", AdminOnly, "Bulk Customers", "Edición Masiva de Clientes"},
    {1, "MenuDocuments", All, "Documents", "Documentos"},
    {2, "MenuDiscounts", All, "Discounts", "Descuentos"},
    {3, "Discounts", All, "Discounts", "Descuentos"},
    {2, "Transports", All, "Carriers", "Transportistas"},
    {2, "PaymentForms", All, "Payment Forms", "Formas de Pago"},
    {2, "EventTypes", All, "Event Types", "Tipos de Evento"},
    {2, "MenuSeries", All, "Series", "Series"},
    {3, "SeriesBdgSls", All, "Sales Quotes Series", "Series de Presupuestos"},
    {3, "SeriesOrdSls", All, "Sales Orders Series", "Series de Pedidos"},
    {3, "SeriesOrdMnf", All, "Manufacturing Orders Series", "Series de Órdenes de Fabricación"},
    {3, "SeriesDlnSls", All, "Delivery Notes Series", "Series de Albaranes"},
    {3, "SeriesInvSls", All, "Sales Invoices Series", "Series de Facturas"},
    {2, "Counters", All, "Counters", "Contadores"},
    {2, "MenuWorkflows", All, "Workflows", "Flujos de Trabajo"},
    {3, "DocStates", All, "Document States", "Estados de Documentos"},
    {3, "WorkflowBdgSls", All, "Sales Quotes Workflow", "Flujo de Presupuestos"},
    {3, "WorkflowOrdSls", All, "Sales Orders Workflow", "Flujo de Pedidos"},
    {3, "WorkflowOrdMnf", All, "Manufacturing Orders Workflow", "Flujo de Órdenes de Fabricación"},
    {3, "WorkflowDlnSls", All, "Delivery Notes Workflow", "Flujo de Albaranes"},
    {3, "WorkflowInvSls", All, "Sales Invoices Workflow", "Flujo de Facturas"},
    {3, "WorkflowShipments", All, "Shipments Workflow", "Flujo de Expediciones"},
    {3, "WorkflowBatches", All, "Batches Workflow", "Flujo de Lotes"},
    {3, "WorkflowLoadSheets", All, "Load Sheets Workflow", "Flujo de Hojas de Carga"},
    {1, "MenuConfigAdministrative", ObserverOnly, "Config. Administrative", "Configuración Administrativa"},
    {2, "EnterpriseData", ObserverOnly, "Enterprise Data", "Datos de la Empresa"},
    {2, "OldAccConnection", ObserverOnly, "Old Accounting Connection",
     "Conexión con la Contabilidad Antigua"},
    {2, "BanksEnterprise", UserSees, "Enterprise Banks", "Bancos de la Empresa"},
    {2, "Currencies", UserSees, "Currencies", "Monedas"},
    {2, "Taxes", UserSees, "Taxes", "Impuestos"},
    {1, "MenuInvConfiguration", UserSees, "Configuration", "Configuración"},
    {2, "Behavior", ObserverOnly, "Behavior", "Comportamiento"},
    {2, "FreeFieldsSheets", ObserverOnly, "Free Fields of Files", "Campos Libres de Fichas"},
    {2, "FreeFieldsDocSls", ObserverOnly, "Free Fields of Sales Documents",
     "Campos Libres de Documentos de Venta"},
    {2, "ConfigSearchs", ObserverOnly, "Searches Configuration", "Configuración de Búsquedas"},
    {2, "ConfigUser", ObserverOnly, "User Configuration", "Configuración de Usuario"},
    {2, "ParamsMnf", All, "OpenSCAD Configuration", "Configuración OpenSCAD"},
    {0, "MenuInvTools", All, "Menu Tools", "Menu Utilidades"},
    {1, "ImportData", ObserverOnly, "Import Data", "Importar Datos"},
    {1, "ExportData", ObserverOnly, "Export Data", "Exportar Datos"},
    {1, "DrawableTypes", All, "Drawable Types", "Tipos Dibujables"},
    {0, "MenuView", All, "View", "Ver"},
    {1, "MenuGraphicInv", All, "Graphic Menu", "Menú Gráfico"},
    {1, "Spanish", All, "Spanish", "Spanish"},
    {1, "English", All, "English", "English"},
    {0, "MenuInvHelp", All, "Help", "Ayuda"},
    {1, "Help_About", All, "About Corvelan", "Acerca de Corvelan"},
    {1, "Help_Help", All, "Help", "Ayuda"},
    {1, "Help_Information", All, "Information", "Información"},
    {1, "Help_Contact", All, "Contact", "Contacto"},
    {1, "Help_BugReport", All, "Bug Report", "Informar de un Error"},
};

// User enabled, user visible, observer enabled, observer visible.
std::array<const char*, 4> FlagsOf(TRights rights) {
    switch (rights) {
    case UserSees:
        return {"N", "Y", "Y", "Y"};
    case ObserverOnly:
        return {"N", "N", "Y", "Y"};
    case AdminOnly:
        return {"N", "N", "N", "N"};
    case All:
        break;
    }
    return {"Y", "Y", "Y", "Y"};
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::unique_ptr<TProfileOptions> BuildTree() {
    auto root = std::make_unique<TProfileOptions>();
    root->FCD_OPTION = Text(OptionsRootCode);
    std::vector<TProfileOptions*> parents{root.get()};
    for (const TOptionRow& row : Tree) {
        parents.resize(static_cast<std::size_t>(row.Depth) + 1);
        const auto flags = FlagsOf(row.Rights);
        TProfileOptions* node =
            CreateOption(parents.back(), Text(row.Code), QStringLiteral("Y"), QStringLiteral("Y"),
                         Text(flags[0]), Text(flags[1]), Text(flags[2]), Text(flags[3]));
        parents.push_back(node);
    }
    return root;
}

// The reading position over the tree.
class TOptionsCursor final : public IProfileOptions {
public:
    TOptionsCursor() : FRoot(BuildTree()), FOptions(FRoot.get()) {}

    QString GetNext(const QString& ALanguage) override {
        if (FCurrent == Children().size()) return QStringLiteral("EOF");
        const TProfileOptions& option = *Children()[FCurrent++];
        return option.Line(LanguageLocationFromText(ALanguage).value_or(TLanguageLocation::en_GB));
    }

    bool CurrentHasChilds() const override { return !Returned().FOptions.empty(); }

    void GoDownLevel() override {
        TProfileOptions& option = Returned();
        FPreviousCounters.push_back(FCurrent);
        FOptions = &option;
        FCurrent = 0;
    }

    void ReturnUpLevel() override {
        if (FPreviousCounters.empty() || !FOptions->FParent)
            throw Exception(QStringLiteral("The option tree is at its top level."));
        FCurrent = FPreviousCounters.back();
        FPreviousCounters.pop_back();
        FOptions = FOptions->FParent;
    }

    int Count() const override { return static_cast<int>(Children().size()); }

private:
    const std::vector<std::unique_ptr<TProfileOptions>>& Children() const { return FOptions->FOptions; }

    TProfileOptions& Returned() const {
        if (FCurrent == 0) throw Exception(QStringLiteral("No option of this level has been read yet."));
        return *Children()[FCurrent - 1];
    }

    std::unique_ptr<TProfileOptions> FRoot;
    TProfileOptions* FOptions;
    std::size_t FCurrent = 0;
    std::vector<std::size_t> FPreviousCounters;
};

} // namespace

QString TProfileOptions::Line(TLanguageLocation ALang) const {
    return QStringList{FCD_OPTION.trimmed(),   FADM_ENABLED.trimmed(),
                       FADM_VISIBLE.trimmed(), FUSR_ENABLED.trimmed(),
                       FUSR_VISIBLE.trimmed(), FOBS_ENABLED.trimmed(),
                       FOBS_VISIBLE.trimmed(), GetLanguageString(FCD_OPTION, ALang)}
        .join(u';');
}

TProfileOptions* CreateOption(TProfileOptions* AParent, const QString& Code, const QString& Adm_E,
                              const QString& Adm_V, const QString& Usr_E, const QString& Usr_V,
                              const QString& Obs_E, const QString& Obs_V) {
    auto node = std::make_unique<TProfileOptions>();
    node->FParent = AParent;
    node->FCD_OPTION = Code;
    node->FADM_ENABLED = Adm_E;
    node->FADM_VISIBLE = Adm_V;
    node->FUSR_ENABLED = Usr_E;
    node->FUSR_VISIBLE = Usr_V;
    node->FOBS_ENABLED = Obs_E;
    node->FOBS_VISIBLE = Obs_V;
    AParent->FOptions.push_back(std::move(node));
    return AParent->FOptions.back().get();
}

std::unique_ptr<IProfileOptions> InstantiateOptions() {
    return std::make_unique<TOptionsCursor>();
}

QString GetLanguageString(const QString& Code, TLanguageLocation ALang) {
    const bool spanish = IsSpanishLanguage(ALang);
    for (const TOptionRow& row : Tree)
        if (Code == QLatin1String(row.Code)) return Text(spanish ? row.Spanish : row.English);
    return spanish ? QStringLiteral("Texto para el menu item inexistente")
                   : QStringLiteral("Texto for Menu Item inexistent");
}
