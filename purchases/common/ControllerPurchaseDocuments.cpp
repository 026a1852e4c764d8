#include "ControllerPurchaseDocuments.h"

#include "Corvelan.Setup.h"
#include "ModelSuppliers.h"

namespace {

// The header's lookups of a supplier's document, each governed by the profile option of
// its catalog.
QList<TPartyLookupDef> SupplierLookups() {
    const auto def = [](const char* AName, const char* AColumn, TPartyLookup AKind, const char* ADescription,
                        const char* APicker, const char* ARecord, const char* AOption, const char* AButton) {
        return TPartyLookupDef{QLatin1String(AName),   QLatin1String(AColumn),      AKind,
                               QLatin1String(AColumn), QLatin1String(ADescription), QLatin1String(APicker),
                               QLatin1String(AColumn), QLatin1String(ARecord),      QString(),
                               QLatin1String(AOption), QLatin1String(AButton)};
    };
    return {def("PriceSchema", "CD_SCHEMA", TPartyLookup::PriceSchemas, "DS_SCHEMA", "TPriceSchemaController",
                "TPriceSchemaOrm", "PriceSchema", "BtnListPriceSchemas"),
            def("Activity", "CD_ACTIVITY", TPartyLookup::Activities, "DS_ACTIVITY", "TActivitiesController",
                "TActivityOrm", "Activities", "BtnListActivities"),
            def("Zone", "CD_ZONE", TPartyLookup::Zones, "DS_ZONE", "TZonesController", "TZoneOrm", "Zones",
                "BtnListZones"),
            def("SupplierType", "CD_SUPPLIER_TYPE", TPartyLookup::PartyTypes, "DS_SUPPLIER_TYPE",
                "TSupplierTypesController", "TSupplierTypeOrm", "SupplierTypes", "BtnListSupplierTypes"),
            def("Agent", "CD_AGENT", TPartyLookup::Agents, "DS_AGENT", "TAgentsController", "TAgentOrm",
                "Agents", "BtnListAgents"),
            def("Route", "CD_ROUTE", TPartyLookup::Routes, "DS_ROUTE", "TRoutesController", "TRouteOrm",
                "Routes", "BtnListRoutes"),
            def("Currency", "CD_CURRENCY", TPartyLookup::Currencies, "DS_CURRENCY", "TCurrenciesController",
                "TCurrencyOrm", "Currencies", "BtnListCurrencies"),
            def("Transport", "CD_TRANSPORT", TPartyLookup::Transports, "DS_TRANSPORT",
                "TTransportsController", "TTransportOrm", "Transports", "BtnListTransports"),
            def("PaymentForm", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "DS_PAYMENT_FORM",
                "TPaymentFormsController", "TPaymentFormOrm", "PaymentForms", "BtnListPaymentForms")};
}

TPartyScreen MakeSupplierScreen() {
    TPartyScreen party;
    party.Name = QStringLiteral("Supplier");
    party.RecordClass = QStringLiteral("TSupplierOrm");
    party.PickerClass = QStringLiteral("TSuppliersController");
    party.ProfileOption = QStringLiteral("Suppliers");
    party.DiscountColumns = {QStringLiteral("CD_DISCOUNT_FIX"), QStringLiteral("CD_DISCOUNT_PP")};
    party.Lookups = SupplierLookups();
    party.UnknownEnglish = "The provider indicated not is in the database";
    party.UnknownSpanish = "El proveedor indicado no está en la base de datos";
    party.NewModel = [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
        return std::make_unique<TSuppliersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    };
    party.Find = [](TPartyModel& AModel, const QString& ACode) -> std::unique_ptr<TCustomOrm> {
        return static_cast<TSuppliersModel&>(AModel).GetCurrent(ACode);
    };
    party.ListAutoParameter = QStringLiteral("SHOW_SUPPLIER_LIST_AUTO");
    return party;
}

} // namespace

const TPartyScreen& PurchasesSupplierScreen() {
    static const TPartyScreen party = MakeSupplierScreen();
    return party;
}

TPurchaseDocumentsController::TPurchaseDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                           TAppModule AModule,
                                                           std::unique_ptr<TPricedDocumentsModel> AModel)
    : TPricedDocumentsController(ASetup, AKind, AModule, std::move(AModel), PurchasesSupplierScreen()) {}

TPurchaseDocumentsController::~TPurchaseDocumentsController() = default;
