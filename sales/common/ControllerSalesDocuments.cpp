#include "ControllerSalesDocuments.h"

#include "Corvelan.Setup.h"
#include "ModelCustomers.h"
#include "ViewCustomDocuments.h"

#include <QFormLayout>

namespace {

// The header's lookups of a customer's document: the customer's lookups but its group,
// tax and discounts; each governed by the profile option of its catalog.
QList<TPartyLookupDef> CustomerLookups() {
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
            def("CustomerType", "CD_CUSTOMER_TYPE", TPartyLookup::PartyTypes, "DS_CUSTOMER_TYPE",
                "TCustomerTypesController", "TCustomerTypeOrm", "CustomerTypes", "BtnListCustomerTypes"),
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

TPartyScreen MakeCustomerScreen() {
    TPartyScreen party;
    party.Name = QStringLiteral("Customer");
    party.RecordClass = QStringLiteral("TCustomerOrm");
    party.PickerClass = QStringLiteral("TCustomersController");
    party.ProfileOption = QStringLiteral("Customers");
    party.DiscountColumns = {QStringLiteral("CD_DISCOUNT_FIX"), QStringLiteral("CD_DISCOUNT_PP")};
    party.Lookups = CustomerLookups();
    party.UnknownEnglish = "The customer indicated not is in the database";
    party.UnknownSpanish = "El cliente indicado no está en la base de datos";
    party.NewModel = [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
        return std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                                 ASetup.Language(), false);
    };
    party.Find = [](TPartyModel& AModel, const QString& ACode) -> std::unique_ptr<TCustomOrm> {
        return static_cast<TCustomersModel&>(AModel).GetCurrent(ACode);
    };
    party.ListAutoParameter = QStringLiteral("SHOW_CUSTOMER_LIST_AUTO");
    return party;
}

} // namespace

const TPartyScreen& SalesCustomerScreen() {
    static const TPartyScreen party = MakeCustomerScreen();
    return party;
}

TSalesDocumentsController::TSalesDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                     TAppModule AModule,
                                                     std::unique_ptr<TPricedDocumentsModel> AModel)
    : TPricedDocumentsController(ASetup, AKind, AModule, std::move(AModel), SalesCustomerScreen()) {}

TSalesDocumentsController::~TSalesDocumentsController() = default;

// The price schema's type and point value, shown after the lookups.
void TSalesDocumentsController::RegisterHeader() {
    TPricedDocumentsController::RegisterHeader();
    QFormLayout* general = DocumentView()->GeneralLayout;
    AddEdit(general, QStringLiteral("LabelPriceType"), QStringLiteral("EditPRICE_TYPE"),
            QStringLiteral("PRICE_TYPE"), true);
    AddEdit(general, QStringLiteral("LabelPointValue"), QStringLiteral("EditPRI_POINT_VALUE"),
            QStringLiteral("PRI_POINT_VALUE"), true);
}
