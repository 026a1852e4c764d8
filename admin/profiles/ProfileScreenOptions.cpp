#include "ProfileScreenOptions.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DMProfiles.h"
#include "ProfileOptionsTree.h"

#include <QHash>
#include <QSet>

namespace {

// clang-format off
const TScreenOption Options[] = {
    {OptionsRootCode, "MenuPurchases", true, true, "Purchases", "Compras"},
    {"MenuPurchases", "Suppliers", true, true, "Suppliers", "Proveedores"},
    {"MenuPurchases", "MenuBudgetsPrs", true, true, "Purchase Quotes", "Presupuestos de Compra"},
    {"MenuBudgetsPrs", "BudgetsPrs", true, true, "Purchase Quotes", "Presupuestos"},
    {"MenuPurchases", "MenuOrdersPrs", true, true, "Purchase Orders", "Pedidos de Compra"},
    {"MenuOrdersPrs", "OrdersPrs", true, true, "Purchase Orders", "Pedidos"},
    {"MenuPurchases", "MenuDeliveryNPrs", true, true, "Purchase Delivery Notes", "Albaranes de Compra"},
    {"MenuDeliveryNPrs", "DeliveryNPrs", true, true, "Purchase Delivery Notes", "Albaranes"},
    {"MenuPurchases", "MenuInvoicesPrs", true, true, "Purchase Invoices", "Facturas de Compra"},
    {"MenuInvoicesPrs", "InvoicesPrs", true, true, "Purchase Invoices", "Facturas"},
    {"MenuTables", "MenuStaff", true, true, "Staff", "Personal"},
    {"MenuStaff", "Categories", true, true, "Categories", "Categorías"},
    {"MenuStaff", "ContractTypes", true, true, "Contract Types", "Tipos de Contrato"},
    {"MenuStaff", "Agents", true, true, "Agents", "Agentes"},
    {"MenuStaff", "Workers", true, true, "Workers", "Operarios"},
    {"MenuCustomersSuppliers", "SupplierTypes", true, true, "Supplier Types", "Tipos de Proveedor"},
    // The menu's own heading of the discounts.
    {"MenuDocuments", "MenuMDiscounts", true, true, "Discounts Menu", "Menú de Descuentos"},
    {"MenuSeries", "SeriesEvtCol", true, true, "Collection Events Series", "Series de Eventos de Cobro"},
    {"MenuSeries", "SeriesSttCmm", true, true, "Commission Settlements Series", "Series de Liquidaciones"},
    {"MenuSeries", "SeriesBdgPrs", true, true, "Purchase Quotes Series", "Series de Presupuestos de Compra"},
    {"MenuSeries", "SeriesOrdPrs", true, true, "Purchase Orders Series", "Series de Pedidos de Compra"},
    {"MenuSeries", "SeriesDlnPrs", true, true, "Purchase Delivery Notes Series", "Series de Albaranes de Compra"},
    {"MenuSeries", "SeriesInvPrs", true, true, "Purchase Invoices Series", "Series de Facturas de Compra"},
    {"MenuWorkflows", "WorkflowEvtCol", true, true, "Collection Events Workflow", "Flujo de Eventos de Cobro"},
    {"MenuWorkflows", "WorkflowSttCmm", true, true, "Commission Settlements Workflow", "Flujo de Liquidaciones"},
    {"MenuWorkflows", "WorkflowBdgPrs", true, true, "Purchase Quotes Workflow", "Flujo de Presupuestos de Compra"},
    {"MenuWorkflows", "WorkflowOrdPrs", true, true, "Purchase Orders Workflow", "Flujo de Pedidos de Compra"},
    {"MenuWorkflows", "WorkflowDlnPrs", true, true, "Purchase Delivery Notes Workflow", "Flujo de Albaranes de Compra"},
    {"MenuWorkflows", "WorkflowInvPrs", true, true, "Purchase Invoices Workflow", "Flujo de Facturas de Compra"},
    {"MenuInvConfiguration", "FreeFieldsDocPrs", false, true, "Free Fields of Purchase Documents",
     "Campos Libres de Documentos de Compra"},
    // A document deleter and a database workspace: the administrator's only.
    {"MenuInvTools", "CleanupData", false, false, "Data Cleanup", "Limpieza de Datos"},
    {"MenuInvTools", "DBQueryManager", false, false, "Database Queries", "Consultas Base de Datos"},
    {"MenuWarehousing", "MenuWarehouses", true, true, "Warehouses", "Almacenes"},
    {"MenuWarehouses", "Warehouses", true, true, "Warehouses (Management)", "Almacenes (Gestión)"},
    // The numbers the counters window keeps beside the series.
    {"MenuWarehouses", "WHEntries", true, true, "Warehouse Entries", "Entradas en Almacén"},
    {"MenuWarehouses", "WHOutputs", true, true, "Warehouse Outputs", "Salidas de Almacén"},
    {"MenuSales", "MenuSettmntCommissions", true, true, "Commissions", "Comisiones"},
    {"MenuSettmntCommissions", "SettmntCommissions", true, true, "Settlement Commissions",
     "Liquidación de Comisiones"},
    {"MenuSettmntCommissions", "SettmntAssistant", true, true, "Settlement Assistant", "Asistente Liquidaciones"},
    {"MenuSales", "MenuCollection", true, true, "Collection", "Cobros"},
    {"MenuCollection", "EventCollection", true, true, "Events Collection", "Eventos de Cobro"},
    {"MenuCollection", "RemittancesSls", true, true, "Remittances", "Remesas"},
};
// clang-format on

QString Flag(bool AValue) {
    return AValue ? QStringLiteral("Y") : QStringLiteral("N");
}

// The enabled and visible flags of a type: a user without the option does not see it.
std::pair<QString, QString> FlagsOf(const QString& AType, const TScreenOption& AOption) {
    if (AType == QLatin1String("USER")) return {Flag(AOption.User), Flag(AOption.User)};
    if (AType == QLatin1String("OBSERVER")) return {Flag(AOption.Observer), Flag(AOption.Observer)};
    return {Flag(true), Flag(true)};
}

struct TStoredProfile {
    QString Type;
    QSet<QString> Codes;
    QHash<QString, int> LastPosition; // by parent
};

QHash<QString, TStoredProfile> StoredProfiles(TDBController& ASystem, const QString& AApplication) {
    QHash<QString, TStoredProfile> profiles;
    auto types = ASystem.GetQuery({QStringLiteral("SELECT CD_PROFILE, PROFILE_TYPE FROM PROFILES"),
                                   QStringLiteral("WHERE APPLICATION = :prmAPPLICATION")});
    types->SetParam(QStringLiteral("prmAPPLICATION"), AApplication);
    for (types->Open(); !types->Eof(); types->Next())
        profiles[types->AsString(QStringLiteral("CD_PROFILE"))].Type =
            types->AsString(QStringLiteral("PROFILE_TYPE")).trimmed();
    auto options = ASystem.GetQuery({QStringLiteral("SELECT CD_PROFILE, CD_OPTION, CD_PARENT, DISPOSITION"),
                                     QStringLiteral("FROM OPTIONS WHERE APPLICATION = :prmAPPLICATION")});
    options->SetParam(QStringLiteral("prmAPPLICATION"), AApplication);
    for (options->Open(); !options->Eof(); options->Next()) {
        TStoredProfile& profile = profiles[options->AsString(QStringLiteral("CD_PROFILE"))];
        profile.Codes.insert(options->AsString(QStringLiteral("CD_OPTION")));
        int& last = profile.LastPosition[options->AsString(QStringLiteral("CD_PARENT"))];
        last = qMax(last, static_cast<int>(options->AsInteger(QStringLiteral("DISPOSITION"))));
    }
    return profiles;
}

} // namespace

std::span<const TScreenOption> ScreenOptions() {
    return Options;
}

int AddMissingScreenOptions(TDBController& ASystem, const QString& AApplication, TLanguageLocation ALanguage,
                            const QString& AProfile, const QString& AProfileType) {
    QHash<QString, TStoredProfile> profiles = StoredProfiles(ASystem, AApplication);
    if (!AProfile.isEmpty() && !AProfileType.isEmpty()) profiles[AProfile].Type = AProfileType;
    const bool spanish = IsSpanishLanguage(ALanguage);
    const QString root = QString::fromLatin1(OptionsRootCode);
    TTransaction transaction(ASystem);
    auto insert = ASystem.GetQuery(DMProfiles::InsertOption);
    int added = 0;
    for (auto it = profiles.begin(); it != profiles.end(); ++it) {
        TStoredProfile& profile = it.value();
        if ((!AProfile.isEmpty() && it.key() != AProfile) || profile.Codes.isEmpty()) continue;
        for (const TScreenOption& option : Options) {
            const QString code = QString::fromUtf8(option.Code);
            const QString parent = QString::fromUtf8(option.Parent);
            if (profile.Codes.contains(code) || (parent != root && !profile.Codes.contains(parent))) continue;
            const auto [enabled, visible] = FlagsOf(profile.Type, option);
            insert->SetParams({{QStringLiteral("prmAPPLICATION"), AApplication},
                               {QStringLiteral("prmCD_PROFILE"), it.key()},
                               {QStringLiteral("prmCD_OPTION"), code},
                               {QStringLiteral("prmCD_PARENT"), parent},
                               {QStringLiteral("prmDISPOSITION"), ++profile.LastPosition[parent]},
                               {QStringLiteral("prmDS_OPTION"),
                                QString::fromUtf8(spanish ? option.Spanish : option.English)},
                               {QStringLiteral("prmIS_ENABLED"), enabled},
                               {QStringLiteral("prmIS_VISIBLE"), visible}});
            insert->ExecSQL();
            profile.Codes.insert(code);
            ++added;
        }
    }
    transaction.Commit();
    return added;
}
